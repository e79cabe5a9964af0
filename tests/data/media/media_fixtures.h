#pragma once
// Media files for tests and benchmarks, made on the spot: sounds and videos by the ffmpeg
// program, animations by our own FLC writer, MIDI files byte by byte. Each file is made once per
// directory and reused.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flic_writer.h"
#include "rle_avi_writer.h"

namespace mobi::test {

// A format-0 MIDI file: program 0, middle C then E for half a second each at 120 beats a
// minute (96 ticks a quarter note), so the song lasts exactly 1000 ms.
inline std::string simpleMidiSong() {
  const unsigned char track[] = {0x00, 0xFF, 0x51, 0x03,
                                 0x07, 0xA1, 0x20,         // tempo 500000 us a quarter
                                 0x00, 0xC0, 0x00,         // program 0
                                 0x00, 0x90, 60,   100,    // note on
                                 0x60, 0x80, 60,   0,      // note off after 96 ticks
                                 0x00, 0x90, 64,   100,    //
                                 0x60, 0x90, 64,   0,      // note on with velocity 0 ends it
                                 0x00, 0xFF, 0x2F, 0x00};  // end of track
  std::string out = "MThd";
  out += std::string("\0\0\0\6\0\0\0\1\0\x60", 10);
  out += "MTrk";
  uint32_t n = sizeof(track);
  out.push_back(char(n >> 24));
  out.push_back(char(n >> 16));
  out.push_back(char(n >> 8));
  out.push_back(char(n));
  out.append(reinterpret_cast<const char*>(track), n);
  return out;
}

class MediaFixtures {
 public:
  explicit MediaFixtures(std::filesystem::path dir) : m_dir(std::move(dir)) {
    std::filesystem::create_directories(m_dir);
  }

  const std::filesystem::path& dir() const { return m_dir; }

  // Known names: sine.wav, adpcm.wav, u8.wav, colors.avi (cinepak), colors_sound.avi,
  // msvideo1.avi, raw24.avi, pal8.avi, rle8.avi, empty.avi, anim.flc, song.mid, big.avi (320 x 240
  // at 15 frames a second for 10 s, cinepak), big_sound.avi (the same with sound).
  std::string path(const std::string& name) {
    std::filesystem::path p = m_dir / name;
    if (!std::filesystem::exists(p)) make(name, p);
    return p.string();
  }

 private:
  static bool ffmpeg(const std::string& args, const std::filesystem::path& out) {
    std::string cmd = "ffmpeg -nostdin -hide_banner -loglevel error -y " + args + " '" +
                      out.string() + "' >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
  }

  // Five red frames, then five blue ones, 64 x 48 at 10 frames a second.
  static std::string colorsInput() {
    return "-f lavfi -i \"color=c=red:s=64x48:r=10:d=0.5[a];color=c=blue:s=64x48:r=10:d=0.5[b];"
           "[a][b]concat=n=2:v=1:a=0\"";
  }

  void make(const std::string& name, const std::filesystem::path& p) {
    const std::string sine = "-f lavfi -i sine=frequency=440:duration=1:sample_rate=22050";
    if (name == "sine.wav")
      ffmpeg(sine + " -c:a pcm_s16le -ac 1", p);
    else if (name == "adpcm.wav")
      ffmpeg(sine + " -c:a adpcm_ms -ac 1", p);
    else if (name == "u8.wav")
      ffmpeg(sine + " -c:a pcm_u8 -ac 1", p);
    else if (name == "colors.avi")
      ffmpeg(colorsInput() + " -c:v cinepak", p);
    else if (name == "colors_sound.avi")
      ffmpeg(colorsInput() + " " + sine + " -c:v cinepak -c:a pcm_s16le -shortest", p);
    else if (name == "msvideo1.avi")
      ffmpeg(colorsInput() + " -c:v msvideo1 -pix_fmt rgb555le", p);
    else if (name == "raw24.avi")
      ffmpeg(colorsInput() + " -c:v rawvideo -pix_fmt bgr24", p);
    else if (name == "pal8.avi")
      ffmpeg(colorsInput() + " -c:v rawvideo -pix_fmt pal8", p);
    else if (name == "rle8.avi") {
      // The frames of colorsInput() in the run-length format, written by our own writer.
      std::vector<RgbColour> frames(5, RgbColour{255, 0, 0});
      frames.resize(10, RgbColour{0, 0, 255});
      std::ofstream(p, std::ios::binary) << writeRle8Avi(64, 48, 10, frames);
    } else if (name == "empty.avi")
      ffmpeg("-f lavfi -i color=c=red:s=64x48:r=10:d=1 -frames:v 0 -c:v rawvideo", p);
    else if (name == "big.avi")
      ffmpeg("-f lavfi -i testsrc=s=320x240:r=15:d=10 -c:v cinepak", p);
    else if (name == "big_sound.avi")
      ffmpeg(
          "-f lavfi -i testsrc=s=320x240:r=15:d=10 -f lavfi -i "
          "sine=frequency=440:duration=10:sample_rate=22050 -c:v cinepak -c:a pcm_s16le",
          p);
    else if (name == "anim.flc") {
      // Three green frames, then three yellow ones, 32 x 24 at 100 ms a frame.
      std::vector<FlicPicture> pictures;
      for (int i = 0; i < 6; ++i)
        pictures.push_back(i < 3 ? flatFlicPicture(32, 24, 0, 255, 0)
                                 : flatFlicPicture(32, 24, 255, 255, 0));
      std::ofstream(p, std::ios::binary) << writeFlc(32, 24, 100, pictures);
    } else if (name == "song.mid") {
      std::ofstream(p, std::ios::binary) << simpleMidiSong();
    }
  }

  std::filesystem::path m_dir;
};

}  // namespace mobi::test
