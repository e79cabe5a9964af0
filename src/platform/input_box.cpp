/*
 * Builds a dialog on the stack, runs it through runDialog and turns the outcome into an optional
 * string. Accepting an empty field still yields a value, the empty string, which callers can tell
 * apart from a closed box.
 */
#include "platform/input_box.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/context_access.h"
#include "platform/dialog_driver.h"
#include "platform/dialog_look.h"
#include "platform/events.h"
#include "platform/program_icon_qt.h"
#include "platform/qt_text.h"

namespace mobi::platform {

std::optional<std::string> inputBox(std::string_view title, std::string_view prompt,
                                    std::string_view preset) {
  detail::liveContext().events().processPending();
  QDialog box;
  box.setWindowTitle(qtText(title));
  setDialogFrame(box);
  box.setWindowIcon(programIcon());
  // The layout belongs to box, and widgets added to it become children of box, which deletes them
  // on return.
  auto* layout = new QVBoxLayout(&box);
  auto* text = new QLabel(qtText(prompt));
  text->setWordWrap(true);
  // Left to detect the format itself, QLabel could render a prompt containing tags as rich text.
  text->setTextFormat(Qt::PlainText);
  text->setMinimumWidth(360);
  auto* field = new QLineEdit(qtText(preset));
  field->setMaxLength(32767);
  text->setBuddy(field);
  auto* ok = new QPushButton(qtText("&OK"));
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
  layout->addWidget(text);
  layout->addWidget(field);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  layout->addLayout(row);
  field->selectAll();
  field->setFocus();
  if (runDialog(box) != QDialog::Accepted) return std::nullopt;
  return fromQt(field->text());
}

}  // namespace mobi::platform
