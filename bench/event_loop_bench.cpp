// The waits on real time: processor use while WAIT() and the timed wait wait for the user, how
// late a timed wait ends, and how long MOUSEMOVE(100,100) from 0, 0 takes.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>

#include "bench_context.h"

#include "platform/application.h"
#include "platform/clock.h"
#include "platform/controls_pointer.h"
#include "platform/events.h"
#include "player/interpreter.h"

namespace {

using mobi::platform::Clock;
using mobi::platform::EventQueue;

// User plus system time of the whole process, its threads included, so the difference of two calls
// is the processor time spent between them, wherever it was spent.
double cpuSeconds() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return r.ru_utime.tv_sec + r.ru_utime.tv_usec / 1e6 + r.ru_stime.tv_sec +
         r.ru_stime.tv_usec / 1e6;
}

// The steady clock has no agreed zero, so only differences between two calls mean anything; a
// change of the system time does not disturb them.
double wallSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// WAIT() for two seconds, ended by the time limit as an automated run would end it.
void BM_WaitForUserProcessorUse(benchmark::State& state) {
  mobi::player::Interpreter in{mobi::bench::context()};
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    // One interpreter serves both rounds, so a flag set in the first must not carry over into the
    // second.
    in.state().quitConfirmed = false;
    // The limit is a point on the context's clock, not a length, so each round sets it anew, 2000
    // ms ahead.
    mobi::bench::context().events().setTimeLimit(mobi::bench::context().clock().nowMs() + 2000);
    double c0 = cpuSeconds(), w0 = wallSeconds();
    in.dispatch("WAIT()");
    cpu += cpuSeconds() - c0;
    wall += wallSeconds() - w0;
  }
  // The limit sits in the context that the later benchmarks share; left in place it would reach
  // into their waits.
  mobi::bench::context().events().setTimeLimit(std::nullopt);
  // Sums are divided, not single rounds averaged: 0.02 s of processor time over two rounds of 2 s
  // gives 0.5.
  state.counters["cpu_percent"] = 100.0 * cpu / wall;
}
BENCHMARK(BM_WaitForUserProcessorUse)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_TimedWaitProcessorUse(benchmark::State& state) {
  mobi::player::Interpreter in{mobi::bench::context()};
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    double c0 = cpuSeconds(), w0 = wallSeconds();
    in.dispatch("WAIT_TIME(2)");
    cpu += cpuSeconds() - c0;
    wall += wallSeconds() - w0;
  }
  state.counters["cpu_percent"] = 100.0 * cpu / wall;
}
BENCHMARK(BM_TimedWaitProcessorUse)->Iterations(2)->Unit(benchmark::kMillisecond);

// How much later than asked a timed wait of 100 ms returns.
void BM_TimedWaitLateness(benchmark::State& state) {
  mobi::player::Interpreter in{mobi::bench::context()};
  double worst = 0, sum = 0;
  int n = 0;
  for (auto _ : state) {
    double w0 = wallSeconds();
    in.dispatch("WAIT_TIME(0.1)");
    // A wait of 100.4 ms is 0.4 late. An early return counts as negative in the mean, while the
    // worst value starts at 0 and never drops below it.
    double late = (wallSeconds() - w0) * 1000.0 - 100.0;
    worst = std::max(worst, late);
    sum += late;
    ++n;
  }
  state.counters["late_ms_mean"] = sum / n;
  state.counters["late_ms_worst"] = worst;
}
BENCHMARK(BM_TimedWaitLateness)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_MouseMoveHundredByHundred(benchmark::State& state) {
  mobi::player::Interpreter in{mobi::bench::context()};
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    // The move leaves the pointer elsewhere, so each round puts it back; this stays outside both
    // readings.
    mobi::platform::setPointerPosition(30, {0, 0});
    double c0 = cpuSeconds(), w0 = wallSeconds();
    in.dispatch("MOUSEMOVE(100,100)");
    cpu += cpuSeconds() - c0;
    wall += wallSeconds() - w0;
    // Events still queued after the move are dropped once the readings are taken, so the next
    // round starts with an empty queue.
    mobi::bench::context().events().discardAll();
  }
  state.counters["seconds"] = wall / state.iterations();
  state.counters["cpu_percent"] = 100.0 * cpu / wall;
}
BENCHMARK(BM_MouseMoveHundredByHundred)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Set before the application is made, because Qt chooses its platform then; a value from the
  // caller wins.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  mobi::platform::Application app(argc, argv, "event_loop_bench");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
