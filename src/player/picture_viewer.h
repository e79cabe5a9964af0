#pragma once
// The picture viewer of PLAYGRAFIK(: window 29 shows one picture stretched to its client area
// until the user closes it or presses Escape.

#include <string>

namespace mobi::player {

class Interpreter;

void showPictureViewer(Interpreter& in, const std::string& path);

}  // namespace mobi::player
