#pragma once
// The dialogs of texts, text boxes and the scrolling text. They also place new objects: the
// author confirms the text first and then sets the object's rectangle with the mouse.

#include <functional>
#include <optional>
#include <string>

#include "editor/model/object_record.h"

class QWidget;

namespace mobi::editor {

// Point setting in rectangle mode on the current sheet; nothing when the author cancels.
using RectangleSetter = std::function<std::optional<Rect>()>;

// The kinds of call of the text dialog.
enum class TextCall { NewText = 0, EditText = 1, NewTextBox = 2, EditTextBox = 3 };

// "Text": for a new text or text box the record to append (after the rectangle was set), for an
// existing one the rebuilt record; nothing when cancelled at either step.
std::optional<std::string> editText(QWidget* parent, TextCall call, const std::string& record,
                                    const RectangleSetter& setRectangle);

// "Laufschrift": the same for the scrolling text (an empty record for a new one). A sheet holds
// one scrolling text at most: the caller removes the sheet's old one before it appends a new one.
std::optional<std::string> editScrollingText(QWidget* parent, const std::string& record,
                                             const RectangleSetter& setRectangle);

// The largest text file a text imports; a longer file is cut there.
inline constexpr size_t kMaxImportedText = 30000;

}  // namespace mobi::editor
