// Speed is only ever stated against a baseline from the same run.
#pragma once

#include <chrono>
#include <functional>

#include <benchmark/benchmark.h>

namespace Vor_Bench {

struct Comparison {
    std::function<void()> subject;
    std::function<void()> baseline;
    double limit;                          // the ratio that the subject should stay under
    std::function<void()> prepare = [] {}; // before each of the two, and not timed
    // How many times the baseline's work the subject does, for a baseline that does less of the same work:
    // the ratio is then one of the time for each unit of work.
    double baseline_scale = 1;
};

// Runs the two in turn. The time reported is the subject's.
inline void compare(benchmark::State& run, const Comparison& comparison) {
    const auto seconds_of = [&](const std::function<void()>& work) {
        comparison.prepare();
        const auto began = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };

    double subject_total = 0;
    double baseline_total = 0;
    for ([[maybe_unused]] const auto iteration : run) {
        baseline_total += seconds_of(comparison.baseline);
        const double seconds = seconds_of(comparison.subject);
        subject_total += seconds;
        run.SetIterationTime(seconds);
    }
    run.counters["ratio"] = subject_total / (baseline_total * comparison.baseline_scale);
    run.counters["limit"] = comparison.limit;
}

} // namespace Vor_Bench

#define COMPARISON(function) BENCHMARK(function)->UseManualTime()->Unit(benchmark::kMillisecond)
