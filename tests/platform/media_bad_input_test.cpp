// Broken media must end in an error code or in silence, quickly, and never in a crash.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "data/media/media_fixtures.h"
#include "platform/clock.h"
#include "platform/media/media_service.h"
#include "platform/media/midi_song.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

using namespace mobi;
using namespace mobi::platform;

namespace {

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The seed fixes the bytes: the mt19937 sequence is laid down by the standard, so a file that
// breaks a reader is the same on the next run. Each byte is the low eight bits of one draw.
std::string noise(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::string s(n, '\0');
  for (char& c : s) c = char(rng());
  return s;
}

// Least significant byte first, as RIFF stores its sizes: 1000 is 0x3E8 and becomes E8 03 00 00.
// The braces build a string of exactly four chars, so zero bytes are kept.
std::string le32(uint32_t v) {
  return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

// The temp directory must be declared before the fixtures: members are initialised in declaration
// order and the fixtures' path is built from tmp.path().
class MediaBadInputTest : public testing::Test {
 protected:
  // Time then moves only by advanceBy, so seconds of playing cost no real waiting.
  void SetUp() override { mobi::test::context().clock().setVirtual(true); }
  test::TempDir tmp;
  test::MediaFixtures media{tmp.path() / "ok"};
};

TEST_F(MediaBadInputTest, BrokenFilesGiveACodeOrPlayBrieflyButNeverHang) {
  std::string avi = readAll(media.path("colors.avi"));
  std::string wav = readAll(media.path("sine.wav"));
  std::string flc = readAll(media.path("anim.flc"));
  // The explicit length is needed because the literal holds zero bytes. The 14 bytes are the tag,
  // the chunk length 6, format 1, one track and 0x60, which is 96 ticks per quarter note.
  std::string midiHeader = std::string("MThd\0\0\0\6\0\1\0\1\0\x60", 14);
  // An FLC header is 128 bytes long, so nothing of the first frame is left behind the claimed
  // count.
  std::string flcHeaderOnly = flc.substr(0, 128);
  flcHeaderOnly[6] = char(0xFF);  // 65535 frames claimed
  flcHeaderOnly[7] = char(0xFF);
  std::string wavHuge = wav;
  // Four bytes replace four, so the file keeps its real size and only the claim grows. Offset 40
  // is the data size in a WAV whose header is the plain 44 bytes.
  wavHuge.replace(40, 4, le32(0x7FFFFFF0));  // the data chunk claims 2 GB
  // The names matter, since the loop picks the open command by extension. In longdelta.mid the
  // delta 8F FF FF 7F carries seven bits per byte and gives 33554431 ticks, about 48 hours at 96
  // ticks per quarter and the default tempo of half a second. Its last event breaks off after the
  // status byte.
  const std::pair<const char*, std::string> files[] = {
      {"empty.avi", ""},
      {"noise.avi", noise(100000, 1)},
      {"noise.wav", noise(5000, 2)},
      {"riff.avi", "RIFF" + le32(1000) + "AVI " + noise(3000, 3)},
      {"riff.wav", "RIFF" + le32(1000) + "WAVE" + noise(3000, 4)},
      {"truncated.avi", avi.substr(0, avi.size() * 6 / 10)},
      {"header.avi", avi.substr(0, 100)},
      {"truncated.wav", wav.substr(0, wav.size() / 3)},
      {"huge.wav", wavHuge},
      {"truncated.flc", flc.substr(0, flc.size() / 2)},
      {"header.flc", flcHeaderOnly},
      {"garbage.mid", midiHeader + "MTrk" + le32(4000) + noise(4000, 5)},
      {"longdelta.mid", midiHeader + "MTrk" + le32(12) +
                            std::string("\x8F\xFF\xFF\x7F\x90\x3C\x40\x8F\xFF\xFF\x7F\x80", 12)},
      {"headeronly.mid", midiHeader},
  };
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    std::string path = tmp.write(name, bytes);
    MediaService service;
    // Real time, unlike the virtual clock of the service: it measures how long the code works, not
    // how long the media plays.
    auto start = std::chrono::steady_clock::now();
    // FLC files are opened with TYPE AVIVIDEO as well. The sounds and songs name no type, which
    // leaves the choice of device to the service.
    bool visual = std::string(name).find(".avi") != std::string::npos ||
                  std::string(name).find(".flc") != std::string::npos;
    std::string open =
        visual ? "OPEN " + path + " TYPE AVIVIDEO ALIAS v" : "open " + path + " alias v";
    MediaResult r = service.sendCommand(open);
    // Either outcome passes, because a damaged file may still hold something playable. The service
    // is new for each file, so a successful open must reply with the first id, 1; a refused one
    // must reply with no text.
    if (r.ok()) {
      EXPECT_EQ(r.text, "1");
      // These replies are ignored, as a sound has no picture to place and a damaged file may
      // refuse any step. What counts is that each call returns.
      service.sendCommand("WINDOW v HANDLE 0");
      service.sendCommand("PUT v destination at 0 0 64 48");
      service.sendCommand("play v from 1");
      // Two seconds of media time in steps of 100 ms. The clock moves first, so that pump finds
      // something due. The intact sine.wav lasts one second, while a file with a huge claimed
      // length can still be playing afterwards.
      for (int i = 0; i < 20; ++i) {
        mobi::test::context().clock().advanceBy(100);
        service.pump();
        service.sendCommand("status v position");
      }
      // Rewinding and playing again makes close deal with a device that was just restarted. Close
      // must succeed whatever the commands before it returned.
      service.sendCommand("SEEK v TO 0");
      service.sendCommand("play v");
      EXPECT_TRUE(service.sendCommand("close v").ok());
    } else {
      EXPECT_TRUE(r.text.empty());
    }
    // Far more than a sanitizer build on a loaded machine needs; a hang never ends.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
  }
}

TEST_F(MediaBadInputTest, TheContentNotTheExtensionChoosesTheDevice) {
  MediaService service;
  std::string wavAsMid = tmp.write("sound.mid", readAll(media.path("sine.wav")));
  std::string midAsWav = tmp.write("song.wav", readAll(media.path("song.mid")));
  ASSERT_TRUE(service.sendCommand("open " + wavAsMid + " alias a").ok());
  ASSERT_TRUE(service.sendCommand("open " + midAsWav + " alias b").ok());
  // Both fixtures last 1000 ms, so each length shows that the file was read in its own format
  // despite the swapped extension.
  EXPECT_EQ(service.sendCommand("status a length").text, "1000");
  EXPECT_EQ(service.sendCommand("status b length").text, "1000");
  // A sound is no video, whatever its name says.
  std::string wavAsAvi = tmp.write("film.avi", readAll(media.path("sine.wav")));
  // The explicit video type must lead to a refusal, not to a fall back on the sound device that
  // the same bytes would get without it.
  EXPECT_EQ(service.sendCommand("OPEN " + wavAsAvi + " TYPE AVIVIDEO ALIAS SOFTVIDEO").code,
            kMediaInvalidFile);
  // A missing file has its own code, distinct from a file that exists but has the wrong content.
  EXPECT_EQ(service.sendCommand("open " + tmp.str() + "/missing.wav alias c").code,
            kMediaFileNotFound);
}

TEST_F(MediaBadInputTest, WithoutASoundfontMidiIsRefusedAndWavesStillPlay) {
  MediaOptions options;
  // Nothing writes this file, so loading the soundfont has to fail.
  options.soundFont = tmp.str() + "/missing.sf2";
  MediaService service(options);
  MediaResult r = service.sendCommand("open " + media.path("song.mid") + " alias sound");
  EXPECT_EQ(r.code, kMediaCannotLoadDriver);
  EXPECT_TRUE(r.text.empty());
  EXPECT_FALSE(service.playSoundFile(media.path("song.mid")));
  // The same alias and the reply 1 show that the refused open left nothing behind: it neither held
  // the alias nor used up an id.
  EXPECT_EQ(service.sendCommand("open " + media.path("sine.wav") + " alias sound").text, "1");
}

TEST_F(MediaBadInputTest, ExecuteCommandReportsFailures) {
  MediaService service;
  std::vector<std::string> reported;
  service.setErrorReporter([&](const std::string& text) { reported.push_back(text); });
  // Closing all with nothing open is a success and so must not reach the reporter.
  EXPECT_EQ(service.executeCommand("CLOSE ALL"), kMediaOk);
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(service.executeCommand("CLOSE NOTHING"), kMediaInvalidDeviceName);
  // Exactly one report per failure. The assert also guards the index on the next line.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_FALSE(reported[0].empty());
}

TEST(MidiSong, TimesFollowTheTempoChanges) {
  auto song = parseMidiFile(test::simpleMidiSong());
  ASSERT_TRUE(song);
  EXPECT_EQ(song->lengthMs, 1000);
  ASSERT_EQ(song->events.size(), 5u);
  // Event times are in microseconds and the length in milliseconds: 500000 is half of the 1000 ms.
  EXPECT_EQ(song->events[2].timeUs, 500000);
  // The RIFF form holds the same song.
  std::string smf = test::simpleMidiSong();
  // The RIFF size leaves out its own tag and size field but counts RMID, data and the data size,
  // 12 bytes in all. A song of 100 bytes gives 112 in a file of 120.
  std::string rmid =
      "RIFF" + le32(uint32_t(12 + smf.size())) + "RMID" + "data" + le32(uint32_t(smf.size())) + smf;
  auto wrapped = parseMidiFile(rmid);
  ASSERT_TRUE(wrapped);
  EXPECT_EQ(wrapped->lengthMs, 1000);
  EXPECT_FALSE(parseMidiFile("MThd"));
  EXPECT_FALSE(parseMidiFile(std::string("MThd\0\0\0\6\0\0\0\1\0\0", 14)));  // no time division
  // Random tails after a good header: the reader keeps what it understood.
  for (unsigned seed = 0; seed < 200; ++seed) {
    // 22 bytes are the 14 of the file header and the 8 of the track's tag and length, so the noise
    // lands where events are read. The tail length varies with the seed: 0 for seed 0, 294 for
    // seed 42, then 1 for seed 43.
    std::string bytes = smf.substr(0, 22) + noise(seed * 7 % 300, seed);
    // The result is ignored, since noise may or may not parse; the call only has to return.
    parseMidiFile(bytes);
  }
}

}  // namespace

