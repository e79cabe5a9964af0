#pragma once
// The live context, for the platform's own leaves that Qt calls back (event filters, paint events,
// message boxes reached from deep inside a command) and that nothing above hands a context yet.
// Only platform code includes this header; everything above is handed its context.

#include <string_view>

#include "platform/platform_context.h"

namespace mobi::platform {

namespace detail {
// The one context alive; asserts that there is one.
PlatformContext& liveContext();
// Whether one is: a widget the run left behind may go only after its context.
bool contextAlive();
}  // namespace detail

// A line of the live context's trace.
inline void trace(std::string_view text) { detail::liveContext().trace().line(text); }
// Whether the live context writes a trace: a line that costs something to build (quoted texts)
// is built only then, since most runs write none.
inline bool tracing() { return detail::liveContext().trace().active(); }

}  // namespace mobi::platform
