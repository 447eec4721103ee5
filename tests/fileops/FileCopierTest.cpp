#include "fileops/FileCopier.h"

#include "FileTestSupport.h"
#include "support/TestDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>

using namespace filetest;

namespace {

constexpr std::time_t Noon2021 = 1623758400; // 2021-06-15 12:00:00 UTC

struct CopyCase {
    const char* name;
    std::size_t size;
    mode_t mode;
};

class CopiesContentTimeAndMode : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CopiesContentTimeAndMode, IntoNewFile) {
    TestDir source, target;
    const std::string content = Pattern(GetParam().size);
    // The odd nanosecond part would expose a copy that keeps only whole seconds or microseconds.
    source.write("a.dat", content, Noon2021, 123456789);
    // The mode comes after the content, since an ordinary user could not open a 0444 file for
    // writing.
    source.chmod("a.dat", GetParam().mode);

    const CopyResult result = FileCopier().copy(source.file("a.dat"), target.file("a.dat"));

    ASSERT_TRUE(result.ok()) << result.error.errorCodeText();
    EXPECT_EQ(ReadAll(target.file("a.dat")), content);
    const struct stat copied = Stat(target.file("a.dat"));
    EXPECT_EQ(copied.st_mtim.tv_sec, Noon2021);
    EXPECT_EQ(copied.st_mtim.tv_nsec, 123456789);
    // The mask drops the file type bits and keeps the permission, setuid, setgid and sticky bits.
    EXPECT_EQ(copied.st_mode & 07777, GetParam().mode);
    EXPECT_TRUE(TemporaryFiles(target.dir()).empty());
}