// A header that promises far more frames than the file holds must not freeze the presentation
// on the last picture for hours: the video ends soon after its last real frame.
TEST_F(MediaBadInputTest, AVideoEndsSoonAfterItsLastRealFrame) {
  std::string avi = readAll(media.path("colors.avi"));
  for (const char* chunk : {"avih", "strh"}) {
    // The search finds the tag; 8 bytes further, past tag and size, the chunk's fields begin. The
    // frame count lies 16 bytes into avih and the length 32 bytes into strh.
    size_t at = avi.find(chunk);
    ASSERT_NE(at, std::string::npos);
    // The total frame count of the main header, the length of the stream header.
    avi.replace(at + 8 + (std::string(chunk) == "avih" ? 16 : 32), 4, le32(100000));
  }
  // The cut one keeps its first five pictures and loses the rest and its index.
  size_t cut = 0;
  // Six finds stop at the sixth picture's tag, so cutting there keeps five. The check for npos is
  // needed because npos + 1 wraps to 0 and would start the search over.
  for (int chunk = 0; chunk < 6 && cut != std::string::npos; ++chunk)
    cut = avi.find("00dc", cut + 1);
  ASSERT_NE(cut, std::string::npos);
  const std::pair<const char*, std::string> files[] = {{"lying.avi", avi},
                                                       {"cut.avi", avi.substr(0, cut)}};
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    std::string path = tmp.write(name, bytes);
    MediaService service;
    ASSERT_TRUE(service.sendCommand("OPEN " + path + " TYPE AVIVIDEO ALIAS v").ok());
    // The length stays what the header claims, so the end position below is 100000 too, not the
    // number of real frames.
    EXPECT_EQ(service.sendCommand("status v length").text, "100000");
    service.sendCommand("WINDOW v HANDLE 0");
    ASSERT_TRUE(service.sendCommand("play v").ok());
    std::string position;
    // At most 5 s of media time. Even at 100 ms per frame, playing out the claim would take 10000
    // s, so only an early end can reach the length here.
    for (int i = 0; i < 50 && position != "100000"; ++i) {
      mobi::test::context().clock().advanceBy(100);
      service.pump();
      position = service.sendCommand("status v position").text;
    }
    EXPECT_EQ(position, "100000");
    EXPECT_EQ(service.sendCommand("status v mode").text, "stopped");
    // Played again from the start, it shows its pictures as before.
    EXPECT_TRUE(service.sendCommand("play v from 0").ok());
    // The early end must not stick: after a restart the device has real pictures again and must
    // count as playing.
    mobi::test::context().clock().advanceBy(100);
    EXPECT_EQ(service.sendCommand("status v mode").text, "playing");
    service.sendCommand("close v");
  }
}
