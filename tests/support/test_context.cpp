/*
 * A GoogleTest listener fills one shared pointer at test start and empties it at test end; tests
 * reach the object through an accessor.
 */
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <cassert>
#include <memory>

namespace mobi::test {

namespace {

std::unique_ptr<platform::PlatformContext> g_context;

class FreshContext : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    g_context = std::make_unique<platform::PlatformContext>();
  }
  void OnTestEnd(const ::testing::TestInfo&) override { g_context.reset(); }
};

}  // namespace

// The reference dangles once the test ends, so don't keep it in a static.
platform::PlatformContext& context() {
  assert(g_context && "no test case is running");
  return *g_context;
}

// GoogleTest owns and deletes the appended listener; register it before RUN_ALL_TESTS.
void giveEachTestItsContext() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshContext);
}

}  // namespace mobi::test
