#pragma once
// The installer's dialog: the directory field, the current-file line and the two buttons,
// placed in dialog units, centred on the screen in light grey. The setup uses it with its own
// layout.

#include <QDialog>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "install/run_install.h"
#include "platform/platform_context.h"

class QLabel;
class QLineEdit;
class QCheckBox;

namespace mobi::install::ui {

struct DialogControl {
  enum class Kind { DefaultButton, Button, Icon, Text, Edit, CheckBox };
  int id = 0;
  Kind kind = Kind::Text;
  std::string text;                         // Windows-1252
  int x = 0, y = 0, width = 0, height = 0;  // dialog units
  bool checked = false;
};

struct DialogLayout {
  std::string caption;
  int widthChars = 49;   // average character widths of the system font
  int heightChars = 12;  // character heights of the system font
  std::vector<DialogControl> controls;
  int focusId = 100;
};

// The property that holds a control's id.
inline constexpr const char* kControlIdProperty = "controlId";

inline constexpr int kInstallButton = 100;
inline constexpr int kAbortButton = 101;
inline constexpr int kIconControl = 106;
inline constexpr int kFileLabel = 107;
inline constexpr int kCurrentFile = 108;
inline constexpr int kTargetLabel = 109;
inline constexpr int kDirectoryField = 110;

// The presentation installer's dialog, its directory field showing directory.
DialogLayout presentationInstallerLayout(const std::string& directory);

class InstallDialog : public QDialog, public InstallView {
 public:
  // The buttons call back with their id; the handler decides whether the dialog closes.
  // The dialog takes the clicks of the context's input.
  InstallDialog(platform::PlatformContext& context, const DialogLayout& layout, QWidget* owner);

  void setButtonHandler(std::function<void(int id)> handler) { m_handler = std::move(handler); }
  QWidget* control(int id) const;
  bool isChecked(int id) const;

  std::string directoryField() const override;
  void showCurrentFile(const std::string& text) override;

  // The dialog's top left corner on the screen, in its frame's place when it has none.
  QPoint screenPosition() const;

 private:
  void buttonClicked(int id);

  std::map<int, QWidget*> m_controls;
  std::function<void(int)> m_handler;
};

}  // namespace mobi::install::ui
