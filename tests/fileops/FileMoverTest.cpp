/*
 * Moves single files between real temporary directories and checks both the outcome returned and
 * what is left on disk. The cases follow the two routes of a move: a plain rename where the target
 * name is free on the same file system, and a copy followed by removal of the source where the
 * rename fails. FaultyIo breaks single steps of the second route to show that the source stays
 * until the target is complete. Cases that need another file system skip where there is none to
 * use.
 */
#include "fileops/FileMover.h"

#include "FileTestSupport.h"
#include "support/TestDir.h"

#include <gtest/gtest.h>

using namespace filetest;

namespace {

// 1623758400 / 86400 is 18793.5 days since 1970, hence noon UTC.
constexpr std::time_t Noon2021 = 1623758400;

// Stat gives a zeroed struct for a path it cannot read, so two unreadable paths compare equal and
// count as one file system.
bool OneFileSystem(const std::string& a, const std::string& b) {
    return Stat(a).st_dev == Stat(b).st_dev;
}

// A directory on the tmpfs of /dev/shm, removed at the end.
class ShmDir {
public:
    ShmDir() {
        std::string pattern = "/dev/shm/kolvet-move-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so it needs a writable buffer. path_ is set
        // only once the directory exists.
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~ShmDir() {
        // With an error_code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ignored);
    }
    bool ok() const { return !path_.empty(); }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

TEST(FileMover, RenamesWithinOneFileSystemKeepingTheFile) {
    TestDir source, target;
    source.write("a.txt", "content", Noon2021, 42);
    // Read before the move, since the source path is gone afterwards. An unchanged inode number
    // shows that the file was renamed and not copied.
    const ino_t inode = Stat(source.file("a.txt")).st_ino;

    const MoveResult result = FileMover().move(source.file("a.txt"), target.file("a.txt"));

    EXPECT_EQ(result.outcome, MoveOutcome::Moved);
    EXPECT_FALSE(Exists(source.file("a.txt")));
    EXPECT_EQ(Stat(target.file("a.txt")).st_ino, inode);
    EXPECT_EQ(Stat(target.file("a.txt")).st_mtim.tv_nsec, 42);
}

// A rename needs write permission on the directories, not on the file, so mode 0444 is no obstacle
// while the target name is free.
TEST(FileMover, RenamesAReadOnlySourceWithoutComplaint) {
    TestDir source, target;
    source.write("a.txt", "content");
    source.chmod("a.txt", 0444);

    EXPECT_EQ(FileMover().move(source.file("a.txt"), target.file("a.txt")).outcome,
              MoveOutcome::Moved);
    EXPECT_EQ(ReadAll(target.file("a.txt")), "content");
}

// What differs from the case above is the taken target name. The move then refuses instead of
// going on to copy, and both files keep their content.
TEST(FileMover, CannotMoveAReadOnlySourceOntoAnExistingFile) {
    TestDir source, target;
    source.write("a.txt", "read-only source");
    source.chmod("a.txt", 0444);
    target.write("a.txt", "old target");

    EXPECT_EQ(FileMover().move(source.file("a.txt"), target.file("a.txt")).outcome,
              MoveOutcome::CantMove);
    EXPECT_EQ(ReadAll(source.file("a.txt")), "read-only source");
    EXPECT_EQ(ReadAll(target.file("a.txt")), "old target");
}

TEST(FileMover, ReplacesAnExistingTargetByCopyThenRemovesTheSource) {
    TestDir source, target;
    source.write("a.txt", "new", Noon2021);
    target.write("a.txt", "old target");

    EXPECT_EQ(FileMover().move(source.file("a.txt"), target.file("a.txt")).outcome,
              MoveOutcome::Moved);
    EXPECT_FALSE(Exists(source.file("a.txt")));
    EXPECT_EQ(ReadAll(target.file("a.txt")), "new");
    EXPECT_EQ(Stat(target.file("a.txt")).st_mtim.tv_sec, Noon2021);
    EXPECT_TRUE(TemporaryFiles(target.dir()).empty());
}

TEST(FileMover, MovesAcrossFileSystems) {
    TestDir target;
    ShmDir source;
    // On a shared file system the rename would succeed and the copy route would go untested.
    if (!source.ok() || OneFileSystem("/dev/shm", target.dir()))
        GTEST_SKIP() << "/dev/shm is not a file system of its own here";
    { std::ofstream(source.file("a.txt")) << "travelling"; }
    // Entry 0 is the access time, entry 1 the modification time. They are set after the stream has
    // closed, because writing changes the modification time; the 7 nanoseconds expose a copy that
    // keeps whole seconds only.
    const timespec times[2] = {{Noon2021, 7}, {Noon2021, 7}};
    ::utimensat(AT_FDCWD, source.file("a.txt").c_str(), times, 0);

    EXPECT_EQ(FileMover().move(source.file("a.txt"), target.file("a.txt")).outcome,
              MoveOutcome::Moved);
    EXPECT_FALSE(Exists(source.file("a.txt")));
    EXPECT_EQ(ReadAll(target.file("a.txt")), "travelling");
    EXPECT_EQ(Stat(target.file("a.txt")).st_mtim.tv_nsec, 7);
}

// Where mv leaves a truncated file, the old target must stay whole.
TEST(FileMover, AcrossFileSystemsOntoAFullDiskKeepsBothFiles) {
    SmallTmpfs full;
    if (!full.ok())
        GTEST_SKIP() << "mounting a tmpfs is refused here";
    TestDir source;
    // 100 << 10 is 102400 bytes and fits the 1 MiB tmpfs; 2 << 20 is 2097152 bytes and cannot fit,
    // even if the old file made room. Different seeds keep the two contents apart.
    const std::string old = Pattern(100 << 10, 1), content = Pattern(2 << 20, 2);
    { std::ofstream(full.dir() + "a.dat", std::ios::binary) << old; }
    source.write("a.dat", content);

    const MoveResult result = FileMover().move(source.file("a.dat"), full.dir() + "a.dat");

    EXPECT_EQ(result.outcome, MoveOutcome::CopyFailed);
    EXPECT_EQ(result.error.errnum, ENOSPC);
    EXPECT_EQ(ReadAll(full.dir() + "a.dat"), old);
    EXPECT_EQ(ReadAll(source.file("a.dat")), content);
    EXPECT_TRUE(TemporaryFiles(full.dir()).empty());
}

// Through the link both paths name the same file. Removing the source after such a "copy" would
// leave a link to nothing, so the move has to fail before that step.
TEST(FileMover, NeverMovesAFileOntoItselfThroughALink) {
    TestDir source, target;
    source.write("a.txt", "the only copy");
    ASSERT_EQ(::symlink(source.file("a.txt").c_str(), target.file("a.txt").c_str()), 0);

    EXPECT_EQ(FileMover().move(source.file("a.txt"), target.file("a.txt")).outcome,
              MoveOutcome::CopyFailed);
    EXPECT_EQ(ReadAll(source.file("a.txt")), "the only copy");
}

TEST(FileMover, ASourceRemovedAfterTheScanFailsAsACopy) {
    TestDir source, target;
    // The file is never made, so the rename and the copy both find nothing; the result carries the
    // error as a failed copy, not as CantMove.
    const MoveResult result = FileMover().move(source.file("gone.txt"), target.file("gone.txt"));

    EXPECT_EQ(result.outcome, MoveOutcome::CopyFailed);
    EXPECT_EQ(result.error.errnum, ENOENT);
}

struct MoveFaultCase {
    const char* name;
    FaultStep step;
    MoveOutcome outcome;
    // Content expected at the target path once the move has failed.
    const char* targetAfter;
};

// The copy of a move must be complete and on the disk before the source goes.
class MoveFaultKeepsTheFile : public ::testing::TestWithParam<MoveFaultCase> {};

TEST_P(MoveFaultKeepsTheFile, Step) {
    TestDir source, target;
    source.write("a.txt", "source");
    target.write("a.txt", "old target"); // so the rename fails and the copy runs
    // For the write fault FaultyIo also answers copyRange with EXDEV, so the copy falls back to
    // pread and pwrite and meets the fault there.
    FaultyIo io(GetParam().step, EIO);

    const MoveResult result = FileMover(io).move(source.file("a.txt"), target.file("a.txt"));

    EXPECT_EQ(result.outcome, GetParam().outcome);
    EXPECT_EQ(result.error.errnum, EIO);
    EXPECT_EQ(ReadAll(source.file("a.txt")), "source");
    EXPECT_EQ(ReadAll(target.file("a.txt")), GetParam().targetAfter);
    EXPECT_TRUE(TemporaryFiles(target.dir()).empty());
}

// The first three faults strike before the target is replaced, so it keeps its old text. Removal
// comes last: by then the target already holds "source", and the file exists twice.
INSTANTIATE_TEST_SUITE_P(Steps, MoveFaultKeepsTheFile,
                         ::testing::Values(MoveFaultCase{"FsyncFails", FaultStep::Fsync,
                                                         MoveOutcome::CopyFailed, "old target"},
                                           MoveFaultCase{"WriteFails", FaultStep::Write,
                                                         MoveOutcome::CopyFailed, "old target"},
                                           MoveFaultCase{"WriteBackFails", FaultStep::SyncRange,
                                                         MoveOutcome::CopyFailed, "old target"},
                                           MoveFaultCase{"SourceCannotBeRemoved", FaultStep::Remove,
                                                         MoveOutcome::SourceKept, "source"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Not allowed to change the source directory: rename and removal both fail,
// while the copy succeeds.
TEST(FileMover, KeepsASourceThatAnUnprivilegedUserCannotRemove) {
    // Mode 0755 lets "nobody" read the source directory but not change it, and 0777 lets it create
    // the target, so the copy can work where rename and removal cannot.
    TestDir source, target;
    ::chmod(source.path().c_str(), 0755);
    ::chmod(target.path().c_str(), 0777);
    source.write("a.txt", "content");

    const int outcome = RunInChild(
        [&] {
            const MoveResult r = FileMover().move(source.file("a.txt"), target.file("a.txt"));
            // The factor 50 keeps the two values apart as long as errno stays below 50: outcome 1
            // with EACCES (13) gives 63. An exit code holds 0 to 255.
            return static_cast<int>(r.outcome) * 50 + r.error.errnum; // fits an exit code
        },
        Privilege::Nobody);

    // RunInChild's own codes cannot pass for this sum: 120 leaves 20 when divided by 50, not 13,
    // and -1 is negative.
    EXPECT_EQ(outcome, static_cast<int>(MoveOutcome::SourceKept) * 50 + EACCES);
    EXPECT_EQ(ReadAll(source.file("a.txt")), "content");
    EXPECT_EQ(ReadAll(target.file("a.txt")), "content");
}

} // namespace
