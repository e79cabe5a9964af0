/*
 * Checks the parser of media command strings on its own, with no device or file opened. Accepted
 * texts are compared field by field with the MediaCommand that parseMediaCommand fills, and
 * refused texts by the error code it returns. Keywords match in either case, aliases come out in
 * upper case and paths keep their spelling. The two tables together mark the border of the
 * grammar, so a new verb or keyword is likely to need a row in one of them.
 */
#include <gtest/gtest.h>

#include "platform/media/media_command.h"
#include "platform/media/media_errors.h"

using namespace mobi::platform;

namespace {

// Holds just what the table compares for every verb. The path is empty for all but open, and the
// alias is empty for close all.
struct Good {
  const char* text;
  MediaVerb verb;
  const char* alias;
  const char* path;
};

TEST(MediaCommand, ParsesTheFormsThePlayerSends) {
  // Without an alias clause the path itself, in upper case, becomes the alias: c:\x.wav is then
  // addressed as C:\X.WAV.
  const Good cases[] = {
      {"open C:\\KURS\\TON.WAV alias sound", MediaVerb::Open, "SOUND", "C:\\KURS\\TON.WAV"},
      {"OPEN C:\\MEIN KURS\\FILM 1.AVI TYPE AVIVIDEO ALIAS SOFTVIDEO", MediaVerb::Open, "SOFTVIDEO",
       "C:\\MEIN KURS\\FILM 1.AVI"},
      // A path may hold words that look like keywords; they are read from the end.
      {"open /tmp/alias type/x.wav alias a", MediaVerb::Open, "A", "/tmp/alias type/x.wav"},
      {"open \"C:\\A B\\C.WAV\" alias q wait", MediaVerb::Open, "Q", "C:\\A B\\C.WAV"},
      {"open c:\\x.wav", MediaVerb::Open, "C:\\X.WAV", "c:\\x.wav"},
      {"play sound from 1", MediaVerb::Play, "SOUND", ""},
      {"PLAY SOFTVIDEO", MediaVerb::Play, "SOFTVIDEO", ""},
      {"PAUSE SOFTVIDEO", MediaVerb::Pause, "SOFTVIDEO", ""},
      {"STOP SOFTVIDEO", MediaVerb::Stop, "SOFTVIDEO", ""},
      {"SEEK SOFTVIDEO TO 17", MediaVerb::Seek, "SOFTVIDEO", ""},
      {"status SOFTVIDEO length", MediaVerb::Status, "SOFTVIDEO", ""},
      {"STATUS SOFTVIDEO WINDOW HANDLE", MediaVerb::Status, "SOFTVIDEO", ""},
      {"WHERE SOFTVIDEO destination", MediaVerb::Where, "SOFTVIDEO", ""},
      {"PUT SOFTVIDEO destination at -5 7 320 240", MediaVerb::Put, "SOFTVIDEO", ""},
      {"WINDOW SOFTVIDEO HANDLE 1234", MediaVerb::Window, "SOFTVIDEO", ""},
      {"CLOSE SOFTVIDEO", MediaVerb::Close, "SOFTVIDEO", ""},
      {"close all", MediaVerb::Close, "", ""},
      {"  CLOSE   ALL  ", MediaVerb::Close, "", ""},
  };
  // A new command per row keeps values of an earlier parse from hiding a field that was not set.
  for (const Good& g : cases) {
    MediaCommand c;
    ASSERT_EQ(parseMediaCommand(g.text, c), kMediaOk) << g.text;
    EXPECT_EQ(c.verb, g.verb) << g.text;
    EXPECT_EQ(c.alias, g.alias) << g.text;
    EXPECT_EQ(c.path, g.path) << g.text;
  }
  // One object serves all the parses below; each check reads only a field that its own command
  // sets.
  MediaCommand c;
  ASSERT_EQ(parseMediaCommand("OPEN X.AVI TYPE ANIMATION1 ALIAS SOFTVIDEO", c), kMediaOk);
  EXPECT_EQ(c.type, MediaDeviceType::Animation);
  ASSERT_EQ(parseMediaCommand("play sound from 1", c), kMediaOk);
  EXPECT_EQ(c.from, 1);
  ASSERT_EQ(parseMediaCommand("seek v to 17", c), kMediaOk);
  EXPECT_EQ(c.to, 17);
  ASSERT_EQ(parseMediaCommand("put v destination at -5 7 320 240", c), kMediaOk);
  // The position may be negative, unlike the width, which the refusals below cover. The extra
  // parentheses keep the macro from splitting the braces at their commas.
  EXPECT_EQ(c.rect, (MediaRect{-5, 7, 320, 240}));
  ASSERT_EQ(parseMediaCommand("status v window handle", c), kMediaOk);
  EXPECT_EQ(c.item, MediaStatusItem::WindowHandle);
  ASSERT_EQ(parseMediaCommand("window v handle 1234", c), kMediaOk);
  EXPECT_EQ(c.handle, 1234);
  ASSERT_EQ(parseMediaCommand("close all", c), kMediaOk);
  EXPECT_TRUE(c.all);
}

TEST(MediaCommand, RefusesEverythingElseWithACode) {
  // Wrong number and wrong range are kept apart: -3 as a width is a readable integer and gives
  // kMediaOutOfRange, while 99999999999 does not fit 32 bits and gives kMediaBadInteger. Too few
  // words mean a missing parameter, whereas a word left over, like the fifth number of put, counts
  // as an unknown keyword.
  const std::pair<const char*, uint32_t> cases[] = {
      {"", kMediaMissingCommandString},
      {"   ", kMediaMissingCommandString},
      {"set sound time format ms", kMediaUnrecognizedCommand},
      {"resume sound", kMediaUnrecognizedCommand},
      {"PAUSE", kMediaMissingDeviceName},
      {"play sound from", kMediaMissingParameter},
      {"play sound from x", kMediaBadInteger},
      {"play sound from -1", kMediaBadInteger},
      {"play sound to 5", kMediaUnrecognizedKeyword},
      {"seek v 5", kMediaUnrecognizedKeyword},
      {"seek v to 99999999999", kMediaBadInteger},
      {"status v", kMediaMissingParameter},
      {"status v volume", kMediaUnrecognizedKeyword},
      {"status v window", kMediaUnrecognizedKeyword},
      {"where v source", kMediaUnrecognizedKeyword},
      {"put v destination at 1 2 3", kMediaMissingParameter},
      {"put v destination at 1 2 -3 4", kMediaOutOfRange},
      {"put v destination at 1 2 3 4 5", kMediaUnrecognizedKeyword},
      {"window v handle", kMediaMissingParameter},
      {"window v handle default", kMediaBadInteger},
      {"play all", kMediaCannotUseAll},
      {"open", kMediaMissingParameter},
      {"open x.avi type cdaudio alias x", kMediaInvalidDeviceName},
      {"open \"x.wav alias a", kMediaNoClosingQuote},
      {"play v wait wait", kMediaDuplicateFlags},
  };
  for (const auto& [text, code] : cases) {
    MediaCommand c;
    EXPECT_EQ(parseMediaCommand(text, c), code) << text;
  }
}

}  // namespace
