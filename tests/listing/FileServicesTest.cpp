/*
 * Tests attribute queries, searches, removal and renaming on real directory entries. Tests that
 * only read share a directory holding one entry of each kind, made once per suite, while tests
 * that remove or rename files create their own. GetAttributes answers with attribute bits or a
 * negative code, and a search answers 0 for as long as it has an entry to give.
 */
#include "listing/FileServices.h"

#include "ListingFixture.h"
#include "listing/FileAttributes.h"
#include "support/FileContent.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

namespace {

// One directory of every kind of entry, shared by the read-only tests.
class EntryKinds : public testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new TestDir;
        // These five bytes and this time are expected again in the search record of the link
        // "tofile".
        dir_->write("plain.txt", "12345", TestDir::localTime(2001, 2, 3, 4, 5, 6));
        dir_->write("locked.txt", "x");
        // The mode changes only after the write, which needs the permission.
        dir_->chmod("locked.txt", 0444);
        dir_->write(".hidden", "x");
        dir_->mkdir("sub");
        dir_->mkdir(".git");
        dir_->mkdir("closed");
        dir_->chmod("closed", 0555);
        fixture::fifo(*dir_, "pipe");
        fixture::socket(*dir_, "sock");
        fixture::symlink(*dir_, "plain.txt", "tofile");
        fixture::symlink(*dir_, "sub", "todir");
        fixture::symlink(*dir_, "nowhere", "dangling");
        fixture::symlink(*dir_, "loop", "loop");
        fixture::symlink(*dir_, "locked.txt", "tolocked");
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    // Each suite derived from EntryKinds sets this up and deletes it again; that works because
    // suites run one after another.
    static TestDir* dir_;
};
TestDir* EntryKinds::dir_ = nullptr;

// attr is signed and 16 bits wide to compare directly with the result of GetAttributes, which can
// be negative.
struct KindCase {
    const char* name;
    std::int16_t attr;
    bool exists;
};

class AttributesOfKind : public EntryKinds, public testing::WithParamInterface<KindCase> {};

TEST_P(AttributesOfKind, MapToAttributeBitsAndExistence) {
    const KindCase& c = GetParam();
    EXPECT_EQ(GetAttributes(dir_->file(c.name)), c.attr);
    // Existence is narrower than having attributes: a hidden file, a directory or a pipe yields
    // attribute bits, yet EntryExists is false for it.
    EXPECT_EQ(EntryExists(dir_->file(c.name)), c.exists);
}

using namespace Attr;

// Links take the attributes of their target, so "tolocked" is read-only and "todir" a directory.
// Links that lead nowhere or to themselves count as System, like pipes and sockets. A leading dot
// gives Hidden on top of the kind.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AttributesOfKind,
    testing::Values(KindCase{"plain.txt", Archive, true},
                    KindCase{"locked.txt", Archive | ReadOnly, true},
                    KindCase{".hidden", Hidden | Archive, false}, KindCase{"sub", Directory, false},
                    KindCase{".git", Hidden | Directory, false},
                    KindCase{"closed", Directory | ReadOnly, false},
                    KindCase{"pipe", System, false}, KindCase{"sock", System, false},
                    KindCase{"tofile", Archive, true}, KindCase{"todir", Directory, false},
                    KindCase{"dangling", System, false}, KindCase{"loop", System, false},
                    KindCase{"tolocked", Archive | ReadOnly, true}),
    [](const auto& info) {
        std::string label = info.param.name;
        // GoogleTest does not accept dots in test names, so "plain.txt" becomes "plaintxt"; the
        // labels must stay unique after that. The cast is needed because isalnum is undefined for
        // negative char values.
        std::erase_if(label, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return label;
    });

// Collects into a set because a search promises no order here; the tests compare only which names
// turn up.
std::set<std::string> foundNames(const std::string& path, std::uint8_t attrMask) {
    std::set<std::string> names;
    SearchRecord rec;
    for (int status = FindFirstEntry(path, attrMask, rec); status == 0; status = FindNextEntry(rec))
        names.insert(rec.name);
    return names;
}

using NameSet = std::set<std::string>;

