// The help window: the help's own title, and Escape closes it as it closes the picture viewer.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTextBrowser>

#include <sys/stat.h>

#include "platform/automation.h"
#include "platform/help.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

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

// A pipe or a device named as help is no help: the message says so at once, nothing blocks.
TEST(HelpWindow, APipeNamedAsHelpIsRefusedAtOnce) {
  test::TempDir dir;
  test::ScopedCwd cwd(dir.path());
  ASSERT_EQ(::mkfifo((dir.path() / "ROHR.HTM").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir.path() / "ROHR2.HLP").c_str(), 0600), 0);
  std::string error;
  ASSERT_TRUE(mobi::test::context().automation().parse("answer 1\nanswer 1\nanswer 1\n", error));
  mobi::test::context().automation().setActive(true);
  for (const char* name : {"ROHR.HTM", "ROHR.HLP", "ROHR2.HLP"})
    EXPECT_FALSE(platform::openHelp(name, "")) << name;
  EXPECT_EQ(mobi::test::context().automation().next(), nullptr);
  mobi::test::context().automation().setActive(false);
}
