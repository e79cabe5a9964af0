#pragma once
// Our key codes (platform/keys.h) and Qt's keys, both ways; platform code only.

namespace mobi::platform {

// 0 when there is no counterpart. Letters and digits are their upper-case characters.
int qtKeyFromCode(int code);
int codeFromQtKey(int qtKey);

}  // namespace mobi::platform
