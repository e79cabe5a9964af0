#pragma once
// The platform context of a benchmark program: one for the program's run, as the programs' main()
// makes it, made at its first use (after the application).

#include "platform/platform_context.h"

namespace mobi::bench {

inline platform::PlatformContext& context() {
  static platform::PlatformContext context;
  return context;
}

}  // namespace mobi::bench
