#include "fileops/FileCopier.h"

#include "listing/PathText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <random>

namespace {

// Large files go in chunks of this size, with a pulse after each.
constexpr off_t ChunkBytes = off_t{8} << 20;
constexpr std::size_t BufferBytes = std::size_t{256} << 10;

// Closes its descriptor at the end of its scope.
class Descriptor {
public:
    Descriptor() = default;
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }
    // Closes now; a late write error shows here on some file systems.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_ = -1;
};

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The errors with which copy_file_range says it cannot serve this pair of files.
bool FallsBackToReadWrite(int errnum) {
    return errnum == EXDEV || errnum == EINVAL || errnum == ENOSYS || errnum == EOPNOTSUPP;
}

// Fewer blocks than the size needs: there may be holes worth keeping.
bool MayBeSparse(const struct stat& st) {
    return static_cast<off_t>(st.st_blocks) * 512 < st.st_size;
}

int KindError(const struct stat& st) {
    return S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
}

// The errors with which sync_file_range says it did nothing at all, so the
// final fsync still sees every write error.
bool CannotWriteBack(int errnum) {
    return errnum == ENOSYS || errnum == EINVAL || errnum == EOPNOTSUPP || errnum == ESPIPE;
}

// The errors with which a file system says it has no files without a name.
bool NoAnonymousFiles(int errnum) {
    return errnum == EOPNOTSUPP || errnum == EISDIR || errnum == EINVAL;
}

// A hidden name in dir that is unlikely to exist.
std::string HiddenName(const std::string& dir) {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    static constexpr char Digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string name = dir + ".kolvet-";
    for (int i = 0; i < 10; ++i)
        name += Digits[random() % 36];
    return name;
}

} // namespace

// How the copy is written before it takes the destination's place: into a
// file without a name, which is given one only when complete (and vanishes by
// itself if anything fails, even a crash), or where the file system has no
// such files, into a hidden file that is renamed.
enum class TempKind { Anonymous, Named };

// One copy from start to end; its destructor removes an unfinished temporary file.
class FileCopier::Job {
public:
    Job(FileCopier& owner, const std::string& source, const std::string& dest, TempKind kind)
        : owner_(owner), io_(owner.io_), source_(source), dest_(dest), kind_(kind) {}
    ~Job() {
        if (!tempPath_.empty())
            ::unlink(tempPath_.c_str());
    }
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    CopyResult run(Durability durability);
    // The file without a name could not be given one: try again with a named one.
    bool retryNamed() const { return retryNamed_; }

private:
    CopyResult openSource();
    CopyResult checkDest() const;
    CopyResult createTemp();
    CopyResult copyData();
    CopyResult copyExtent(off_t start, off_t end);
    int copyChunk(off_t offset, off_t length, off_t& copied);
    int writeBack(off_t offset, off_t length);
    ssize_t bufferCopy(off_t offset, off_t length);
    CopyResult finish();
    CopyResult placeNamed();
    CopyResult placeAnonymous();
    int linkHidden(std::string& hidden);
    CopyResult syncDirectory() const;
    CopyResult destFailure(int errnum) const { return CopyResult::failure(errnum, dest_); }

    FileCopier& owner_;
    FileIo& io_;
    const std::string& source_;
    const std::string& dest_;
    struct stat sourceStat_ {};
    Descriptor in_;
    Descriptor out_;
    TempKind kind_;
    Durability durability_ = Durability::Plain;
    std::string tempPath_; // set while a named temporary file exists
    bool retryNamed_ = false;
    bool useRange_ = true;
    bool useWriteBack_ = true;
    off_t pendingOffset_ = 0; // the chunk on its way to the disk, not yet waited for
    off_t pendingLength_ = 0;
    off_t end_ = 0;     // the length the copy gets
    off_t written_ = 0; // end of the last data written
};

CopyResult FileCopier::Job::run(Durability durability) {
    durability_ = durability;
    for (auto step : {&Job::openSource, &Job::createTemp, &Job::copyData}) {
        CopyResult result = (this->*step)();
        if (!result.ok())
            return result;
    }
    return finish();
}

