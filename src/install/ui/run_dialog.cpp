/*
 * Shows a dialog and handles queued events until it is no longer visible. Automated clicks are not
 * carried out on arrival but posted as Command events, so the loop performs them in order and can
 * write a snapshot after each.
 */
#include "install/ui/run_dialog.h"

#include <QAbstractButton>
#include <QDialog>

#include "platform/automation.h"
#include "platform/events.h"
#include "platform/snapshot.h"

namespace mobi::install::ui {

namespace {

// A button without the property reads as 0, so 0 cannot serve as an id.
QAbstractButton* buttonWithId(QDialog& dialog, int id) {
  for (auto* button : dialog.findChildren<QAbstractButton*>())
    if (button->property("controlId").toInt() == id) return button;
  return nullptr;
}

}  // namespace

void runInstallerDialog(QDialog& dialog) {
  dialog.show();
  dialog.raise();
  dialog.activateWindow();
  bool open = true;
  platform::Automation::instance().addDelivery(
      [&dialog, &open](const platform::InputAction& action) {
        if (!open || action.type != platform::InputAction::Type::Click ||
            !buttonWithId(dialog, action.number))
          return false;
        platform::Event e;
        e.kind = platform::EventKind::Command;
        e.controlId = action.number;
        platform::EventQueue::instance().post(e);
        return true;
      },
      true);
  platform::EventQueue& queue = platform::EventQueue::instance();
  // Records the untouched dialog before the first event is handled.
  platform::writeSnapshot();
  while (dialog.isVisible()) {
    std::optional<platform::Event> e = queue.wait(std::nullopt);
    if (!e) continue;
    if (e->kind == platform::EventKind::InputExhausted ||
        e->kind == platform::EventKind::TimeLimit) {
      // An automated run has no more clicks to give, so the dialog is closed here rather than
      // waited on.
      dialog.reject();
      break;
    }
    if (e->kind == platform::EventKind::Command) {
      if (QAbstractButton* button = buttonWithId(dialog, e->controlId)) {
        button->setFocus();
        button->click();
        // A click that closed the dialog leaves nothing to picture.
        if (dialog.isVisible()) platform::writeSnapshot();
      }
    }
  }
  open = false;
}

}  // namespace mobi::install::ui
