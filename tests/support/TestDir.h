/*
 * Gives each test real files on disk in a directory of its own. The constructor creates the
 * directory, and every relative name passed in is resolved below it by file(). write() and mkdir()
 * build content there and setTime() and chmod() adjust it. The destructor first restores access to
 * subdirectories, then deletes the tree, ignoring errors because a destructor must not throw.
 */
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <stdexcept>
#include <string>

// A temporary directory for one test, removed with everything in it at the
// end. Makes real files with set contents, times and modes.
class TestDir {
public:
    TestDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kolvet-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in the string's own buffer, so the chosen name can
        // be read from pattern afterwards.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TestDir() {
        std::error_code ignored;
        // A test may have taken permissions away from a subdirectory, and remove_all could not
        // empty it then.
        makeWritable(path_);
        std::filesystem::remove_all(path_, ignored);
    }
    TestDir(const TestDir&) = delete;
    TestDir& operator=(const TestDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The directory with a trailing "/", as a side's directory part.
    std::string dir() const { return path_.string() + "/"; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

    // Writes a file and gives it the modification time (local seconds since the
    // epoch); returns its path.
    std::string write(const std::string& name, const std::string& content, std::time_t mtime = 0,
                      long nanoseconds = 0) {
        const std::string p = file(name);
        const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0)
            throw std::runtime_error("cannot create " + p);
        if (!content.empty() && ::write(fd, content.data(), content.size()) < 0) {
            ::close(fd);
            throw std::runtime_error("cannot write " + p);
        }
        ::close(fd);
        // Zero means "leave the time of writing", so the epoch itself can only be set through
        // setTime.
        if (mtime != 0)
            setTime(name, mtime, nanoseconds);
        return p;
    }

    void setTime(const std::string& name, std::time_t mtime, long nanoseconds = 0) const {
        const timespec times[2] = {{mtime, nanoseconds}, {mtime, nanoseconds}};
        // For a symbolic link this dates the link, not what it points to.
        if (::utimensat(AT_FDCWD, file(name).c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
            throw std::runtime_error("cannot set time of " + name);
    }

    std::string mkdir(const std::string& name) const {
        std::filesystem::create_directories(path_ / name);
        return file(name);
    }

    void chmod(const std::string& name, mode_t mode) const { ::chmod(file(name).c_str(), mode); }

    // A local time as seconds since the epoch.
    static std::time_t localTime(int year, int month, int day, int hour, int minute, int second) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_sec = second;
        // A negative value makes mktime work out whether daylight saving applies, so the hour
        // given is the local clock time in summer and winter alike.
        tm.tm_isdst = -1;
        return std::mktime(&tm);
    }

private:
    static void makeWritable(const std::filesystem::path& p) {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(p, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            // The iterator reports a directory before entering it, so access is added in time for
            // the descent. Links are left out because the change would land on their target,
            // possibly outside the test directory.
            if (it->is_directory(ec) && !it->is_symlink(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        }
    }

    std::filesystem::path path_;
};