// SeveralChunks is two times 8 MiB plus 12345 bytes, 16789561 in all, so the last piece is a short
// one.
INSTANTIATE_TEST_SUITE_P(
    Files, CopiesContentTimeAndMode,
    ::testing::Values(CopyCase{"Empty", 0, 0644}, CopyCase{"Small", 4096, 0640},
                      CopyCase{"ReadOnlySource", 1000, 0444},
                      CopyCase{"SeveralChunks", (std::size_t{8} << 20) * 2 + 12345, 0600}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileCopier, ReplacesAnExistingTargetWhole) {
    TestDir source, target;
    source.write("a.txt", "new content");
    // The old text is longer than the new one, so writing over it in place without cutting it off
    // would leave a tail.
    target.write("a.txt", "the old, longer content of the target");

    ASSERT_TRUE(FileCopier().copy(source.file("a.txt"), target.file("a.txt")).ok());

    EXPECT_EQ(ReadAll(target.file("a.txt")), "new content");
    EXPECT_TRUE(TemporaryFiles(target.dir()).empty());
}

TEST(FileCopier, CopiesTheContentOfASymlinkedSource) {
    TestDir source, target, elsewhere;
    elsewhere.write("real.txt", "linked content", Noon2021);
    ASSERT_EQ(::symlink(elsewhere.file("real.txt").c_str(), source.file("a.txt").c_str()), 0);

    ASSERT_TRUE(FileCopier().copy(source.file("a.txt"), target.file("a.txt")).ok());

    struct stat st {};
    // lstat does not follow links, so a regular file here means that the content was copied and
    // not the link. The time checked below is that of the file behind the link.
    ASSERT_EQ(::lstat(target.file("a.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(ReadAll(target.file("a.txt")), "linked content");
    EXPECT_EQ(st.st_mtim.tv_sec, Noon2021);
}

// A target that is a symbolic link is replaced by the copy; the file it named,
// outside the target directory, stays as it was.
TEST(FileCopier, ReplacesATargetLinkAndLeavesWhatItNamed) {
    TestDir source, target, elsewhere;
    source.write("a.txt", "new");
    elsewhere.write("other.txt", "must stay");
    ASSERT_EQ(::symlink(elsewhere.file("other.txt").c_str(), target.file("a.txt").c_str()), 0);

    ASSERT_TRUE(FileCopier().copy(source.file("a.txt"), target.file("a.txt")).ok());

    struct stat st {};
    ASSERT_EQ(::lstat(target.file("a.txt").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(ReadAll(target.file("a.txt")), "new");
    // Opening the target name for writing would have followed the link and changed this file.
    EXPECT_EQ(ReadAll(elsewhere.file("other.txt")), "must stay");
}

TEST(FileCopier, ReplacesADanglingTargetLink) {
    TestDir source, target;
    source.write("a.txt", "new");
    // Nothing can be created through this link, as its directory does not exist; the copy succeeds
    // only by replacing the link itself.
    ASSERT_EQ(::symlink("/nonexistent/kolvet", target.file("a.txt").c_str()), 0);

    ASSERT_TRUE(FileCopier().copy(source.file("a.txt"), target.file("a.txt")).ok());
    EXPECT_EQ(ReadAll(target.file("a.txt")), "new");
}

TEST(FileCopier, CopiesANameThatIsNotUtf8) {
    TestDir source, target;
    // The bytes 0xE9 and 0xFF are not valid UTF-8 here. File names on Linux are plain bytes, so
    // the copier must pass them on without conversion.
    const std::string name = "caf\xe9\xff.txt";
    source.write(name, "bytes");

    ASSERT_TRUE(FileCopier().copy(source.file(name), target.file(name)).ok());
    EXPECT_EQ(ReadAll(target.file(name)), "bytes");
}

// Refusals: nothing is written, the source and any target stay as they were.
struct RefusalCase {
    const char* name;
    // Builds the starting state in the two fresh directories. What it does not create is absent,
    // which is how the first case gets its missing source.
    std::function<void(TestDir& source, TestDir& target)> arrange;
    int errnum;
};

class RefusesAndLeavesBothAlone : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusesAndLeavesBothAlone, Case) {
    TestDir source, target;
    GetParam().arrange(source, target);
    // Existence is kept apart from the content, so that an empty target made by a refused copy
    // would still be noticed.
    const bool hadTarget = Exists(target.file("a.txt"));
    const std::string oldTarget = ReadAll(target.file("a.txt"));
    const std::string oldSource = ReadAll(source.file("a.txt"));

    const CopyResult result = FileCopier().copy(source.file("a.txt"), target.file("a.txt"));

    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error.errnum, GetParam().errnum) << result.error.errorCodeText();
    EXPECT_EQ(Exists(target.file("a.txt")), hadTarget);
    EXPECT_EQ(ReadAll(target.file("a.txt")), oldTarget);
    EXPECT_EQ(ReadAll(source.file("a.txt")), oldSource);
    EXPECT_TRUE(TemporaryFiles(target.dir()).empty());
}

// Each case names the errno the caller must see. The FIFO case also guards against a hang: a plain
// open of a FIFO for reading blocks until a writer appears, so the kind of file has to be found
// out without such an open.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusesAndLeavesBothAlone,
    ::testing::Values(
        RefusalCase{"SourceRemovedAfterTheScan",
                    [](TestDir&, TestDir& t) { t.write("a.txt", "old target"); }, ENOENT},
        RefusalCase{"SourceIsADirectory", [](TestDir& s, TestDir&) { s.mkdir("a.txt"); }, EISDIR},
        RefusalCase{"SourceIsAFifo",
                    [](TestDir& s, TestDir&) { ::mkfifo(s.file("a.txt").c_str(), 0644); }, EINVAL},
        RefusalCase{"TargetIsTheSourceThroughALink",
                    [](TestDir& s, TestDir& t) {
                        // A target link to some other file is replaced, but one that leads back to
                        // the source is refused with EINVAL.
                        s.write("a.txt", "the only copy");
                        ::symlink(s.file("a.txt").c_str(), t.file("a.txt").c_str());
                    },
                    EINVAL},
        RefusalCase{"TargetIsAHardLinkOfTheSource",
                    [](TestDir& s, TestDir& t) {
                        // Two hard links have different paths and neither is a symbolic link, so
                        // only the identity of the file, its device and inode numbers, shows that
                        // source and target are the same.
                        s.write("a.txt", "the only copy");
                        ::link(s.file("a.txt").c_str(), t.file("a.txt").c_str());
                    },
                    EINVAL},
        RefusalCase{"TargetIsReadOnly",
                    [](TestDir& s, TestDir& t) {
                        s.write("a.txt", "new");
                        t.write("a.txt", "read-only target");
                        // Renaming over a file needs write permission on the directory, not on the
                        // file. EACCES therefore has to come from looking at the target itself, or
                        // a rename would replace it in spite of its mode.
                        t.chmod("a.txt", 0444);
                    },
                    EACCES},
        RefusalCase{"TargetIsADirectory",
                    [](TestDir& s, TestDir& t) {
                        s.write("a.txt", "new");
                        t.mkdir("a.txt");
                    },
                    EISDIR}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileCopier, FailsWhenTheTargetDirectoryWasRemovedAfterTheScan) {
    TestDir source, target;
    source.write("a.txt", "content");
    // The directory is never made, which to the copier is the same as one that disappeared after
    // it was listed.
    const std::string gone = target.dir() + "gone/a.txt";

    const CopyResult result = FileCopier().copy(source.file("a.txt"), gone);

    EXPECT_EQ(result.error.errnum, ENOENT);
    EXPECT_EQ(ReadAll(source.file("a.txt")), "content");
}

// A 2 GiB file that is almost all hole copies quickly and stays sparse.
class KeepsHoles : public ::testing::TestWithParam<const char*> {};

TEST_P(KeepsHoles, OfATwoGibFile) {
    TestDir source;
    const std::string targetDir = std::string(GetParam()) + "/kolvet-sparse-XXXXXX";
    // mkdtemp writes the final name over the six X characters, so it needs a string it may change.
    std::string made = targetDir;
    if (!::mkdtemp(made.data()))
        GTEST_SKIP() << "no directory under " << GetParam();
    const std::string dest = made + "/big.img";
    const off_t size = off_t{2} << 30;
    // The file is 5000 bytes at the start, 7000 bytes at 1 GiB and nothing else. The patterns use
    // different seeds, so mixing up the two ranges would show.
    const std::string head = Pattern(5000, 2), tail = Pattern(7000, 3);
    {
        const int fd = ::open(source.file("big.img").c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
        // Writing far past the end leaves a hole from the first data up to 1 GiB.
        ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), off_t{1} << 30),
                  static_cast<ssize_t>(tail.size()));
        // Makes the file end in a hole too. A copier that writes only the data ranges must set the
        // length separately, or the copy would stop at 1 GiB plus 7000 bytes.
        ASSERT_EQ(::ftruncate(fd, size), 0);
        ::close(fd);
    }

    const CopyResult result = FileCopier().copy(source.file("big.img"), dest);

    EXPECT_TRUE(result.ok()) << result.error.errorCodeText();
    const struct stat st = Stat(dest);
    EXPECT_EQ(st.st_size, size);
    // st_blocks counts units of 512 bytes. The 12000 bytes of data stay far below 1 MiB even when
    // rounded up to blocks, while holes written out as zeros would take about 2 GiB.
    EXPECT_LT(st.st_blocks * 512, 1 << 20);
    const int fd = ::open(dest.c_str(), O_RDONLY);
    // The gap buffer starts as 'x', so it compares equal to zeros only if the read at 512 MiB,
    // inside the first hole, really filled it.
    std::string readHead(head.size(), '\0'), readTail(tail.size(), '\0'), gap(4096, 'x');
    ::pread(fd, readHead.data(), readHead.size(), 0);
    ::pread(fd, readTail.data(), readTail.size(), off_t{1} << 30);
    ::pread(fd, gap.data(), gap.size(), off_t{1} << 29);
    ::close(fd);
    EXPECT_EQ(readHead, head);
    EXPECT_EQ(readTail, tail);
    EXPECT_EQ(gap, std::string(4096, '\0'));
    ::unlink(dest.c_str());
    ::rmdir(made.c_str());
}

INSTANTIATE_TEST_SUITE_P(FileSystems, KeepsHoles, ::testing::Values("/var/tmp", "/dev/shm"),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // path cannot serve as the name.
                             return std::string(info.param) == "/dev/shm" ? "Tmpfs" : "VarTmp";
                         });

TEST(FileCopier, LeavesTheOldTargetWholeWhenTheDiskIsFull) {
    SmallTmpfs full;
    if (!full.ok())
        GTEST_SKIP() << "mounting a tmpfs is refused here";
    TestDir source;
    const std::string old = Pattern(100 << 10, 4);
    { std::ofstream(full.dir() + "a.dat", std::ios::binary) << old; }
    // The 2 MiB source is meant to outgrow the small file system, which already holds the 100 KiB
    // target.
    const std::string content = Pattern(2 << 20, 5);
    source.write("a.dat", content);

    const CopyResult result = FileCopier().copy(source.file("a.dat"), full.dir() + "a.dat");

    EXPECT_EQ(result.error.errnum, ENOSPC);
    // The text shows the errno negated: ENOSPC is 28 on Linux and appears as -28.
    EXPECT_EQ(result.error.errorCodeText(), "Error Code = -28 (No space left on device)");
    EXPECT_EQ(ReadAll(full.dir() + "a.dat"), old);
    EXPECT_TRUE(TemporaryFiles(full.dir()).empty());
    EXPECT_EQ(ReadAll(source.file("a.dat")), content);
}

// The file size limit makes the write fail part-way with EFBIG.
TEST(FileCopier, LeavesTheOldTargetWholeWhenAWriteFailsPartWay) {
    TestDir source, target;
    source.write("a.dat", Pattern(1 << 20, 6));
    target.write("a.dat", "old target");

    // The copy runs in a child because a lowered hard limit cannot be raised again by an ordinary
    // process and would hit later tests. SIGXFSZ is ignored there, as its default action kills the
    // process before write can return EFBIG.
    const int code = RunInChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // 64 KiB against a source of 1 MiB, so the limit is reached after part of the data.
        const rlimit limit{64 << 10, 64 << 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return FileCopier().copy(source.file("a.dat"), target.file("a.dat")).error.errnum;
    });

    EXPECT_EQ(code, EFBIG);
    EXPECT_EQ(ReadAll(target.file("a.dat")), "old target");
    EXPECT_TRUE(TemporaryFiles(target.dir()).empty());
}

