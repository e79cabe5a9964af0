// The editor's help as the program finds it: the HTML files beside the program, one topic for
// every keyword a dialog's "&Hilfe" asks for, links that lead somewhere, and the keyword call
// showing its topic at the top of the viewer.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "platform/help.h"

namespace mobi {
namespace {

namespace fs = std::filesystem;

// Every keyword the editor's dialogs and menu ask the help program for.
const char* const kKeywords[] = {
    "Projekteigenschaften",
    "Projektfenster",
    "Ablaufreihenfolge",
    "Positionen",
    "Textfeld",
    "Lauftext",
    "Buttoneigenschaften",
    "Radio_eigenschaften",
    "Listbox_eigenschaften",
    "Aktiondefinieren",
    "Fenster_wahl",
    "Menuedesigner",
    "Hintergrund",
    "Fenstereigenschaften",
    "Gitter",
    "Farbe_setzen",
    "Sprung_einfuegen",
    "Ausblendung",
    "Zusatzfunktionen",
};

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The page as the viewer reads it, with the anchors and links its parser found.
struct HelpPage {
  QString text;
  std::set<QString> anchors;
  std::set<QString> links;
};

HelpPage load(const fs::path& path) {
  QTextBrowser browser;
  browser.setSource(QUrl::fromLocalFile(QString::fromStdString(path.string())));
  HelpPage page;
  page.text = browser.document()->toPlainText();
  for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      QTextCharFormat format = it.fragment().charFormat();
      for (const QString& name : format.anchorNames()) page.anchors.insert(name);
      if (format.isAnchor() && !format.anchorHref().isEmpty())
        page.links.insert(format.anchorHref());
    }
  }
  return page;
}

const fs::path kProgramDir = MOBI_PROGRAM_DIR;
const fs::path kSourceDir = fs::path(MOBI_TEST_DATA) / ".." / ".." / "resources" / "help";

TEST(HelpFiles, TheBuildPutsThemBesideTheProgram) {
  for (const char* name : {"MOBIEDIT.HTM", "WINHELP.HTM"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fs::is_regular_file(kProgramDir / name));
    EXPECT_TRUE(readAll(kProgramDir / name) == readAll(kSourceDir / name)) << "a stale copy";
  }
}

TEST(HelpFiles, EveryKeywordHasItsTopic) {
  HelpPage page = load(kProgramDir / "MOBIEDIT.HTM");
  EXPECT_TRUE(page.text.contains(QString::fromUtf8("Überblick"))) << "read as UTF-8";
  EXPECT_TRUE(page.anchors.contains("Inhalt"));
  for (const char* keyword : kKeywords)
    EXPECT_TRUE(page.anchors.contains(QString::fromLatin1(keyword))) << keyword;
}

TEST(HelpFiles, EveryLinkLeadsToATopicOrAFileBesideIt) {
  for (const char* name : {"MOBIEDIT.HTM", "WINHELP.HTM"}) {
    HelpPage page = load(kProgramDir / name);
    EXPECT_FALSE(page.links.empty()) << name;
    for (const QString& link : page.links) {
      SCOPED_TRACE(std::string(name) + " -> " + link.toStdString());
      if (link.startsWith('#')) {
        EXPECT_TRUE(page.anchors.contains(link.mid(1)));
      } else {
        QUrl url(link);
        EXPECT_TRUE(url.isRelative());
        EXPECT_TRUE(fs::is_regular_file(kProgramDir / url.path().toStdString()));
        if (url.hasFragment()) {
          EXPECT_TRUE(
              load(kProgramDir / url.path().toStdString()).anchors.contains(url.fragment()));
        }
      }
    }
  }
}

QTextBrowser* shownViewer() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* browser = qobject_cast<QTextBrowser*>(widget); browser && browser->isVisible())
      return browser;
  return nullptr;
}

// The top of the block that holds an anchor, in document coordinates.
int anchorTop(QTextBrowser* browser, const QString& anchor) {
  QTextDocument* document = browser->document();
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorNames().contains(anchor))
        return static_cast<int>(document->documentLayout()->blockBoundingRect(block).top());
  return -1;
}

TEST(HelpFiles, TheKeywordCallShowsItsTopicAtTheTop) {
  const std::string helpFile = (kProgramDir / "MOBIEDIT.HLP").string();
  for (const char* keyword : {"Hintergrund", "Aktiondefinieren", "Zusatzfunktionen"}) {
    SCOPED_TRACE(keyword);
    ASSERT_TRUE(platform::openHelp(helpFile, keyword));
    QTextBrowser* viewer = shownViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->source().path().endsWith("/MOBIEDIT.HTM"));
    QScrollBar* bar = viewer->verticalScrollBar();
    int top = anchorTop(viewer, keyword);
    ASSERT_GT(top, 0);
    // Topics near the end cannot come to the very top; the viewer then stands at its end.
    EXPECT_TRUE(std::abs(bar->value() - top) <= 2 || bar->value() == bar->maximum())
        << bar->value() << " vs " << top;
  }
  // The contents of the help on the help.
  ASSERT_TRUE(platform::openHelp((kProgramDir / "WINHELP.HLP").string()));
  EXPECT_TRUE(shownViewer()->source().path().endsWith("/WINHELP.HTM"));
  shownViewer()->hide();
}

}  // namespace
}  // namespace mobi
