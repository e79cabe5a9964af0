// The colour and font choosers as an automated run answers them.

#include <gtest/gtest.h>

#include "platform/automation.h"
#include "platform/choosers.h"
#include "support/test_context.h"

using namespace mobi::platform;

namespace {

// Only loads the input and switches automation on; the chooser called next uses it up. ASSERT_TRUE
// returns from this helper alone, so the calling test goes on even after a failed parse.
void play(const char* input) {
  std::string error;
  ASSERT_TRUE(mobi::test::context().automation().parse(input, error)) << error;
  mobi::test::context().automation().setActive(true);
}

}  // namespace

TEST(Choosers, ColourTakesTheAnswerAndKeepsTheGivenColourWhenCancelled) {
  // The given colour 4210752 is 0x404040, far from the answer 255, so a result shows at once
  // whether the answer or the given colour came back.
  struct Case {
    const char* input;
    uint32_t want;
  } cases[] = {{"colour 255\n", 255},
               {"colour cancel\n", 4210752},
               {"", 4210752},
               {"key escape\n", 4210752}};
  for (const Case& c : cases) {
    play(c.input);
    EXPECT_EQ(chooseColour(4210752), c.want) << c.input;
    mobi::test::context().automation().setActive(false);
  }
}

TEST(Choosers, FontTakesTheAnswerWithItsColour) {
  // Two answers for two chooseFont calls: the first fills the font, the second is a cancel and
  // must leave that new font standing, not bring back Arial.
  play("font \"Courier New,-20,0,700,1,0\" 255\nfont cancel\n");
  ChosenFont font = fontFromDescription("Arial,-17,0,400,0,0", 0);
  ASSERT_TRUE(chooseFont(font));
  EXPECT_EQ(fontDescription(font), "Courier New,-20,0,700,1,0");
  EXPECT_EQ(font.colour, 255u);
  EXPECT_FALSE(chooseFont(font));
  EXPECT_EQ(fontDescription(font), "Courier New,-20,0,700,1,0");
  mobi::test::context().automation().setActive(false);
  // Garbage numbers read as 0, as a font text's do.
  EXPECT_EQ(fontDescription(fontFromDescription("Arial,x,,400", 0)), "Arial,0,0,400,0,0");
}
