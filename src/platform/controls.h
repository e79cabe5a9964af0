#pragma once
// The standard controls of the presentation windows: push, check, radio and picture buttons, list
// boxes, drop-down combo boxes and multi-line text boxes, each a child of a numbered window with
// an id. Controls tell what the user did through Command records in the event queue (the id, the
// notification and the parent window's number); the interpreter reads their state through the
// functions here. Text is Windows-1252.

#include <string>
#include <string_view>

namespace mobi::platform {

class Font;

enum class ControlKind {
  PushButton,
  CheckBox,
  RadioButton,
  PictureButton,
  ListBox,
  ComboBox,
  TextBox,
  ScrollBar  // a horizontal scroll bar of its own; its actions come as Scroll records
};

enum class TextAlignment { Left, Centre, Right };

struct ControlSpec {
  ControlKind kind = ControlKind::PushButton;
  int id = 0;
  int x = 0, y = 0, width = 0, height = 0;  // in the parent's client area
  // The caption (cut after 240 characters) or, for a text box, the whole content; a line break
  // is CR LF.
  std::string text;
  TextAlignment alignment = TextAlignment::Left;  // text boxes
  int pictureUp = 0, pictureDown = 0;             // picture buttons: picture handles, 0 = none
  const Font* font = nullptr;                     // nullptr: the system font
  bool disabled = false;                          // shown greyed, cannot be operated
};

// Captions given at creation keep at most this many characters.
inline constexpr size_t kCaptionLimit = 240;

// Creates the control as a visible child of the window; false when the window does not exist.
bool createControl(int window, const ControlSpec& spec);
bool controlExists(int window, int id);
// Appends an entry to the list or combo box; returns the number of entries it then holds, or -1
// when the window has no list or combo box of that id.
int addControlEntry(int window, int id, std::string_view text);
// Selects an entry of a list or combo box as the program does (no notification); -1 clears.
void selectControlEntry(int window, int id, int index);
// The selected entry of a list or combo box; -1 when none is selected or there is no such box.
int controlSelection(int window, int id);
int controlEntryCount(int window, int id);
// The caption, the content of a text box, or the text of an entry (-1: the selected one) of a
// list or combo box.
std::string controlText(int window, int id, int entry = -1);
bool controlChecked(int window, int id);
bool controlEnabled(int window, int id);
bool controlDown(int window, int id);  // a button held down
// The id of the window's control that has the input focus; -1 when none of them has it.
int focusedControl(int window);
// Scroll bar controls: the range and the thumb's position, as the program sets them. A position
// set while the user drags the thumb leaves the thumb where the user holds it.
void setControlRange(int window, int id, int low, int high);
void setControlPosition(int window, int id, int position);
int controlPosition(int window, int id);
// Destroys one control of the window.
void destroyControl(int window, int id);
// Destroys every control of the window.
void destroyControls(int window);
int controlCount(int window);

}  // namespace mobi::platform
