#include "player/media_controls_pictures.h"

#include "platform/picture_handles.h"

namespace mobi::player {

namespace {

using platform::Colour;
using platform::PixelImage;
using platform::rgb;

// The handles of the run's picture table are 16-bit; these lie above them, so that no picture
// a script loads can ever hide a button face.
constexpr int kFirstHandle = 0x10000;

constexpr Colour kFace = rgb(192, 192, 192);
constexpr Colour kLight = rgb(255, 255, 255);
constexpr Colour kShadow = rgb(128, 128, 128);
constexpr Colour kFrame = rgb(0, 0, 0);

enum class Glyph { Run, Pause, Stop };

void fillBox(PixelImage& image, int x1, int y1, int x2, int y2, Colour c) {
  for (int y = y1; y < y2; ++y)
    for (int x = x1; x < x2; ++x) image.setPixel(x, y, c);
}

// A push button face: black frame, raised (light top left) or, held down, sunken with the
// symbol one pixel further right and down.
PixelImage drawButton(Glyph glyph, bool selected) {
  const int w = kButtonPictureWidth, h = kButtonPictureHeight;
  PixelImage image(w, h, kFace);
  for (int x = 0; x < w; ++x) {
    image.setPixel(x, 0, kFrame);
    image.setPixel(x, h - 1, kFrame);
  }
  for (int y = 0; y < h; ++y) {
    image.setPixel(0, y, kFrame);
    image.setPixel(w - 1, y, kFrame);
  }
  const Colour topLeft = selected ? kShadow : kLight;
  const Colour bottomRight = selected ? kLight : kShadow;
  for (int x = 1; x < w - 1; ++x) {
    image.setPixel(x, 1, topLeft);
    image.setPixel(x, h - 2, bottomRight);
  }
  for (int y = 1; y < h - 1; ++y) {
    image.setPixel(1, y, topLeft);
    image.setPixel(w - 2, y, bottomRight);
  }
  const int d = selected ? 1 : 0;
  // A held button shows its symbol lit, so that the press is plain to see.
  switch (glyph) {
    case Glyph::Run: {
      const Colour c = selected ? rgb(0, 160, 0) : rgb(0, 96, 0);
      // A triangle pointing right, 8 pixels wide and 13 high, round the middle of the face.
      for (int col = 0; col < 8; ++col) {
        int half = 6 - (col * 6) / 7;
        for (int y = 10 - half; y <= 10 + half; ++y) image.setPixel(9 + col + d, y + d, c);
      }
      break;
    }
    case Glyph::Pause: {
      const Colour c = selected ? rgb(0, 0, 224) : rgb(0, 0, 128);
      fillBox(image, 8 + d, 5 + d, 11 + d, 16 + d, c);
      fillBox(image, 13 + d, 5 + d, 16 + d, 16 + d, c);
      break;
    }
    case Glyph::Stop: {
      const Colour c = selected ? rgb(224, 0, 0) : rgb(128, 0, 0);
      fillBox(image, 7 + d, 6 + d, 16 + d, 15 + d, c);
      break;
    }
  }
  return image;
}

}  // namespace

PixelImage buttonResource(std::string_view name) {
  if (name == "_RUN") return drawButton(Glyph::Run, false);
  if (name == "_RUNSEL") return drawButton(Glyph::Run, true);
  if (name == "_PAUS") return drawButton(Glyph::Pause, false);
  if (name == "_PAUSSEL") return drawButton(Glyph::Pause, true);
  if (name == "_STOP") return drawButton(Glyph::Stop, false);
  if (name == "_STOPSEL") return drawButton(Glyph::Stop, true);
  return {};
}

namespace {

struct ButtonPicture {
  int position;
  const char* normal;
  const char* selected;
};
constexpr ButtonPicture kButtonPictures[] = {{kRunPair, "_RUN", "_RUNSEL"},
                                             {kPausePair, "_PAUS", "_PAUSSEL"},
                                             {kStopPair, "_STOP", "_STOPSEL"}};

}  // namespace

const std::array<PicturePair, kPicturePairs>& buttonPictures() {
  // The handle numbers never change; the pictures go into the picture table of the run, which
  // each run (each context) has anew.
  static const std::array<PicturePair, kPicturePairs> table = [] {
    std::array<PicturePair, kPicturePairs> pairs{};
    int handle = kFirstHandle;
    for (const ButtonPicture& e : kButtonPictures) {
      PicturePair& pair = pairs[static_cast<size_t>(e.position)];
      pair.normal = handle++;
      pair.selected = handle++;
    }
    return pairs;
  }();
  for (const ButtonPicture& e : kButtonPictures) {
    const PicturePair& pair = table[static_cast<size_t>(e.position)];
    if (platform::pictureForHandle(pair.normal)) continue;
    platform::registerPictureHandle(pair.normal, buttonResource(e.normal));
    platform::registerPictureHandle(pair.selected, buttonResource(e.selected));
  }
  return table;
}

}  // namespace mobi::player
