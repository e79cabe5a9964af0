// PLAYSOUND( through the media service: the command sequence and its failures.

#include <gtest/gtest.h>

#include "player/interpreter.h"
#include "player/run_harness.h"
#include "support/test_context.h"

using mobi::test::RunHarness;
using Lines = std::vector<std::string>;

namespace {

// A short PCM wave file: 8 kHz, 8 bits, mono, a quarter second of a square wave.
std::string waveFile() {
  std::string samples;
  // Unsigned 8-bit samples rest at 0x80, so the two levels lie 0x40 below and above silence. Eight
  // samples each make a period of 16, which is 500 Hz.
  for (int i = 0; i < 2000; ++i) samples += static_cast<char>((i / 8) % 2 ? 0xC0 : 0x40);
  // RIFF numbers are little-endian, lowest byte first, whatever the host's byte order.
  auto u32 = [](uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
                       static_cast<char>(v >> 24)};
  };
  auto u16 = [](uint16_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
  };
  // The RIFF size counts what follows it: 4 for WAVE, 24 for the format chunk, 8 for the data
  // header, so 2036 with 2000 samples.
  return "RIFF" + u32(36 + samples.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) +
         u32(8000) + u16(1) + u16(8) + "data" + u32(samples.size()) + samples;
}

}  // namespace

TEST(PlaySound, OpensPlaysAndReturnsAtOnce) {
  RunHarness h;
  h.dir().write("Klang.wav", waveFile());
  h.writeScript("K.PRX", {"PLAYSOUND(0,klang.wav)", "PLAYSOUND(0,fehlt.wav)", "END()"});
  mobi::player::Interpreter in{mobi::test::context()};
  in.flags().askBeforeQuit = false;
  Lines got = h.run("K.PRX", "", &in);
  // The missing file gets its box without any media command, and the sound opened before is not
  // closed for it.
  EXPECT_EQ(got, (Lines{"media \"close all\" -> 0 \"\"",
                        "media \"open KLANG.WAV alias sound\" -> 0 \"1\"",
                        "media \"play sound from 1\" -> 0 \"\"",
                        "msgbox icon=3 default=1 buttons=\" &OK \" text=\"LAUFZEITFEHLER Nr. E4|"
                        "konnte Datei nicht finden|FEHLT.WAV\" -> 1"}));
}
