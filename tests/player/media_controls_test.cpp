// The media control set: its button faces, the slider as a scroll bar control, and the input
// file's `slider` action reaching it.

#include <gtest/gtest.h>

#include "platform/automation.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/picture_handles.h"
#include "player/controls_test_windows.h"
#include "player/media_controls.h"
#include "player/media_controls_pictures.h"
#include "support/test_context.h"

using namespace mobi;

// Only the run, pause and stop slots of the table carry handles; in each other slot `normal` must
// be 0, which is how an unused pair is told apart. Three pairs of a normal and a selected face
// make the six pictures.
TEST(MediaControls, SixButtonPicturesInTheirPairs) {
  const auto& pairs = player::buttonPictures();
  for (int i = 0; i < player::kPicturePairs; ++i) {
    bool used = i == player::kRunPair || i == player::kPausePair || i == player::kStopPair;
    const player::PicturePair& p = pairs[static_cast<size_t>(i)];
    EXPECT_EQ(p.normal != 0, used) << i;
    if (!used) continue;
    const platform::PixelImage* normal = platform::pictureForHandle(p.normal);
    const platform::PixelImage* selected = platform::pictureForHandle(p.selected);
    ASSERT_TRUE(normal && selected) << i;
    EXPECT_EQ(normal->size(), (platform::Size{24, 22}));
    EXPECT_FALSE(normal->samePixels(*selected)) << "the held face differs";
  }
  // The handles lie above every handle a run's picture table gives out.
  EXPECT_GT(pairs[player::kRunPair].normal, 65535);
  // A picture can also be fetched by its resource name; an unknown name gives a null image.
  EXPECT_TRUE(player::buttonResource("_PAUSSEL").size() == (platform::Size{24, 22}));
  EXPECT_TRUE(player::buttonResource("_ANDERS").isNull());
  EXPECT_EQ(&player::buttonPictures(), &pairs) << "made once";
}

TEST(MediaControls, SliderTellsWhatTheUserDidAndKeepsItsThumbForTheProgram) {
  test::ControlTestWindows windows;
  player::createMediaControls(mobi::test::context().trace(), 30, 10, 100, 200);
  ASSERT_TRUE(platform::controlExists(30, player::kPositionSlider));
  // A button's text holds its two picture handles as decimal numbers, here the first two above
  // 65535.
  EXPECT_EQ(platform::controlText(30, player::kPlayButton), "65536,65537");
  // The range 1 to 31 leaves 12 well inside it and puts the 99 used below past its upper end.
  platform::setControlRange(30, player::kPositionSlider, 1, 31);
  platform::setControlPosition(30, player::kPositionSlider, 12);
  EXPECT_EQ(platform::controlPosition(30, player::kPositionSlider), 12);

  auto& automation = mobi::test::context().automation();
  std::string error;
  ASSERT_TRUE(
      automation.parse("slider 9994 page+\nslider 9994 line-\nslider 9994 thumb=99\n", error));
  automation.setActive(true);
  auto& queue = mobi::test::context().events();
  // Events left from earlier work would be polled ahead of the slider's, so the queue is emptied
  // first.
  queue.discardAll();
  struct Want {
    platform::ScrollAction action;
    int thumb;
  };
  // Page and line actions carry no position, so their thumb is 0; the requested 99 is cut to 31,
  // the end of the range set above.
  for (Want w : {Want{platform::ScrollAction::PageDown, 0}, Want{platform::ScrollAction::LineUp, 0},
                 Want{platform::ScrollAction::Thumb, 31}}) {
    // One delivery handles one input line, and its event is polled before the next, so the events
    // match the order of the wants.
    automation.deliverNext();
    std::optional<platform::Event> e = queue.poll();
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, platform::EventKind::Scroll);
    EXPECT_TRUE(e->fromControl);
    EXPECT_EQ(e->controlId, player::kPositionSlider);
    EXPECT_EQ(e->window, 30);
    EXPECT_EQ(e->scroll, w.action);
    EXPECT_EQ(e->thumb, w.thumb) << "a thumb beyond the range stops at its end";
    // Arrows and pages leave the thumb to the program.
    if (w.action != platform::ScrollAction::Thumb) {
      EXPECT_EQ(platform::controlPosition(30, player::kPositionSlider), 12);
    }
  }
  // The automation belongs to the test context, not to this test, so it is switched off again.
  automation.setActive(false);
  player::destroyMediaControls(mobi::test::context().trace(), 30);
  EXPECT_EQ(platform::controlCount(30), 0);
}
