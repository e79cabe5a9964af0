// Timed waits on the real clock, as an animation makes them between its steps.
#include <gtest/gtest.h>

#include <QTimer>
#include <optional>

#include "platform/events.h"
#include "support/test_context.h"

namespace {

using mobi::platform::Event;
using mobi::platform::EventKind;

// What the user does reaches the queue only when the window system is served: a timer of the
// window system stands for it here.
void postThroughTheWindowSystem(mobi::platform::EventQueue& events) {
  QTimer::singleShot(0, [&events] {
    Event e;
    e.kind = EventKind::KeyDown;
    events.post(e);
  });
}

TEST(EventWait, StepsOfTwentyMillisecondsTakeTheUsersInputAtMostAStepLater) {
  auto& context = mobi::test::context();
  context.clock().setVirtual(false);
  auto& events = context.events();
  auto step = [&] { return events.wait(context.clock().nowMs() + 20); };
  // The steps are under way, each serving the window system or leaving it to the next.
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(step());
  for (int round = 0; round < 3; ++round) {
    postThroughTheWindowSystem(events);
    std::optional<Event> taken = step();
    if (!taken) taken = step();
    ASSERT_TRUE(taken) << "round " << round;
    EXPECT_EQ(taken->kind, EventKind::KeyDown);
    EXPECT_FALSE(step());
  }
}

TEST(EventWait, ALongerWaitTakesTheInputAtOnce) {
  auto& context = mobi::test::context();
  context.clock().setVirtual(false);
  auto& events = context.events();
  EXPECT_FALSE(events.wait(context.clock().nowMs() + 20));
  postThroughTheWindowSystem(events);
  const int64_t start = context.clock().nowMs();
  std::optional<Event> taken = events.wait(start + 2000);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->kind, EventKind::KeyDown);
  // Wide: the checked build runs on a loaded machine.
  EXPECT_LT(context.clock().nowMs() - start, 1000);
}

}  // namespace
