#include "platform/help.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <filesystem>
#include <memory>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "platform/context_access.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"

namespace mobi::platform {

namespace {

std::optional<std::filesystem::path> htmlSibling(std::string_view file) {
  std::string base(file);
  size_t dot = base.find_last_of('.');
  size_t sep = base.find_last_of("\\/");
  if (dot != std::string::npos && (sep == std::string::npos || dot > sep)) base.resize(dot);
  for (const char* ext : {".HTM", ".HTML"}) {
    std::string candidate = base + ext;
    if (dosfs::isReadableFile(candidate, dosfs::FileKind::Help)) return resolvePath(candidate);
  }
  return std::nullopt;
}

// Escape closes the help as it closes the picture viewer.
class HelpBrowser : public QTextBrowser {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Escape) {
      close();
      return;
    }
    QTextBrowser::keyPressEvent(event);
  }
};

// The run's help viewer, made when it is first asked for; it goes with the run.
struct HelpViewer {
  std::unique_ptr<QTextBrowser> browser;
};

QTextBrowser* viewer() {
  std::unique_ptr<QTextBrowser>& browser = detail::liveContext().table<HelpViewer>().browser;
  if (!browser) {
    browser = std::make_unique<HelpBrowser>();
    browser->setAttribute(Qt::WA_DeleteOnClose, false);
    browser->setOpenExternalLinks(false);
    browser->resize(640, 480);
  }
  return browser.get();
}

void notShown(std::string_view file, const char* why) {
  messageBox(kIconExclamation, "Die Hilfedatei|" + std::string(file) + "|" + why, 1, " &OK ");
}

}  // namespace

bool openHelp(std::string_view file, std::string_view keyword) {
  std::string upper = upperCase(file);
  bool isHtml = upper.ends_with(".HTM") || upper.ends_with(".HTML");
  std::optional<std::filesystem::path> html;
  // The viewer reads the page itself: only what the read rule takes, so that a pipe or a device
  // named as help never blocks the program.
  if (isHtml && dosfs::isReadableFile(file, dosfs::FileKind::Help)) html = resolvePath(file);
  if (!html) html = htmlSibling(file);
  if (html) {
    QTextBrowser* browser = viewer();
    browser->setSource(QUrl::fromLocalFile(QString::fromStdString(html->string())));
    // The help's own title, as the help viewer showed it; the file name only when it has none.
    QString title = browser->documentTitle();
    browser->setWindowTitle(title.isEmpty() ? qtText(fileNameOf(file)) : title);
    if (!keyword.empty()) browser->scrollToAnchor(qtText(keyword));
    browser->show();
    browser->raise();
    // It takes the keyboard, so that Escape closes it at once.
    browser->activateWindow();
    return true;
  }
  if (!dosfs::isReadableFile(file, dosfs::FileKind::Help)) {
    notShown(file, "wurde nicht gefunden.");
    return false;
  }
  // On a display-less platform no desktop handler can show anything.
  bool headless = QGuiApplication::platformName() == "offscreen";
  auto native = resolvePath(file);
  if (!headless && native &&
      QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(native->string()))))
    return true;
  notShown(file, "kann nicht angezeigt werden.");
  return false;
}

}  // namespace mobi::platform
