#pragma once

namespace mobi::platform {

// The system's default beep, as the error traps sound it.
void beep();

}  // namespace mobi::platform
