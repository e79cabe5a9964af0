// The help window: the help's own title, and Escape closes it as it closes the picture viewer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>

#include "platform/help.h"
#include "support/temp_dir.h"

using namespace mobi;

namespace {

QTextBrowser* helpWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* b = qobject_cast<QTextBrowser*>(w)) return b;
  return nullptr;
}

}  // namespace

TEST(HelpWindow, ShowsTheHelpsTitleAndClosesWithEscape) {
  test::TempDir dir;
  test::ScopedCwd cwd(dir.path());
  dir.write("KURS.HTM", "<html><head><title>Hilfe zum Kurs</title></head><body>Text</body></html>");
  dir.write("OHNE.HTM", "<html><body>ohne Titel</body></html>");
  ASSERT_TRUE(platform::openHelp("KURS.HLP", ""));
  QTextBrowser* help = helpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->windowTitle(), "Hilfe zum Kurs");
  EXPECT_TRUE(help->isVisible());
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(help, &escape);
  EXPECT_FALSE(help->isVisible());
  // A help without a title of its own is named by its file.
  ASSERT_TRUE(platform::openHelp("OHNE.HLP", ""));
  EXPECT_EQ(help->windowTitle(), "OHNE.HLP");
  help->close();
}