// Read-only is not a kind that must be asked for: the locked file and the link to it are found
// with a mask of 0.
TEST_F(EntryKinds, SearchWithoutKindBitsGivesOrdinaryFilesOnly) {
    EXPECT_EQ(foundNames(dir_->dir() + "*.*", 0),
              (NameSet{"plain.txt", "locked.txt", "tofile", "tolocked"}));
}

TEST_F(EntryKinds, SearchOfEveryKindGivesEveryEntry) {
    EXPECT_EQ(foundNames(dir_->dir() + "*", AnyEntry),
              (NameSet{".", "..", "plain.txt", "locked.txt", ".hidden", "sub", ".git", "closed",
                       "pipe", "sock", "tofile", "todir", "dangling", "loop", "tolocked"}));
}

TEST_F(EntryKinds, SearchFollowsTheMask) {
    EXPECT_EQ(foundNames(dir_->dir() + "*.TXT", AnyEntry), (NameSet{"plain.txt", "locked.txt"}));
    // The Directory bit adds directories to the ordinary files rather than limiting the search to
    // them, so both file links appear beside "todir".
    EXPECT_EQ(foundNames(dir_->dir() + "to*.*", Directory),
              (NameSet{"tofile", "todir", "tolocked"}));
}

TEST_F(EntryKinds, SearchRecordCarriesSizeStampAndAttributes) {
    SearchRecord rec;
    // The record carries the link's own name but the size and time of its target.
    ASSERT_EQ(FindFirstEntry(dir_->dir() + "tofile", AnyEntry, rec), 0);
    EXPECT_EQ(rec.name, "tofile");
    EXPECT_EQ(rec.size, 5u);
    EXPECT_EQ(rec.stamp, PackFileStamp(2001, 2, 3, 4, 5, 6));
    EXPECT_EQ(rec.attr, Archive);
    EXPECT_NE(FindNextEntry(rec), 0);
    EXPECT_NE(FindNextEntry(rec), 0) << "a finished search stays finished";
}

struct NoEntryCase {
    const char* label;
    const char* relative;
};

class SearchFindsNothing : public EntryKinds, public testing::WithParamInterface<NoEntryCase> {};

TEST_P(SearchFindsNothing, ReportsNonzero) {
    SearchRecord rec;
    EXPECT_NE(FindFirstEntry(dir_->dir() + GetParam().relative, AnyEntry, rec), 0);
    // A search that fails at the start must leave no handle in the record.
    EXPECT_FALSE(rec.handle);
}

INSTANTIATE_TEST_SUITE_P(Paths, SearchFindsNothing,
                         testing::Values(NoEntryCase{"MaskMatchesNothing", "*.none"},
                                         NoEntryCase{"EmptyMask", ""},
                                         NoEntryCase{"MissingDirectory", "absent/*.*"},
                                         NoEntryCase{"DirectoryPartIsAFile", "plain.txt/*.*"},
                                         NoEntryCase{"DirectoryPartIsAFifo", "pipe/*.*"}),
                         [](const auto& info) { return std::string(info.param.label); });

struct ErrorCase {
    const char* label;
    const char* relative;
    std::int16_t code;
};

class AttributeErrors : public EntryKinds, public testing::WithParamInterface<ErrorCase> {};

TEST_P(AttributeErrors, AreNegatedCodes) {
    EXPECT_EQ(GetAttributes(dir_->file(GetParam().relative)), GetParam().code);
    EXPECT_FALSE(EntryExists(dir_->file(GetParam().relative)));
}