CopyResult FileCopier::Job::openSource() {
    // Look before opening, so a FIFO or a device is never opened.
    if (::stat(source_.c_str(), &sourceStat_) != 0)
        return CopyResult::failure(errno, source_);
    if (!S_ISREG(sourceStat_.st_mode))
        return CopyResult::failure(KindError(sourceStat_), source_);
    const int fd = ::open(source_.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return CopyResult::failure(errno, source_);
    in_.reset(fd);
    if (::fstat(fd, &sourceStat_) != 0)
        return CopyResult::failure(errno, source_);
    if (!S_ISREG(sourceStat_.st_mode))
        return CopyResult::failure(KindError(sourceStat_), source_);
    end_ = sourceStat_.st_size;
    return checkDest();
}

CopyResult FileCopier::Job::checkDest() const {
    struct stat destStat {};
    if (::stat(dest_.c_str(), &destStat) != 0) {
        // Nothing there, or a link to nothing, which the copy replaces.
        return errno == ENOENT ? CopyResult::success() : destFailure(errno);
    }
    if (SameFile(destStat, sourceStat_))
        return destFailure(EINVAL);
    if (!S_ISREG(destStat.st_mode))
        return destFailure(KindError(destStat));
    if ((destStat.st_mode & S_IWUSR) == 0)
        return destFailure(EACCES);
    return CopyResult::success();
}

CopyResult FileCopier::Job::createTemp() {
    if (kind_ == TempKind::Anonymous) {
        const int fd = io_.openAnonymous(DirectoryPart(dest_));
        if (fd >= 0) {
            out_.reset(fd);
            return CopyResult::success();
        }
        if (!NoAnonymousFiles(errno))
            return destFailure(errno);
        kind_ = TempKind::Named;
    }
    std::string name = DirectoryPart(dest_) + ".kolvet-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return destFailure(errno);
    out_.reset(fd);
    tempPath_ = std::move(name);
    return CopyResult::success();
}

CopyResult FileCopier::Job::copyData() {
    if (!MayBeSparse(sourceStat_))
        return copyExtent(0, end_);
    for (off_t offset = 0; offset < end_;) {
        const off_t data = ::lseek(in_.get(), offset, SEEK_DATA);
        if (data < 0)
            return errno == ENXIO ? CopyResult::success() : copyExtent(offset, end_);
        off_t hole = ::lseek(in_.get(), data, SEEK_HOLE);
        hole = hole < 0 ? end_ : std::min(hole, end_);
        CopyResult result = copyExtent(data, hole);
        if (!result.ok())
            return result;
        offset = hole;
    }
    return CopyResult::success();
}

CopyResult FileCopier::Job::copyExtent(off_t start, off_t end) {
    for (off_t offset = start; offset < end;) {
        const off_t length = std::min(end - offset, ChunkBytes);
        off_t copied = 0;
        if (const int errnum = copyChunk(offset, length, copied))
            return destFailure(errnum);
        if (const int errnum = writeBack(offset, copied))
            return destFailure(errnum);
        offset += copied;
        written_ = offset;
        if (copied < length) {
            // The source ended early: it was shortened while we copied.
            end_ = offset;
            break;
        }
        if (owner_.pulse_)
            owner_.pulse_();
    }
    return CopyResult::success();
}

int FileCopier::Job::copyChunk(off_t offset, off_t length, off_t& copied) {
    while (copied < length) {
        off_t in = offset + copied;
        off_t out = in;
        const auto rest = static_cast<std::size_t>(length - copied);
        const ssize_t n = useRange_ ? io_.copyRange(in_.get(), &in, out_.get(), &out, rest)
                                    : bufferCopy(offset + copied, length - copied);
        if (n < 0) {
            const int errnum = errno;
            if (errnum == EINTR)
                continue;
            if (useRange_ && FallsBackToReadWrite(errnum)) {
                useRange_ = false;
                continue;
            }
            return errnum;
        }
        if (n == 0)
            break;
        copied += n;
    }
    return 0;
}

// A copy that must reach the disk is written out chunk by chunk: this one is
// started and the one before waited for. So the final fsync has little left
// to do and the window is painted while a large file goes to a slow disk.
// An error here is the copy's: once reported, fsync would not report it again.
int FileCopier::Job::writeBack(off_t offset, off_t length) {
    if (durability_ != Durability::Synced || !useWriteBack_ || length == 0)
        return 0;
    if (io_.syncFileRange(out_.get(), offset, length, SYNC_FILE_RANGE_WRITE) != 0) {
        if (!CannotWriteBack(errno))
            return errno;
        useWriteBack_ = false;
        return 0;
    }
    constexpr unsigned WaitForIt =
        SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
    if (pendingLength_ > 0 &&
        io_.syncFileRange(out_.get(), pendingOffset_, pendingLength_, WaitForIt) != 0)
        return errno;
    pendingOffset_ = offset;
    pendingLength_ = length;
    return 0;
}

ssize_t FileCopier::Job::bufferCopy(off_t offset, off_t length) {
    std::vector<char>& buffer = owner_.buffer_;
    buffer.resize(BufferBytes);
    const auto want = std::min(static_cast<std::size_t>(length), buffer.size());
    const ssize_t got = io_.pread(in_.get(), buffer.data(), want, offset);
    if (got <= 0)
        return got;
    for (ssize_t put = 0; put < got;) {
        const ssize_t n = io_.pwrite(out_.get(), buffer.data() + put, got - put, offset + put);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return -1;
        }
        put += n;
    }
    return got;
}

