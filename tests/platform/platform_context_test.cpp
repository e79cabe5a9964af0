/*
 * Checks that the shared test context hands back the same table object for a type on later calls,
 * and that DOS path lookups follow the drive table it owns.
 */
#include "platform/platform_context.h"

#include <gtest/gtest.h>

#include "common/dospath.h"
#include "support/test_context.h"

namespace {

struct FirstTable {
  int value = 0;
};
// Same layout as FirstTable, so the type alone must keep the two tables apart.
struct SecondTable {
  int value = 0;
};

TEST(PlatformContext, EachTableTypeHasOneTableOfItsOwn) {
  auto& context = mobi::test::context();
  FirstTable& first = context.table<FirstTable>();
  first.value = 7;
  EXPECT_EQ(&context.table<FirstTable>(), &first);
  EXPECT_EQ(context.table<FirstTable>().value, 7);
  EXPECT_NE(static_cast<void*>(&context.table<SecondTable>()), static_cast<void*>(&first));
  EXPECT_EQ(context.table<SecondTable>().value, 0);
}

TEST(PlatformContext, EveryFileAccessResolvesThroughTheRunsDriveTable) {
  auto& context = mobi::test::context();
  EXPECT_EQ(&mobi::DriveTable::inUse(), &context.drives());
  EXPECT_FALSE(mobi::dosfs::directoryExists("Q:\\"));
  context.drives().map('Q', "/tmp");
  EXPECT_TRUE(mobi::dosfs::directoryExists("Q:\\"));
}

}  // namespace
