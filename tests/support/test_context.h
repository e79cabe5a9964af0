#pragma once
// The platform context of the test case that runs: every case gets a fresh one, made before its
// fixture and dropped after it, so that nothing one case leaves in the queue, the input or the
// trace reaches the next.

#include "platform/platform_context.h"

namespace mobi::test {

platform::PlatformContext& context();

// Makes the fresh context of each case; the main() of the test binaries calls it once.
void giveEachTestItsContext();

}  // namespace mobi::test