// copy_file_range declines some pairs of files; the copy then reads and writes.
class FallsBackToReadAndWrite : public ::testing::TestWithParam<int> {};

TEST_P(FallsBackToReadAndWrite, WhenCopyRangeDeclines) {
    TestDir source, target;
    const std::string content = Pattern(3 << 20, 7);
    source.write("a.dat", content, Noon2021);
    // These errors from copy_file_range say that it cannot serve this pair of files, not that data
    // is bad, so the copy must still succeed. EIO from the same step fails the copy in the later
    // table of faults.
    FaultyIo io(FaultStep::CopyRange, GetParam());

    const CopyResult result = FileCopier(io).copy(source.file("a.dat"), target.file("a.dat"));

    ASSERT_TRUE(result.ok()) << result.error.errorCodeText();
    EXPECT_EQ(ReadAll(target.file("a.dat")), content);
    EXPECT_EQ(Stat(target.file("a.dat")).st_mtim.tv_sec, Noon2021);
}

INSTANTIATE_TEST_SUITE_P(Errors, FallsBackToReadAndWrite,
                         ::testing::Values(EXDEV, EINVAL, ENOSYS, EOPNOTSUPP),
                         [](const auto& info) {
                             switch (info.param) {
                             case EXDEV:
                                 return "CrossDevice";
                             case EINVAL:
                                 return "InvalidArgument";
                             case ENOSYS:
                                 return "NotImplemented";
                             default:
                                 return "NotSupported";
                             }
                         });

