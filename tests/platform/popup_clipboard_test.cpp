// The pop-up menu as an automated run answers it, and text through the system clipboard.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include "platform/automation.h"
#include "platform/clipboard.h"
#include "platform/popup_menu.h"
#include "support/dialog_play.h"

using namespace mobi::platform;
using mobi::test::playDialogs;
using mobi::test::traced;
using Kind = PopupEntry::Kind;

namespace {

const std::vector<PopupEntry> kMenu = {{Kind::Title, "Objektmanager", false},
                                       {Kind::Separator, "", true},
                                       {Kind::Entry, "&Farbe \xE4ndern...", false},
                                       {Kind::Separator, "", true},
                                       {Kind::Entry, "&Kopieren", true}};

}  // namespace

TEST(PopupMenu, TheInputChoosesAnEntryOrCancels) {
  struct Case {
    const char* input;
    int chosen;
    const char* last;  // the trace line of the outcome
  } cases[] = {
      {"popup \"&Kopieren\"\n", 4, "popup -> \"&Kopieren\""},
      {"popup cancel\n", -1, "popup -> cancel"},
      // A greyed entry, the title and a separator cannot be chosen: the menu waits on.
      {"popup \"&Farbe \xC3\xA4ndern...\"\npopup \"Objektmanager\"\npopup \"-\"\n"
       "popup \"&Kopieren\"\n",
       4, "popup -> \"&Kopieren\""},
      // Another action cancels the menu and stays for what comes next.
      {"key escape\n", -1, "popup -> cancel"},
      {"", -1, "popup -> cancel"},
  };
  for (const Case& c : cases) {
    int chosen = -2;
    auto lines = playDialogs(c.input, [&] { chosen = popupMenu(0, 10, 20, kMenu); });
    EXPECT_EQ(chosen, c.chosen) << c.input;
    ASSERT_GE(lines.size(), 2u) << c.input;
    EXPECT_EQ(lines.front(), "popup \"(Objektmanager)|-|(&Farbe \xC3\xA4ndern...)|-|&Kopieren\"")
        << c.input;
    EXPECT_EQ(lines.back(), c.last) << c.input;
  }
  auto lines = playDialogs("popup \"&Farbe \xC3\xA4ndern...\"\npopup cancel\n",
                           [&] { popupMenu(0, 0, 0, kMenu); });
  EXPECT_TRUE(traced(lines, "ignored \"popup \\\"&Farbe \xC3\xA4ndern...\\\"\""));
}

TEST(Clipboard, EveryByteComesBackAsItWasPut) {
  // Windows-1252 text with the codec bytes, the separator and the undefined bytes inside.
  std::string all;
  for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
  ASSERT_TRUE(putClipboardText(all));
  ClipboardText got = readClipboardText();
  ASSERT_EQ(got.status, ClipboardText::Status::Text);
  EXPECT_EQ(got.text, all);
  // Other programs read Unicode text: the codec bytes as their control characters, "ä" as
  // itself.
  ASSERT_TRUE(
      putClipboardText("a\x1b"
                       "b\x1c\xE4"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("a\x1b"
                                                                    "b\x1c\xC3\xA4"));
  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(readClipboardText().status, ClipboardText::Status::NoText);
}
