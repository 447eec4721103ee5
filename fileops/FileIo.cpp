#include "fileops/FileIo.h"

#include "listing/FileServices.h"

#include <cstdio>
#include <unistd.h>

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

int FileIo::rename(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str());
}

bool FileIo::removeFile(const std::string& path) {
    return RemoveFile(path);
}

FileIo& FileIo::system() {
    static FileIo real;
    return real;
}