struct WithoutAnonymousCase {
    const char* name;
    // NoAnonymous stands for a file system without nameless files, NoLink for one where such a
    // file is made but cannot be given a name.
    FaultStep step;
    int errnum;
    // Both states are tried because linkat does not replace an existing name, so giving the copy
    // its name is a different task when a target is there.
    bool targetExists;
};

// Where files without a name are missing, or cannot be named, the copy takes
// a hidden named file instead.
class CopiesWithoutAnonymousFiles : public ::testing::TestWithParam<WithoutAnonymousCase> {};

TEST_P(CopiesWithoutAnonymousFiles, Case) {
    TestDir source, target;
    source.write("a.dat", "new content", Noon2021);
    if (GetParam().targetExists)
        target.write("a.dat", "old target");
    FaultyIo io(GetParam().step, GetParam().errnum);

    const CopyResult result = FileCopier(io).copy(source.file("a.dat"), target.file("a.dat"));

    ASSERT_TRUE(result.ok()) << result.error.errorCodeText();
    EXPECT_EQ(ReadAll(target.file("a.dat")), "new content");
    EXPECT_EQ(Stat(target.file("a.dat")).st_mtim.tv_sec, Noon2021);
    EXPECT_TRUE(TemporaryFiles(target.dir()).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CopiesWithoutAnonymousFiles,
    ::testing::Values(
        WithoutAnonymousCase{"NotSupported", FaultStep::NoAnonymous, EOPNOTSUPP, false},
        WithoutAnonymousCase{"NotSupportedOverAFile", FaultStep::NoAnonymous, EOPNOTSUPP, true},
        WithoutAnonymousCase{"CannotBeNamed", FaultStep::NoLink, EPERM, false},
        WithoutAnonymousCase{"CannotBeNamedOverAFile", FaultStep::NoLink, ENOENT, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The kind of temporary file the copy is made in. The two need different cleanup: a nameless file
// vanishes when its descriptor is closed, a named one has to be unlinked after a failure.
enum class Temp { Anonymous, Named };

struct FaultCase {
    const char* name;
    FaultStep step;
    int errnum;
    // The Fsync cases ask for Synced, the copy that has to reach the disk; the others use Plain.
    Durability durability;
    Temp temp = Temp::Anonymous;
};

class AnyFailedStepLeavesTheTargetAsItWas : public ::testing::TestWithParam<FaultCase> {};

TEST_P(AnyFailedStepLeavesTheTargetAsItWas, Step) {
    TestDir source, target;
    const std::string content = Pattern(1 << 20, 8);
    source.write("a.dat", content);
    target.write("a.dat", "old target");
    // The 300 KiB lie inside the 1 MiB source, as the cases that fail part-way need.
    FaultyIo io(GetParam().step, GetParam().errnum, 300 << 10);
    if (GetParam().temp == Temp::Named)
        io.setNamedOnly();

    const CopyResult result =
        FileCopier(io).copy(source.file("a.dat"), target.file("a.dat"), GetParam().durability);

    EXPECT_EQ(result.error.errnum, GetParam().errnum);
    EXPECT_EQ(ReadAll(target.file("a.dat")), "old target");
    // Matters most for the Named cases, where a forgotten unlink would leave a hidden file in the
    // user's directory.
    EXPECT_TRUE(TemporaryFiles(target.dir()).empty());
    EXPECT_EQ(ReadAll(source.file("a.dat")), content);
}

// The error given to the failing step must come back unchanged as the result of the copy. Rename
// is the last chance to fail, with the whole content already written, and even then the old target
// must stand.
INSTANTIATE_TEST_SUITE_P(
    Steps, AnyFailedStepLeavesTheTargetAsItWas,
    ::testing::Values(
        FaultCase{"CopyRangeIoError", FaultStep::CopyRange, EIO, Durability::Plain},
        FaultCase{"ReadPartWay", FaultStep::Read, EIO, Durability::Plain},
        FaultCase{"WritePartWay", FaultStep::Write, ENOSPC, Durability::Plain},
        FaultCase{"Fsync", FaultStep::Fsync, EIO, Durability::Synced},
        FaultCase{"Rename", FaultStep::Rename, EACCES, Durability::Plain},
        FaultCase{"NamedWritePartWay", FaultStep::Write, ENOSPC, Durability::Plain, Temp::Named},
        FaultCase{"NamedFsync", FaultStep::Fsync, EIO, Durability::Synced, Temp::Named},
        FaultCase{"NamedRename", FaultStep::Rename, EACCES, Durability::Plain, Temp::Named}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileCopier, PulsesDuringALargeFile) {
    TestDir source, target;
    source.write("a.dat", Pattern((std::size_t{8} << 20) * 3, 9));
    FileCopier copier;
    int pulses = 0;
    copier.setPulse([&] { ++pulses; });

    ASSERT_TRUE(copier.copy(source.file("a.dat"), target.file("a.dat")).ok());
    // Three times 8 MiB must give at least three pulses. It is a lower bound, so the copier is
    // free to pulse more often.
    EXPECT_GE(pulses, 3);
}

// Records how far the copy has written and how far the written data is known
// to be on the disk; fails the write-back calls whose flags match.
class WriteBackIo : public FileIo {
public:
    explicit WriteBackIo(unsigned failFlags = 0, int errnum = 0)
        : failFlags_(failFlags), errnum_(errnum) {}

    // After a successful copy_file_range the kernel has advanced *outOffset by the bytes copied,
    // so it is the end of the written data. The offset must therefore not be null here.
    ssize_t copyRange(int in, off_t* inOffset, int out, off_t* outOffset, size_t length) override {
        const ssize_t n = FileIo::copyRange(in, inOffset, out, outOffset, length);
        if (n > 0)
            written = std::max(written, *outOffset);
        return n;
    }
    // pwrite moves no offset, so the end is worked out from the start and the count. Together with
    // copyRange this follows the progress whichever way the copier writes.
    ssize_t pwrite(int fd, const void* buffer, size_t length, off_t offset) override {
        const ssize_t n = FileIo::pwrite(fd, buffer, length, offset);
        if (n > 0)
            written = std::max(written, offset + n);
        return n;
    }
    int syncFileRange(int fd, off_t offset, off_t length, unsigned flags) override {
        // Failed calls count as well, so zero means that the copier never asked for write-back.
        ++calls;
        // All bits of failFlags_ must be set in the call for it to fail. The test for 0 is needed
        // because an empty mask would match every call.
        if (failFlags_ != 0 && (flags & failFlags_) == failFlags_) {
            errno = errnum_;
            return -1;
        }
        // A call with this flag returns only after the range has been written out, so the data
        // counts as on disk up to the end of the range. That holds as long as the ranges are
        // waited for in order from the start of the file.
        if (flags & SYNC_FILE_RANGE_WAIT_AFTER)
            onDisk = std::max(onDisk, offset + length);
        return FileIo::syncFileRange(fd, offset, length, flags);
    }

    // Both are end offsets that only grow, thanks to std::max, so a repeated or earlier range does
    // not set them back.
    off_t written = 0;
    off_t onDisk = 0;
    int calls = 0;

private:
    unsigned failFlags_;
    int errnum_;
};

struct Progress {
    off_t written;
    off_t onDisk;
};

// A copy that must reach the disk goes there as it is written, so no single
// flush at the end holds the window up for the whole file; a plain copy
// leaves the write-back to the system, as cp does.
TEST(FileCopier, ASyncedCopyReachesTheDiskChunkByChunk) {
    TestDir source, target;
    const std::string content = Pattern((std::size_t{8} << 20) * 2 + 1000, 10);
    source.write("a.dat", content);
    WriteBackIo io;
    FileCopier copier(io);
    std::vector<Progress> pulses;
    // Stores the two offsets by value at each pulse; the io object itself goes on changing.
    copier.setPulse([&] { pulses.push_back({io.written, io.onDisk}); });

    ASSERT_TRUE(copier.copy(source.file("a.dat"), target.file("a.dat"), Durability::Synced).ok());

    // Without enough pulses the loop below would have little or nothing to compare and would pass
    // for no reason.
    ASSERT_GE(pulses.size(), 3u);
    EXPECT_EQ(io.written, static_cast<off_t>(content.size()));
    // Data written by one pulse must be on the disk by the next, which lets one chunk be under
    // way. If a pulse saw 8 MiB written, the following one must see at least 8 MiB on disk, even
    // though more has been written by then.
    for (std::size_t i = 1; i < pulses.size(); ++i)
        EXPECT_GE(pulses[i].onDisk, pulses[i - 1].written) << "pulse " << i;
    EXPECT_EQ(ReadAll(target.file("a.dat")), content);

    // A fresh recorder, so its call count belongs to the plain copy alone.
    WriteBackIo plainIo;
    ASSERT_TRUE(FileCopier(plainIo).copy(source.file("a.dat"), target.file("b.dat")).ok());
    EXPECT_EQ(plainIo.calls, 0);
}

struct WriteBackFaultCase {
    const char* name;
    unsigned failFlags;
    int errnum;
    // Whether the copy is expected to succeed in spite of the fault; the result then carries errno
    // 0 and not the injected one.
    bool copied;
};

// Once the system has reported a write error to one call it does not report
// it to fsync again, so a failed write-back must fail the copy itself.
class WriteBackFault : public ::testing::TestWithParam<WriteBackFaultCase> {};

TEST_P(WriteBackFault, OfASyncedCopy) {
    TestDir source, target;
    const std::string content = Pattern((std::size_t{8} << 20) * 2 + 1000, 11);
    source.write("a.dat", content);
    target.write("a.dat", "old target");
    WriteBackIo io(GetParam().failFlags, GetParam().errnum);

    const CopyResult result =
        FileCopier(io).copy(source.file("a.dat"), target.file("a.dat"), Durability::Synced);

    EXPECT_EQ(result.ok(), GetParam().copied) << result.error.errorCodeText();
    EXPECT_EQ(ReadAll(target.file("a.dat")), GetParam().copied ? content : "old target");
    // When write-back is merely unavailable, its error must not leak into a successful result.
    EXPECT_EQ(result.error.errnum, GetParam().copied ? 0 : GetParam().errnum);
    EXPECT_TRUE(TemporaryFiles(target.dir()).empty());
}

// StartFails and NotAvailableLeavesItToFsync fail the same call and differ only in the errno. EIO
// means that data may be lost and ends the copy; ENOSYS means that the call does not exist, so
// nothing is lost and the fsync at the end can still do the work.
INSTANTIATE_TEST_SUITE_P(
    Faults, WriteBackFault,
    ::testing::Values(
        WriteBackFaultCase{"StartFails", SYNC_FILE_RANGE_WRITE, EIO, false},
        WriteBackFaultCase{"WaitFails", SYNC_FILE_RANGE_WAIT_AFTER, EIO, false},
        WriteBackFaultCase{"WaitFindsTheDiskFull", SYNC_FILE_RANGE_WAIT_AFTER, ENOSPC, false},
        WriteBackFaultCase{"NotAvailableLeavesItToFsync", SYNC_FILE_RANGE_WRITE, ENOSYS, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Permission faults, with the checks that root would pass.
TEST(FileCopier, ReportsPermissionFaultsOfAnUnprivilegedUser) {
    // The directories separate the two faults. Anyone may write to shared, so there only reading
    // the 0600 source can fail; open.txt can be read by anyone, so its copy can fail only on the
    // side of target.
    TestDir source, target, shared;
    ::chmod(source.path().c_str(), 0755);
    ::chmod(shared.path().c_str(), 0777);
    ::chmod(target.path().c_str(), 0755); // not writable by nobody
    source.write("secret.txt", "root only");
    source.chmod("secret.txt", 0600);
    source.write("open.txt", "anyone");
    target.write("open.txt", "old target");

    // The user is changed in a child process, since a process that has given up root for good
    // cannot take it back for the remaining tests. The errno comes back as the value of
    // RunInChild.
    const int unreadable = RunInChild(
        [&] {
            return FileCopier()
                .copy(source.file("secret.txt"), shared.file("secret.txt"))
                .error.errnum;
        },
        Privilege::Nobody);
    const int unwritable = RunInChild(
        [&] {
            return FileCopier().copy(source.file("open.txt"), target.file("open.txt")).error.errnum;
        },
        Privilege::Nobody);

    EXPECT_EQ(unreadable, EACCES);
    EXPECT_EQ(unwritable, EACCES);
    EXPECT_EQ(ReadAll(target.file("open.txt")), "old target");
    // The source could not be read, so not even an empty file may appear under its name.
    EXPECT_FALSE(Exists(shared.file("secret.txt")));
    EXPECT_TRUE(TemporaryFiles(shared.dir()).empty());
}

} // namespace
