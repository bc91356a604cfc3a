// progress: how far the run's long work has come, for a display that a front door may show on
// a terminal while it waits (kit/progress_display.h). The work only stores counts: one relaxed
// atomic store or add per unit of work that costs far more than the store (a block of the file,
// a group of the preservation test, a component's normal form), and nothing ever waits on the
// display. A program that shows no display pays those stores and nothing else.
// The state is one per process: a run does one piece of work at a time, and the display reads
// it from its own thread. Counts read while a stage changes may belong to either stage for one
// drawing; the next drawing is right.
// Tested by tests/progress_display_test.cpp.
#ifndef DEKOMPVIZ_CORE_PROGRESS_H_
#define DEKOMPVIZ_CORE_PROGRESS_H_

#include <atomic>
#include <cstdint>

namespace dekompviz::progress {

// What the run is doing. kNone: nothing worth showing (start-up, the end).
enum class Stage : std::uint8_t {
  kNone,
  kReading,        // done, total: bytes (total 0: the size is unknown, as on a pipe)
  kChase,          // the lossless-join test, no count
  kPreservation,   // done, total: groups of dependencies with one left side
  kCover,          // the minimal cover, no count
  kKeys,           // done: candidate keys found so far
  kNormalForms,    // done, total: components
  kSynthesis,      // the 3NF synthesis, no count
  kDecomposition,  // the BCNF decomposition, no count
  kChecking,       // a check of a claim, no count
  kWriting,        // done, total: dependencies written (total 0: no count)
};

struct State {
  std::atomic<Stage> stage{Stage::kNone};
  std::atomic<std::uint64_t> done{0};
  std::atomic<std::uint64_t> total{0};
};

// The process's one state: constant-initialised, so it is ready before any code runs.
inline constinit State state{};

// Called on the working thread after every change of the state, when set: for a front door
// that has no second thread to read the state from (the page's engine, whose worker is busy
// with the run), so the work tells it instead. It must be cheap, and decides itself how often
// it acts; unset, it costs a test of a pointer.
using Observer = void (*)();
inline constinit Observer observer = nullptr;

// A new stage, with nothing done of total yet.
inline void begin(Stage s, std::uint64_t total = 0) {
  state.done.store(0, std::memory_order_relaxed);
  state.total.store(total, std::memory_order_relaxed);
  state.stage.store(s, std::memory_order_release);
  if (observer != nullptr) observer();
}

inline void advance(std::uint64_t n = 1) {
  state.done.fetch_add(n, std::memory_order_relaxed);
  if (observer != nullptr) observer();
}

inline void end() { state.stage.store(Stage::kNone, std::memory_order_release); }

}  // namespace dekompviz::progress

#endif  // DEKOMPVIZ_CORE_PROGRESS_H_
