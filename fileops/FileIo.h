#pragma once

#include <sys/types.h>

#include <string>

// The system calls through which the copy routine writes and the move removes.
// Each behaves as the call it is named after: -1 (or false) with errno set on
// failure. Tests derive from it to make one step fail; everyone else uses
// system().
class FileIo {
public:
    virtual ~FileIo() = default;

    virtual ssize_t copyRange(int in, off_t* inOffset, int out, off_t* outOffset, size_t length);
    virtual ssize_t pread(int fd, void* buffer, size_t length, off_t offset);
    virtual ssize_t pwrite(int fd, const void* buffer, size_t length, off_t offset);
    virtual int fsync(int fd);
    // sync_file_range(2), with its SYNC_FILE_RANGE_* flags.
    virtual int syncFileRange(int fd, off_t offset, off_t length, unsigned flags);
    // A file without a name in dir (O_TMPFILE), and giving it the name path
    // (never replacing an entry: EEXIST when path exists).
    virtual int openAnonymous(const std::string& dir);
    virtual int linkAnonymous(int fd, const std::string& path);
    // Puts a finished temporary file in place of path, replacing what is there.
    virtual int rename(const std::string& from, const std::string& to);
    // RemoveFile of the file services.
    virtual bool removeFile(const std::string& path);

    // The real system calls.
    static FileIo& system();
};