// The code tells which part of the path failed: -2 when the directory is there but the last name
// is not, -3 when the part before the last slash is missing or is no directory.
INSTANTIATE_TEST_SUITE_P(Paths, AttributeErrors,
                         testing::Values(ErrorCase{"MissingFile", "absent.txt", -2},
                                         ErrorCase{"MissingFileInSubdirectory", "sub/absent", -2},
                                         ErrorCase{"MissingDirectory", "absent/file", -3},
                                         ErrorCase{"DirectoryPartIsAFile", "plain.txt/file", -3},
                                         ErrorCase{"DanglingLinkAsDirectory", "dangling/x", -3}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(GetAttributes, DeniedAccessIsMinusFive) {
    TestDir dir; // made 0700 by root, so nobody cannot look inside
    dir.mkdir("inner");
    const std::string file = dir.write("inner/secret.txt", "x");
    // Shows that the file can be reached before the user changes, so -5 below is due to the denied
    // access.
    ASSERT_EQ(GetAttributes(file), Attr::Archive);
    // The result is a plain int, so each check returns its own number: a failure reading 2 means
    // EntryExists was true. The last check sees that a search is refused as well.
    const int childResult = fixture::asNobody([&] {
        if (GetAttributes(file) != -5)
            return 1;
        if (EntryExists(file))
            return 2;
        SearchRecord rec;
        if (FindFirstEntry(dir.dir() + "inner/*.*", Attr::AnyEntry, rec) == 0)
            return 3;
        return 0;
    });
    EXPECT_EQ(childResult, 0);
}

TEST(RemoveFile, RemovesFilesAndLinksButNoDirectory) {
    TestDir dir;
    dir.write("a.txt", "x");
    fixture::symlink(dir, "a.txt", "link");
    dir.mkdir("sub");
    // The link goes first, while its target still exists, so the next line can tell removing the
    // link from removing the file behind it.
    EXPECT_TRUE(RemoveFile(dir.file("link")));
    EXPECT_TRUE(EntryExists(dir.file("a.txt"))) << "removing a link keeps its target";
    EXPECT_TRUE(RemoveFile(dir.file("a.txt")));
    EXPECT_EQ(GetAttributes(dir.file("a.txt")), -2);
    EXPECT_FALSE(RemoveFile(dir.file("sub")));
    // A refusal must also leave the directory in place.
    EXPECT_EQ(GetAttributes(dir.file("sub")), Attr::Directory);
    EXPECT_FALSE(RemoveFile(dir.file("absent")));
}

TEST(RenameEntry, MovesBetweenDirectoriesOfOneFileSystem) {
    TestDir dir;
    dir.mkdir("to");
    dir.write("a.txt", "content");
    EXPECT_TRUE(RenameEntry(dir.file("a.txt"), dir.file("to/b.txt")));
    EXPECT_EQ(GetAttributes(dir.file("a.txt")), -2);
    EXPECT_EQ(ReadFile(dir.file("to/b.txt")), "content");
}

TEST(RenameEntry, NeverReplacesAnExistingFile) {
    TestDir dir;
    dir.write("a.txt", "new");
    dir.write("b.txt", "old");
    // Cleared first, so that the EEXIST below must come from this call and not from an earlier
    // one.
    errno = 0;
    EXPECT_FALSE(RenameEntry(dir.file("a.txt"), dir.file("b.txt")));
    EXPECT_EQ(errno, EEXIST);
    // Both contents are read back, because a refused rename must leave the source as well as the
    // target untouched.
    EXPECT_EQ(ReadFile(dir.file("a.txt")), "new");
    EXPECT_EQ(ReadFile(dir.file("b.txt")), "old");
}

TEST(RenameEntry, FailsForAMissingSource) {
    TestDir dir;
    errno = 0;
    EXPECT_FALSE(RenameEntry(dir.file("absent"), dir.file("b.txt")));
    EXPECT_EQ(errno, ENOENT);
}

TEST(RenameEntry, FailsAcrossFileSystems) {
    TestDir dir;
    // The process id keeps test runs going on at the same time from using the same name.
    const std::string other = "/dev/shm/kolvet-rename-" + std::to_string(::getpid());
    struct stat here {
    }, there{};
    // The case needs two different devices. If either stat fails or both paths lie on one device,
    // the skip returns from the test before anything is renamed.
    if (::stat(dir.path().c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 ||
        here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system at hand";
    dir.write("a.txt", "x");
    errno = 0;
    EXPECT_FALSE(RenameEntry(dir.file("a.txt"), other));
    EXPECT_EQ(errno, EXDEV);
    // The move must fail as a whole and leave the source where it was, with no fallback to
    // copying.
    EXPECT_TRUE(EntryExists(dir.file("a.txt")));
    ::unlink(other.c_str());
}

} // namespace
