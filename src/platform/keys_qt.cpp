/*
 * Translates named keys through a switch, then function keys, digits and letters by range. The two
 * functions mirror each other, so a new key needs an entry in both.
 */
#include "platform/keys_qt.h"

#include <Qt>

#include "platform/keys.h"

namespace mobi::platform {

int qtKeyFromCode(int code) {
  switch (code) {
    case key::Back: return Qt::Key_Backspace;
    case key::Tab: return Qt::Key_Tab;
    case key::Return: return Qt::Key_Return;
    case key::Escape: return Qt::Key_Escape;
    case key::Space: return Qt::Key_Space;
    case key::PageUp: return Qt::Key_PageUp;
    case key::PageDown: return Qt::Key_PageDown;
    case key::End: return Qt::Key_End;
    case key::Home: return Qt::Key_Home;
    case key::Left: return Qt::Key_Left;
    case key::Up: return Qt::Key_Up;
    case key::Right: return Qt::Key_Right;
    case key::Down: return Qt::Key_Down;
    default: break;
  }
  // Both sides number F1 to F12 consecutively, so the distance from F1 carries over: 0x73 is 3
  // past 0x70 and gives Qt::Key_F4.
  if (code >= key::F1 && code < key::F1 + 12) return Qt::Key_F1 + (code - key::F1);
  // Qt's values for these keys equal their ASCII codes, so they pass unchanged; a lower-case 'a'
  // (0x61) gives 0.
  if ((code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')) return code;
  return 0;
}

int codeFromQtKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Backspace: return key::Back;
    case Qt::Key_Tab: return key::Tab;
    case Qt::Key_Return:
    // The keypad's Enter shares the code of Return, so converting it back yields Qt::Key_Return.
    case Qt::Key_Enter: return key::Return;
    case Qt::Key_Escape: return key::Escape;
    case Qt::Key_Space: return key::Space;
    case Qt::Key_PageUp: return key::PageUp;
    case Qt::Key_PageDown: return key::PageDown;
    case Qt::Key_End: return key::End;
    case Qt::Key_Home: return key::Home;
    case Qt::Key_Left: return key::Left;
    case Qt::Key_Up: return key::Up;
    case Qt::Key_Right: return key::Right;
    case Qt::Key_Down: return key::Down;
    default: break;
  }
  // Key_F12 is 11 past Key_F1 and becomes 0x7B; F13 and above give 0.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return key::F1 + (qtKey - Qt::Key_F1);
  if ((qtKey >= '0' && qtKey <= '9') || (qtKey >= 'A' && qtKey <= 'Z')) return qtKey;
  return 0;
}

}  // namespace mobi::platform
