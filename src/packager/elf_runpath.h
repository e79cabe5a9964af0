#pragma once
// A few libraries name a fixed directory of the system in their own runpath (the sound server's
// client library does), and the loader then looks for their dependencies only there, not in the
// package. Their packed copy gets "$ORIGIN" in its place, written over the old text.

#include <string>

namespace mobi::packager {

// The runpath or old-style rpath of a 64-bit little-endian ELF object; empty when it has none
// or is no such object.
std::string elfRunpath(const std::string& bytes);

// Overwrites the runpath (and rpath) with "$ORIGIN", padded with NUL bytes. False when the
// object has none or its text is too short to take it.
bool pointRunpathAtOrigin(std::string& bytes);

}  // namespace mobi::packager
