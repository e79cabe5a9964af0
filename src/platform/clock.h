#pragma once
// The tick clock. It runs on real time, or on virtual time for automated runs: then it only moves
// when the program waits, and a wait that nothing ends returns at once with its full time passed.

#include <cstdint>

namespace mobi::platform {

class Clock {
 public:
  Clock();

  // Milliseconds since the clock started (the old tick count, also 32 bits wide).
  uint32_t tickCount() const { return static_cast<uint32_t>(nowMs()); }
  int64_t nowMs() const;

  bool isVirtual() const { return m_virtual; }
  // Switching to virtual time keeps the current reading.
  void setVirtual(bool on);

  // Virtual time: moves the clock forward (never back). Real time: does nothing.
  void advanceTo(int64_t ms);
  void advanceBy(int64_t ms) { advanceTo(nowMs() + ms); }

 private:
  bool m_virtual = false;
  int64_t m_virtualNow = 0;
  int64_t m_realStart = 0;
};

}  // namespace mobi::platform