CopyResult FileCopier::Job::finish() {
    const int out = out_.get();
    // A hole at the end of the source leaves nothing written there.
    if (written_ != end_ && ::ftruncate(out, end_) != 0)
        return destFailure(errno);
    if (::fchmod(out, sourceStat_.st_mode & 0777) != 0)
        return destFailure(errno);
    const timespec times[2] = {sourceStat_.st_atim, sourceStat_.st_mtim};
    if (::futimens(out, times) != 0)
        return destFailure(errno);
    if (durability_ == Durability::Synced && io_.fsync(out) != 0)
        return destFailure(errno);
    const CopyResult placed = kind_ == TempKind::Named ? placeNamed() : placeAnonymous();
    if (!placed.ok())
        return placed;
    return durability_ == Durability::Synced ? syncDirectory() : CopyResult::success();
}

CopyResult FileCopier::Job::placeNamed() {
    if (out_.close() != 0)
        return destFailure(errno);
    if (io_.rename(tempPath_, dest_) != 0)
        return destFailure(errno);
    tempPath_.clear();
    return CopyResult::success();
}

int FileCopier::Job::linkHidden(std::string& hidden) {
    int linked = -1;
    for (int attempt = 0; attempt < 100 && linked != 0; ++attempt) {
        hidden = HiddenName(DirectoryPart(dest_));
        linked = io_.linkAnonymous(out_.get(), hidden);
        if (linked != 0 && errno != EEXIST)
            break;
    }
    return linked;
}

CopyResult FileCopier::Job::placeAnonymous() {
    if (io_.linkAnonymous(out_.get(), dest_) != 0) {
        if (errno != EEXIST) {
            retryNamed_ = true;
            return destFailure(errno);
        }
        // A file to replace: name the copy beside it, then rename it over it.
        std::string hidden;
        if (linkHidden(hidden) != 0) {
            retryNamed_ = true;
            return destFailure(errno);
        }
        tempPath_ = hidden;
        if (io_.rename(tempPath_, dest_) != 0)
            return destFailure(errno);
        tempPath_.clear();
    }
    if (out_.close() != 0)
        return destFailure(errno);
    return CopyResult::success();
}

CopyResult FileCopier::Job::syncDirectory() const {
    const std::string dir = DirectoryPart(dest_);
    Descriptor fd;
    fd.reset(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0 || io_.fsync(fd.get()) != 0)
        return CopyResult::failure(errno, dir);
    return CopyResult::success();
}

FileCopier::FileCopier(FileIo& io) : io_(io) {}

CopyResult FileCopier::copy(const std::string& source, const std::string& dest,
                            Durability durability) {
    {
        Job job(*this, source, dest, TempKind::Anonymous);
        CopyResult result = job.run(durability);
        if (!job.retryNamed())
            return result;
    }
    Job job(*this, source, dest, TempKind::Named);
    return job.run(durability);
}
