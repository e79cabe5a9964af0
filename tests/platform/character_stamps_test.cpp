#include "platform/character_stamps.h"

#include <gtest/gtest.h>

#include <string>

using namespace mobi::platform;

namespace {

// A background of many colours, so that a pixel the stamp leaves alone and one textOut leaves
// alone look the same only when both really are.
PixelImage patterned(int width, int height) {
  PixelImage image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixel(x, y, static_cast<Colour>((x * 37 + y * 101) * 2654435761u) & 0xFFFFFF);
  return image;
}

struct Case {
  const char* name;
  FontDescription font;
  bool withClip;
};

// Every character of several fonts, some clipped, some drawn from an origin: the stamp must give
// the very pixels textOut gives with the transparent background.
TEST(CharacterStamps, DrawEveryCharacterAsTextOutDoes) {
  const Case cases[] = {
      {"Arial -17", {"Arial", -17, 0, 400, false, false, false}, false},
      {"bold italic underlined, clipped", {"Arial", -24, 0, 700, true, true, false}, true},
      {"Times struck out", {"Times New Roman", 30, 0, 400, false, false, true}, false},
      {"Courier narrow, clipped", {"Courier New", -13, 5, 400, true, false, false}, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PixelImage expected = patterned(90, 70), actual = expected;
    Canvas a(expected), b(actual);
    for (Canvas* c : {&a, &b}) {
      c->setFont(Font::create(k.font));
      c->setForeground(0x3366CC);
      c->setTextBackground(TextBackground::Transparent);
      c->setOrigin(-3, 4);
      if (k.withClip) c->setClip({20, 15, 50, 40});
    }
    CharacterStamps stamps;
    for (int ch = 1; ch < 256; ++ch) {
      const char c = static_cast<char>(ch);
      // Each character over the one before, at places that move, so overhangs land on ink too.
      const int x = (ch * 7) % 40, y = (ch * 3) % 25;
      a.textOut(x, y, std::string(1, c));
      stamps.draw(b, x, y, c);
      ASSERT_TRUE(expected.samePixels(actual)) << "character " << ch;
    }
  }
}

// A canvas whose font changed in between (a repaint replayed the sheet) and one with the opaque
// background are drawn right too.
TEST(CharacterStamps, FollowTheCanvasFontAndBackground) {
  PixelImage expected = patterned(60, 40), actual = expected;
  Canvas a(expected), b(actual);
  CharacterStamps stamps;
  int step = 0;
  for (int height : {-12, -20}) {
    for (TextBackground background : {TextBackground::Transparent, TextBackground::Opaque}) {
      for (Canvas* c : {&a, &b}) {
        c->setFont(Font::create({"Arial", height, 0, 400, false, false, false}));
        c->setTextBackground(background);
        c->setForeground(0x00AA00 + static_cast<Colour>(step));
      }
      for (char c : std::string("Wy@")) {
        a.textOut(step % 30, 5, std::string(1, c));
        stamps.draw(b, step % 30, 5, c);
        ++step;
      }
      ASSERT_TRUE(expected.samePixels(actual)) << "height " << height;
    }
  }
}

}  // namespace
