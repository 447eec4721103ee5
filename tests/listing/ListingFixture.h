#pragma once

#include "listing/DirectoryList.h"
#include "support/TestDir.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

// Entries that TestDir does not make: FIFOs, sockets, links and sparse files.
namespace fixture {

inline void fifo(const TestDir& dir, const std::string& name) {
    if (::mkfifo(dir.file(name).c_str(), 0644) != 0)
        throw std::runtime_error("mkfifo failed");
}

inline void socket(const TestDir& dir, const std::string& name) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = dir.file(name);
    if (path.size() >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long");
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::close(fd);
    if (bound != 0)
        throw std::runtime_error("bind failed");
}

inline void symlink(const TestDir& dir, const std::string& target, const std::string& name) {
    if (::symlink(target.c_str(), dir.file(name).c_str()) != 0)
        throw std::runtime_error("symlink failed");
}

// A file of the given size that takes no space.
inline void sparse(const TestDir& dir, const std::string& name, off_t size, std::time_t mtime) {
    const int fd = ::open(dir.file(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::ftruncate(fd, size) != 0)
        throw std::runtime_error("ftruncate failed");
    ::close(fd);
    dir.setTime(name, mtime);
}

// Sets TZ for one test and puts the old value back afterwards.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ"))
            old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    std::optional<std::string> old_;
};

// Runs body in a child process that has dropped root for "nobody"; returns
// the child's exit code (the body's result), or -1 when it did not exit.
inline int asNobody(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(100);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The real names of a list's entries, in list order.
inline std::vector<std::string> names(const DirectoryList& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i)
        out.push_back(list.at(i).name);
    return out;
}

} // namespace fixture
