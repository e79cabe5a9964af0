#pragma once
// A module beside the program (MOBIMEDIA.SO, MOBIPRINT.SO), loaded when its service is first
// used; it stays loaded until the program ends.

namespace mobi::platform {

// The address of the module's entry function, or nullptr when the module cannot be loaded. With
// debugVariable set in the environment the loader's reason is written to the console.
void* loadModuleEntry(const char* moduleFile, const char* entry, const char* debugVariable);

}  // namespace mobi::platform
