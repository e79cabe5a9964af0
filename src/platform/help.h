#pragma once
// The help program: a help file shown at its contents page or at a keyword.

#include <string_view>

namespace mobi::platform {

// A .HLP file whose HTML sibling (same name, .HTM or .HTML) exists opens that in our viewer;
// HTML files open there too; other files open with the desktop's handler. When nothing can show
// the file, a message says so. Returns whether the file is being shown.
bool openHelp(std::string_view file, std::string_view keyword = {});

}  // namespace mobi::platform
