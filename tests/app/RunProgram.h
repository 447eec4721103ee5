#pragma once

#include "support/FileContent.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

// The outcome of one run of a program.
struct ProgramRun {
    int exitCode = -1; // -1: did not end normally
    std::string out;
    std::string err;
};

enum class RunAs { Caller, Nobody };

struct RunOptions {
    std::string workingDir; // empty: the caller's
    RunAs user = RunAs::Caller;
};

namespace run_program_detail {
// In the child: no display of any kind, a fixed locale, then the program.
[[noreturn]] inline void exec(const std::string& program, const std::vector<std::string>& args,
                              const RunOptions& options, const std::string& out,
                              const std::string& err) {
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int errFd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (outFd < 0 || errFd < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0)
        ::_exit(127);
    if (!options.workingDir.empty() && ::chdir(options.workingDir.c_str()) != 0)
        ::_exit(127);
    if (options.user == RunAs::Nobody &&
        (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
        ::_exit(127);
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("QT_QPA_PLATFORM");
    ::setenv("LC_ALL", "C.UTF-8", 1);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
}
} // namespace run_program_detail

// Runs program with args, its standard output and error caught in files under
// scratchDir, and waits for it.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                             const std::string& scratchDir, const RunOptions& options = {}) {
    const std::string out = scratchDir + "/stdout";
    const std::string err = scratchDir + "/stderr";
    const pid_t child = ::fork();
    if (child == 0)
        run_program_detail::exec(program, args, options, out, err);
    ProgramRun run;
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    ::unlink(out.c_str());
    ::unlink(err.c_str());
    return run;
}
