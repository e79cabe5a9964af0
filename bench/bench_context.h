#pragma once
// The platform context of a benchmark program: one for the program's run, as the programs' main()
// makes it, made at its first use (after the application). Never destroyed: its windows would go
// after the application that shows them.

#include "platform/platform_context.h"

namespace mobi::bench {

inline platform::PlatformContext& context() {
  static auto* context = new platform::PlatformContext;
  return *context;
}

}  // namespace mobi::bench
