/*
 * Forwards file operations to the system calls behind an object that the copier and the runners
 * receive by reference. Most wrappers add nothing, so callers see the raw result and read errno
 * themselves right after a failure.
 */
#include "fileops/FileIo.h"

#include "listing/FileServices.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

ssize_t FileIo::copyRange(int in, off_t* inOffset, int out, off_t* outOffset, size_t length) {
    return ::copy_file_range(in, inOffset, out, outOffset, length, 0);
}

ssize_t FileIo::pread(int fd, void* buffer, size_t length, off_t offset) {
    return ::pread(fd, buffer, length, offset);
}

ssize_t FileIo::pwrite(int fd, const void* buffer, size_t length, off_t offset) {
    return ::pwrite(fd, buffer, length, offset);
}

int FileIo::fsync(int fd) {
    return ::fsync(fd);
}

int FileIo::syncFileRange(int fd, off_t offset, off_t length, unsigned flags) {
    return ::sync_file_range(fd, offset, length, flags);
}

int FileIo::openAnonymous(const std::string& dir) {
    // An empty dir means the current directory. O_EXCL is left out because it would forbid giving
    // the file a name later; mode 0600 keeps it private to the owner meanwhile.
    return ::open(dir.empty() ? "." : dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

int FileIo::linkAnonymous(int fd, const std::string& path) {
    if (::linkat(fd, "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0)
        return 0;
    // Without the capability that AT_EMPTY_PATH needs, the descriptor's /proc
    // entry names the file as well.
    if (errno != ENOENT && errno != EPERM)
        return -1;
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    // The /proc entry is a symbolic link, so AT_SYMLINK_FOLLOW is needed to link the open file and
    // not the entry itself.
    return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW);
}

int FileIo::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

bool FileIo::removeFile(const std::string& path) {
    return RemoveFile(path);
}

FileIo& FileIo::system() {
    // Created on the first call and shared by everyone who uses the default argument.
    static FileIo real;
    return real;
}
