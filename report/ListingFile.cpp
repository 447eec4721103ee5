#include "report/ListingFile.h"

#include "listing/PathText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr int RowsPerChunk = 8192;
constexpr unsigned MaxChunks = 8;

void appendLine(std::string& out, std::string_view source, std::string_view target) {
    out.append(source);
    out.push_back('\t');
    out.append(target);
    out.append(LineEnd);
}

// The errno of the call that just failed; a failure that left none is an
// input/output error, so a failure is never reported as success.
SystemError failure(const std::string& path) {
    return {errno != 0 ? errno : EIO, path};
}

void appendRows(std::string& out, const ListingLayout& layout, int begin, int end) {
    const auto rowBytes = static_cast<std::size_t>(2 * layout.lineWidth() + 3);
    out.reserve(out.size() + rowBytes * static_cast<std::size_t>(end - begin));
    for (int i = begin; i < end; ++i) {
        const ListingRow row = layout.row(i);
        appendLine(out, row.source, row.target);
    }
}

unsigned chunkCount(int rows) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp(static_cast<unsigned>(rows / RowsPerChunk), 1u, std::min(cores, MaxChunks));
}

// The name a listing file replaces: a symbolic link's target, so that the
// link stays a link. A path that names nothing yet is taken as it is.
std::string finalPath(const std::string& path) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return path;
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// An existing file keeps its permission bits; a new one gets what the umask allows.
mode_t modeFor(const std::string& path) {
    if (struct stat info{}; ::stat(path.c_str(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// A hidden file beside the final one, which the bytes go to first; removed
// unless it was renamed into place. Works on the path's bytes, whatever they
// are.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& dir) : path_(dir + ".kolvet-listing-XXXXXX") {}
    ~TemporaryFile() {
        if (fd_ >= 0)
            ::close(fd_);
        if (created_ && !renamed_)
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool open() {
        fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
        created_ = fd_ >= 0;
        return created_;
    }
    int fd() const { return fd_; }
    bool close() {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0;
    }
    bool renameTo(const std::string& final) {
        renamed_ = ::rename(path_.c_str(), final.c_str()) == 0;
        return renamed_;
    }

private:
    std::string path_;
    int fd_ = -1;
    bool created_ = false;
    bool renamed_ = false;
};

} // namespace

std::string ListingFileBytes(const ListingLayout& layout) {
    std::string out;
    const ListingHeader header = layout.header();
    appendLine(out, header.source, header.target);
    out.append(LineEnd);
    // A large comparison formats its rows in chunks on worker threads, joined
    // before the bytes are put together in row order.
    const int rows = layout.rowCount();
    const unsigned chunks = chunkCount(rows);
    std::vector<std::string> parts(chunks);
    std::vector<std::exception_ptr> failures(chunks);
    const auto chunkStart = [&](unsigned c) {
        return static_cast<int>(rows * std::int64_t{c} / chunks);
    };
    {
        std::vector<std::jthread> workers;
        for (unsigned c = 1; c < chunks; ++c)
            workers.emplace_back([&, c] {
                try {
                    appendRows(parts[c], layout, chunkStart(c), chunkStart(c + 1));
                } catch (...) {
                    failures[c] = std::current_exception();
                }
            });
        appendRows(out, layout, 0, chunkStart(1));
    }
    for (unsigned c = 1; c < chunks; ++c) {
        if (failures[c])
            std::rethrow_exception(failures[c]);
        out.append(parts[c]);
    }
    return out;
}

SystemError WriteFileAtomically(const std::string& path, std::string_view bytes) {
    if (struct stat info{}; ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return {EISDIR, path};
    const std::string final = finalPath(path);
    TemporaryFile temp(DirectoryPart(final));
    errno = 0;
    if (!temp.open() || !writeAll(temp.fd(), bytes) || ::fchmod(temp.fd(), modeFor(final)) != 0 ||
        ::fsync(temp.fd()) != 0 || !temp.close() || !temp.renameTo(final))
        return failure(path);
    return {};
}

SystemError WriteListingFile(const std::string& path, const ListingLayout& layout) {
    return WriteFileAtomically(path, ListingFileBytes(layout));
}
