// MOBIPLAY.EXE printing end to end: the example print form on the image printer of --print-to.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "apps/program_runner.h"
#include "support/temp_dir.h"

using mobi::test::runProgram;
using mobi::test::TempDir;
using Lines = std::vector<std::string>;

namespace {

const std::filesystem::path kExample =
    std::filesystem::path(MOBI_TEST_DATA) / "../../examples/druck";

void copyExample(const TempDir& dir) {
  for (const auto& entry : std::filesystem::directory_iterator(kExample))
    std::filesystem::copy_file(entry.path(), dir.path() / entry.path().filename());
}

bool has(const Lines& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

QImage page(const std::filesystem::path& file) {
  return QImage(QString::fromStdString(file.string()));
}

}  // namespace

TEST(PrintEndToEnd, TheExampleFormPrintsIntoPageImages) {
  TempDir dir;
  copyExample(dir);
  const std::string out = (dir.path() / "ausdruck").string();
  auto run =
      runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "--print-to", out, "DRUCK.PRX"},
                 dir.read("headless.input"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(has(run.trace, "printdialog -> \"image " + out + "\"")) << run.output;
  EXPECT_TRUE(has(run.trace, "print \"ZEP-Multimeadia\" pages=2 sent=2"));
  QImage first = page(std::filesystem::path(out) / "ZEP-Multimeadia-0001.png");
  ASSERT_EQ(first.size(), QSize(2480, 3508)) << "A4 at 300 dpi";
  // The three-pixel line of {LINIE:10,22,200,22,0,3}.
  EXPECT_EQ(first.pixelColor(1000, 259), QColor(Qt::black));
  EXPECT_FALSE(page(std::filesystem::path(out) / "ZEP-Multimeadia-0002.png").isNull());
  // The hard copy of the window: 640 x 480 three times over, centred, with the blue bar the
  // script drew at (20, 20) to (620, 110).
  EXPECT_TRUE(has(run.trace, "print \"Screenshot\" pages=1 sent=1"));
  QImage sheet = page(std::filesystem::path(out) / "Screenshot-0003.png");
  ASSERT_EQ(sheet.size(), QSize(2480, 3508));
  EXPECT_EQ(sheet.pixelColor(280 + 3 * 320, 1034 + 3 * 65), QColor(Qt::blue));
  EXPECT_EQ(sheet.pixelColor(280 + 3 * 320, 1034 + 3 * 10), QColor(Qt::white));
}

TEST(PrintEndToEnd, ResolutionPageSizeCancelAndRefusedOptions) {
  TempDir dir;
  std::string form;
  for (int i = 0; i < 3; ++i) form += "Seite\r\n.\r\n.\r\n.\r\n.\r\n.\r\n.\r\n{NEXTPAGE}\r\n";
  dir.write("F.FOR", form + "Ende");
  dir.write("P.PRX", "PRINTTEXT(F.FOR)\r\nPRINTTEXT(F.FOR)\r\n");
  const std::string out = (dir.path() / "seiten").string();
  // The first form is cancelled on its second page: ten polls on page 1 (five keys fill them).
  auto run = runProgram("MOBIPLAY.EXE", dir.str(),
                        {"--virtual-time", "--print-to", out, "--print-dpi", "100", "--print-page",
                         "600x800", "P.PRX"},
                        "key a\nkey a\nkey a\nkey a\nkey a\nclick 103\n");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(has(run.trace, "print \"ZEP-Multimeadia\" pages=4 sent=1")) << run.output;
  EXPECT_TRUE(has(run.trace, "print \"ZEP-Multimeadia\" pages=4 sent=4"));
  EXPECT_EQ(page(std::filesystem::path(out) / "ZEP-Multimeadia-0005.png").size(), QSize(600, 800))
      << "pages are numbered across the run";

  auto cancelled = runProgram("MOBIPLAY.EXE", dir.str(), {"--virtual-time", "P.PRX"}, "");
  EXPECT_TRUE(has(cancelled.trace, "printdialog -> cancelled"));

  for (const Lines& bad : {Lines{"--print-page", "0x5"}, Lines{"--print-page", "600"},
                           Lines{"--print-dpi", "0"}, Lines{"--print-to"}}) {
    Lines args = {"--virtual-time"};
    args.insert(args.end(), bad.begin(), bad.end());
    EXPECT_EQ(runProgram("MOBIPLAY.EXE", dir.str(), args, "").exitCode, 2) << bad[0];
  }
}

namespace {

// A private X server for one test; none when the machine has no Xvfb. The server picks a free
// display itself and tells its number, so that servers started at the same moment (other tests,
// other checkouts) never share one.
class XServer {
 public:
  XServer() {
    if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    pid_t pid = fork();
    if (pid == 0) {
      close(fds[0]);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // Ten seconds, for a loaded machine; the number ends with a line break.
    while (number.find('\n') == std::string::npos && poll(&p, 1, 10000) > 0) {
      char c[16];
      ssize_t n = read(fds[0], c, sizeof c);
      if (n <= 0) break;
      number.append(c, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (pid < 0) return;
    if (number.find('\n') == std::string::npos) {
      kill(pid, SIGTERM);
      waitpid(pid, nullptr, 0);
      return;
    }
    m_pid = pid;
    m_display = ":" + number.substr(0, number.find('\n'));
  }
  ~XServer() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
  }
  bool running() const { return m_pid > 0; }
  const std::string& display() const { return m_display; }

 private:
  pid_t m_pid = -1;
  std::string m_display;
};

// The window manager openbox on a private X server, for as long as the object lives; none when
// it is not installed or does not come up.
class WindowManager {
 public:
  explicit WindowManager(const std::string& display) {
    if (std::system("command -v openbox >/dev/null 2>&1") != 0) return;
    pid_t pid = fork();
    if (pid == 0) {
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      setenv("DISPLAY", display.c_str(), 1);
      execlp("openbox", "openbox", static_cast<char*>(nullptr));
      _exit(127);
    }
    if (pid < 0) return;
    m_pid = pid;
    // It is up when it has named itself on the root window; ten seconds for a loaded machine.
    const std::string ask = "xprop -display " + display +
                            " -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'";
    for (int i = 0; i < 200 && !m_running; ++i) {
      m_running = std::system(ask.c_str()) == 0;
      if (!m_running) usleep(50000);
    }
  }
  ~WindowManager() {
    if (m_pid <= 0) return;
    kill(m_pid, SIGTERM);
    waitpid(m_pid, nullptr, 0);
  }
  bool running() const { return m_running; }

 private:
  pid_t m_pid = -1;
  bool m_running = false;
};

// A window painted red, printed with HARDCOPY() on the display: the page, empty when the print
// did not happen.
QImage hardcopyOfRedWindow(const std::string& display) {
  TempDir dir;
  dir.write("H.PRX",
            "PROJEKTEIGENSCHAFTEN=640,480,1,Blatt,0,1,1\r\nBEGINN()\r\nCLR(255)\r\nHARDCOPY()\r\n"
            "END()\r\n");
  const std::string out = (dir.path() / "seiten").string();
  setenv("DISPLAY", display.c_str(), 1);
  auto run = runProgram("MOBIPLAY.EXE", dir.str(),
                        {"-platform", "xcb", "--virtual-time", "--print-to", out, "--print-page",
                         "2400x3150", "H.PRX"},
                        "answer 1\n");
  unsetenv("DISPLAY");
  EXPECT_TRUE(has(run.trace, "print \"Screenshot\" pages=1 sent=1")) << run.output;
  return page(std::filesystem::path(out) / "Screenshot-0001.png");
}

}  // namespace

// On a real window system the hard copy is taken from the screen: what the script drew just
// before is on it, although no wait has shown the window since.
TEST(PrintEndToEnd, HardcopyFromTheScreenShowsWhatWasJustDrawn) {
  XServer x;
  if (!x.running())
    GTEST_SKIP() << "needs a real X server: Xvfb is missing or did not start "
                    "(scripts/install-deps installs it)";
  QImage sheet = hardcopyOfRedWindow(x.display());
  ASSERT_FALSE(sheet.isNull());
  // The middle of the picture, 1920 x 1440 at (240, 855): red, as CLR( painted it.
  EXPECT_EQ(sheet.pixelColor(1200, 1575), QColor(255, 0, 0));
}

// Under a window manager the hard copy is what the old platform took from the whole window's
// drawing context: the client width and height from the window's outer top left corner, so the
// manager's title bar is on the page and as much of the client area's bottom is not.
TEST(PrintEndToEnd, HardcopyUnderAWindowManagerStartsAtTheWindowsOuterCorner) {
  XServer x;
  if (!x.running())
    GTEST_SKIP() << "needs a real X server: Xvfb is missing or did not start "
                    "(scripts/install-deps installs it)";
  WindowManager wm(x.display());
  if (!wm.running())
    GTEST_SKIP() << "needs the window manager openbox, which is missing or did not start "
                    "(scripts/install-deps installs it)";
  QImage sheet = hardcopyOfRedWindow(x.display());
  ASSERT_FALSE(sheet.isNull());
  // The picture is centred on the page; its first rows are the manager's title bar, not the
  // client area's red, which follows below.
  int top = 0;
  while (top < sheet.height() && sheet.pixelColor(1200, top) == QColor(Qt::white)) ++top;
  ASSERT_LT(top, 1575) << "the picture is on the page";
  EXPECT_NE(sheet.pixelColor(1200, top + 3 * 4), QColor(255, 0, 0)) << "the title bar";
  EXPECT_EQ(sheet.pixelColor(1200, top + 3 * 100), QColor(255, 0, 0));
}
