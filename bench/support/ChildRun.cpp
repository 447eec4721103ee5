/*
 * Forks, runs a program through execvp, collects its status and resource use with wait4, and
 * repeats this per benchmark iteration, handing each wall time over as manual time, so the
 * benchmark needs UseManualTime.
 */
#include "support/ChildRun.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

ChildRun RunChild(const std::vector<std::string>& args, ChildOutput output) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        if (output == ChildOutput::Discarded)
            ::dup2(::open("/dev/null", O_WRONLY), 1);
        std::vector<char*> argv;
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        // execvp finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    ::wait4(child, &status, 0, &usage);
    ChildRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Linux reports this in KiB; for a shell it is the largest single process among it and those
    // it waited for, not their sum.
    run.peakKiB = usage.ru_maxrss;
    // A program that cannot be started gives 127 from the _exit above; death by a signal gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

double MeasureChildRuns(benchmark::State& state, const std::vector<std::string>& args,
                        ChildOutput output) {
    double total = 0;
    long peak = 0;
    int exitCode = 0;
    for (auto _ : state) {
        const ChildRun run = RunChild(args, output);
        state.SetIterationTime(run.seconds);
        total += run.seconds;
        peak = std::max(peak, run.peakKiB);
        exitCode = run.exitCode;
    }
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
    state.counters["exit"] = exitCode;
    return total / static_cast<double>(state.iterations());
}
