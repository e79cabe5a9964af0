#pragma once
// The small input box of the editor and the packager: a title, a prompt, one field preset with
// the current value and one confirm button "&OK", which Return also presses. It returns the
// field's text; the close box returns it too, as the box has nothing to cancel with.

#include <string>
#include <string_view>

namespace mobi::platform {

std::string inputBox(std::string_view title, std::string_view prompt, std::string_view preset);

}  // namespace mobi::platform
