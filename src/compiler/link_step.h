#pragma once
// The link step of the build compile: every media reference of the intermediate script goes
// into the link list file, and with the own directory structure its path is rewritten to the
// directory of its kind. The label index writer serves every compile.

#include <array>
#include <string>
#include <string_view>

namespace mobi::compiler {

// Link types of the link list file.
enum LinkType : int {
  kLinkGraphic = 2,
  kLinkSound = 3,
  kLinkVideo = 4,
  kLinkAnimation = 5,
  kLinkHelp = 6,
  kLinkPackaged = 10,  // print forms; the packager adds the script, its index and the player
};

// Bits of the compile options.
inline constexpr int kOptionScriptOnly = 1;
inline constexpr int kOptionNoLinkedFiles = 2;
inline constexpr int kOptionOwnDirectories = 4;
inline constexpr int kOptionCompress = 8;

// The directory names of the own directory structure, each empty or ending in "\": graphics,
// sounds, videos, animations, help files.
using MediaDirectories = std::array<std::string, 5>;

struct LinkResult {
  std::string script;    // the final script
  std::string linkList;  // records of three lines: type, old path, new path
};

// The link step over the text of the intermediate script. Blank lines are left out.
LinkResult linkScript(std::string_view intermediate, int options,
                      const MediaDirectories& directories);

// The label index of a script's text: every line whose first non-blank character is "[" and
// the byte offset after its line feed, each followed by CR LF, in script order; only [START] and
// [ENDE] move ahead of an earlier label line that holds their names.
std::string indexText(std::string_view script);

}  // namespace mobi::compiler
