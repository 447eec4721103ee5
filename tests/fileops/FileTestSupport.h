#pragma once

#include "fileops/FileIo.h"
#include "support/FileContent.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

// Helpers for tests that check files on disk after an operation.
namespace filetest {

// The content of a regular file; "" for anything else, so a FIFO never blocks.
inline std::string ReadAll(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return ReadFile(path);
}

inline struct stat Stat(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st;
}

// Names in dir that a copy may have left behind.
inline std::vector<std::string> TemporaryFiles(const std::string& dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(".kolvet-", 0) == 0)
            names.push_back(name);
    }
    return names;
}

// A pseudo-random text, so a copy that misplaces a block shows.
inline std::string Pattern(std::size_t size, unsigned seed = 1) {
    std::string text(size, '\0');
    unsigned state = seed * 2654435761u + 1;
    for (char& c : text) {
        state = state * 1103515245u + 12345u;
        c = static_cast<char>(state >> 16);
    }
    return text;
}

enum class Privilege { Root, Nobody };

// Runs body in a forked child, as root or as "nobody", and returns its exit
// code (or -1 when it did not exit normally). The child never returns into
// the test framework.
inline int RunInChild(const std::function<int()>& body, Privilege privilege = Privilege::Root) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (privilege == Privilege::Nobody &&
            (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(120);
        ::_exit(body());
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// A small tmpfs of its own, for running out of space. ok() is false where
// mounting is refused; the caller then skips.
class SmallTmpfs {
public:
    explicit SmallTmpfs(const char* size = "size=1m") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kolvet-fs-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            return;
        path_ = pattern;
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, size) == 0;
    }
    ~SmallTmpfs() {
        if (mounted_)
            ::umount2(path_.c_str(), MNT_DETACH);
        if (!path_.empty())
            ::rmdir(path_.c_str());
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    bool ok() const { return mounted_; }
    std::string dir() const { return path_ + "/"; }

private:
    std::string path_;
    bool mounted_ = false;
};

// One step of the copy or the move fails with a set error; the rest work.
// NoAnonymous and NoLink take away files without a name, or naming them.
enum class FaultStep {
    None,
    CopyRange,
    Read,
    Write,
    Fsync,
    SyncRange,
    Rename,
    Remove,
    NoAnonymous,
    NoLink
};

class FaultyIo : public FileIo {
public:
    FaultyIo(FaultStep step, int errnum, long long afterBytes = 0)
        : step_(step), errnum_(errnum), afterBytes_(afterBytes) {}

    ssize_t copyRange(int in, off_t* inOffset, int out, off_t* outOffset, size_t length) override {
        if (step_ == FaultStep::CopyRange)
            return fail();
        // The write faults must hit the read/write path, so the range path declines.
        if (step_ == FaultStep::Read || step_ == FaultStep::Write) {
            errno = EXDEV;
            return -1;
        }
        return FileIo::copyRange(in, inOffset, out, outOffset, length);
    }
    ssize_t pread(int fd, void* buffer, size_t length, off_t offset) override {
        if (step_ == FaultStep::Read && offset >= afterBytes_)
            return fail();
        return FileIo::pread(fd, buffer, length, offset);
    }
    ssize_t pwrite(int fd, const void* buffer, size_t length, off_t offset) override {
        if (step_ == FaultStep::Write && offset >= afterBytes_)
            return fail();
        return FileIo::pwrite(fd, buffer, length, offset);
    }
    int fsync(int fd) override { return step_ == FaultStep::Fsync ? fail() : FileIo::fsync(fd); }
    int syncFileRange(int fd, off_t offset, off_t length, unsigned flags) override {
        if (step_ == FaultStep::SyncRange && offset >= afterBytes_)
            return fail();
        return FileIo::syncFileRange(fd, offset, length, flags);
    }
    int openAnonymous(const std::string& dir) override {
        if (namedOnly_) {
            errno = EOPNOTSUPP;
            return -1;
        }
        return step_ == FaultStep::NoAnonymous ? fail() : FileIo::openAnonymous(dir);
    }
    int linkAnonymous(int fd, const std::string& path) override {
        return step_ == FaultStep::NoLink ? fail() : FileIo::linkAnonymous(fd, path);
    }
    int rename(const std::string& from, const std::string& to) override {
        return step_ == FaultStep::Rename ? fail() : FileIo::rename(from, to);
    }
    bool removeFile(const std::string& path) override {
        if (step_ == FaultStep::Remove) {
            errno = errnum_;
            return false;
        }
        return FileIo::removeFile(path);
    }

    // Besides the fault, a file system without files that have no name.
    void setNamedOnly() { namedOnly_ = true; }

private:
    int fail() const {
        errno = errnum_;
        return -1;
    }

    FaultStep step_;
    int errnum_;
    long long afterBytes_;
    bool namedOnly_ = false;
};

} // namespace filetest
