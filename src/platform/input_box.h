#pragma once
// The small input box of the editor and the packager: a title, a prompt, one field preset with
// the current value and one confirm button "&OK", which Return also presses. It returns the
// field's text; the close box (and Escape) return nothing, so that the caller leaves its value
// as it was.

#include <optional>
#include <string>
#include <string_view>

namespace mobi::platform {

std::optional<std::string> inputBox(std::string_view title, std::string_view prompt,
                                    std::string_view preset);

}  // namespace mobi::platform
