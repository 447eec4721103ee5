#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

// One run of a child process: its wall time, peak memory and exit code (-1
// when it did not exit on its own).
struct ChildRun {
    double seconds = 0;
    long peakKiB = 0;
    int exitCode = -1;
};

// Where a child's standard output goes.
enum class ChildOutput { Inherited, Discarded };

// Runs args[0] (looked up on PATH) with args and waits for it.
ChildRun RunChild(const std::vector<std::string>& args,
                  ChildOutput output = ChildOutput::Inherited);

// Runs the child once per iteration of state, timing each run by hand, and sets
// the counters peak_MiB and exit; returns the mean seconds of a run.
double MeasureChildRuns(benchmark::State& state, const std::vector<std::string>& args,
                        ChildOutput output = ChildOutput::Inherited);
