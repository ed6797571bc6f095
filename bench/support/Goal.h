#pragma once

// A benchmark that stands for one row of the performance table reports its figure and goal
// as counters; tools/bench_table.py gathers every such row of every benchmark program into
// the table `make bench` prints. Lower is better for every figure. A row with a floor (the
// same work done the plainest way, measured in the same run) shows it and the ratio.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace bench {

inline void reportGoal(benchmark::State& state, const std::string& figure, const std::string& unit, double value,
                       double goal, std::optional<double> floor = std::nullopt) {
  state.counters["figure"] = value;
  state.counters["goal"] = goal;
  if (floor) state.counters["floor"] = *floor;
  state.SetLabel(figure + " [" + unit + "]");
}

// A row that cannot be measured here says so in the table instead of a figure.
inline void refuse(benchmark::State& state, const std::string& figure, const std::string& why) {
  state.SetLabel(figure);
  state.SkipWithError(why.c_str());
}

}  // namespace bench
