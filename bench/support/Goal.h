#pragma once

// A benchmark that stands for one row of the performance table reports its figure and goal
// as counters; tools/bench_table.py gathers every such row of every benchmark program into
// the table `make bench` prints. Lower is better for every figure.
#include <benchmark/benchmark.h>

#include <string>

namespace bench {

inline void reportGoal(benchmark::State& state, const std::string& figure, const std::string& unit, double value,
                       double goal) {
  state.counters["figure"] = value;
  state.counters["goal"] = goal;
  state.SetLabel(figure + " [" + unit + "]");
}

}  // namespace bench
