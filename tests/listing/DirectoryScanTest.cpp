/*
 * Checks ScanDirectory on real files, both against spelled-out results and against a list built
 * entry by entry through FindFirstEntry and FindNextEntry. The awkward names, links, times and
 * sizes sit in one directory that is made once per suite and only read by its tests; tests that
 * need other contents make their own. Because some directories hold a fifo, an alarm ends runs in
 * which an open blocks.
 */
#include "listing/DirectoryScan.h"

#include "ListingFixture.h"
#include "listing/FileAttributes.h"
#include "listing/FileServices.h"
#include "listing/ListingLine.h"
#include "listing/NameCollator.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using Names = std::vector<std::string>;
using fixture::names;

// ScanDirectory adds to the list it is given, so each call starts from a fresh one to get the
// result of a single scan.
DirectoryList scan(const std::string& path) {
    DirectoryList list;
    ScanDirectory(path, list);
    return list;
}

// The list as the file services give it, entry by entry.
DirectoryList scanThroughServices(const std::string& path) {
    DirectoryList list;
    SearchRecord rec;
    // Asks for every kind of entry and leaves the filtering to the loop body. Status 0 means rec
    // holds an entry; any other value ends the loop, so a path that cannot be searched gives an
    // empty list.
    for (int status = FindFirstEntry(path, Attr::AnyEntry, rec); status == 0;
         status = FindNextEntry(rec)) {
        if (rec.attr & Attr::NotListed)
            continue;
        DirEntry entry;
        entry.name = rec.name;
        // Key and width come from the shown form, while the entry keeps the name as the search
        // gave it. Both must be derived the same way as in the scan, or expectSameLists fails.
        const std::string shown = ShownName(rec.name);
        entry.key = NameCollator::user().sortKey(shown);
        entry.size = rec.size;
        entry.stamp = rec.stamp;
        entry.width = static_cast<std::uint32_t>(DisplayWidth(shown));
        entry.attr = rec.attr;
        list.add(entry);
    }
    return list;
}

void expectSameLists(const DirectoryList& actual, const DirectoryList& expected) {
    // Leaves this function on a mismatch, so the loop never pairs different files or indexes past
    // the shorter list. The calling test still goes on, since ASSERT returns only from the
    // function it stands in.
    ASSERT_EQ(names(actual), names(expected));
    for (int i = 0; i < actual.count(); ++i) {
        const DirEntry& a = actual.at(i);
        const DirEntry& e = expected.at(i);
        EXPECT_EQ(a.key, e.key) << a.name;
        EXPECT_EQ(a.size, e.size) << a.name;
        EXPECT_EQ(a.stamp, e.stamp) << a.name;
        EXPECT_EQ(a.width, e.width) << a.name;
        EXPECT_EQ(a.attr, e.attr) << a.name;
    }
}

// Cuts a test short instead of letting a blocking open hang it.
class HangGuard {
public:
    // After 30 seconds SIGALRM arrives, and its default action ends the whole test process, not
    // just the one test. A process has a single alarm, so a second guard would replace the first
    // one's time.
    HangGuard() { ::alarm(30); }
    // Cancels the alarm; otherwise it would strike a later test.
    ~HangGuard() { ::alarm(0); }
};

const std::time_t Noon2001 = TestDir::localTime(2001, 6, 15, 12, 0, 0);
// 251 + 4 = 255 bytes, the longest file name that common Linux file systems accept.
const std::string LongName = std::string(251, 'n') + ".txt";
// The bytes FF and FE occur nowhere in valid UTF-8. The escape ends before "name" because n is not
// a hex digit.
const std::string NotUtf8 = "bad\xFF\xFEname";

// Every awkward thing a directory can hold.
class AwkwardDirectory : public testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new TestDir;
        TestDir& d = *dir_;
        d.write("with space.txt", "1", Noon2001);
        d.write("new\nline", "22", Noon2001);
        d.write(NotUtf8, "333", Noon2001);
        d.write(LongName, "4444", Noon2001);
        // The twins need a file system that tells case apart. Their sizes, 1 and 2, reveal a
        // mix-up between them.
        d.write("CaseTwin", "a", Noon2001);
        d.write("casetwin", "bb", Noon2001);
        // Size and time differ from those of the other files, so link.dat can only show 10 bytes
        // and 1999 if the link was followed.
        d.write("target.dat", "0123456789", TestDir::localTime(1999, 12, 31, 23, 59, 58));
        fixture::symlink(d, "target.dat", "link.dat");
        d.mkdir("subdir");
        fixture::symlink(d, "subdir", "dirlink");
        fixture::symlink(d, "missing", "dangling");
        // A link to itself: following it fails, though the entry exists.
        fixture::symlink(d, "loop", "loop");
        // Opening a fifo for reading normally waits for a writer, and none comes here.
        fixture::fifo(d, "pipe");
        d.write("empty", "", Noon2001);
        // off_t{5} makes the shift run in the wider type. The size is 5368709123; cut to 32 bits
        // it would read 1073741827.
        fixture::sparse(d, "huge.img", (off_t{5} << 30) + 3, Noon2001);
        d.write("old.txt", "o", TestDir::localTime(1975, 5, 5, 5, 5, 5));
        d.write("future.txt", "f", TestDir::localTime(2150, 1, 1, 0, 0, 0));
        // The last argument is nanoseconds: 0.1 s past noon here, and 12:00:01.9 in the next file.
        // Both must be stamped as noon, since stamps step by two seconds and round down; rounding
        // 1.9 up would give 12:00:02.
        d.write("tenth.txt", "t", TestDir::localTime(2001, 6, 15, 12, 0, 0), 100000000);
        d.write("ninetenths.txt", "t", TestDir::localTime(2001, 6, 15, 12, 0, 1), 900000000);
        d.write("readonly.txt", "r", Noon2001);
        d.chmod("readonly.txt", 0444);
        d.write(".hidden", "h", Noon2001);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    // The result points into the list, so the list must outlive it and stay unchanged meanwhile.
    // Gives null when no entry has exactly this name.
    static const DirEntry* find(const DirectoryList& list, const std::string& name) {
        for (int i = 0; i < list.count(); ++i)
            if (list.at(i).name == name)
                return &list.at(i);
        return nullptr;
    }
    // Also used by the derived ScannedFile suite, which runs the set-up and tear-down again for
    // itself. Suites run one after another, so the pointer never serves two directories at once.
    static TestDir* dir_;
};
TestDir* AwkwardDirectory::dir_ = nullptr;

TEST_F(AwkwardDirectory, ListsExactlyTheOrdinaryFiles) {
    HangGuard guard;
    const DirectoryList list = scan(dir_->dir() + "*.*");
    Names listed = names(list);
    // Both sides are sorted by bytes, so this test checks only which files are listed, not the
    // collation.
    std::sort(listed.begin(), listed.end());
    Names expected = {"with space.txt", "new\nline",      NotUtf8,       LongName,
                      "CaseTwin",       "casetwin",       "target.dat",  "link.dat",
                      "empty",          "huge.img",       "old.txt",     "future.txt",
                      "tenth.txt",      "ninetenths.txt", "readonly.txt"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
}

TEST_F(AwkwardDirectory, GivesWhatTheFileServicesGive) {
    HangGuard guard;
    expectSameLists(scan(dir_->dir() + "*.*"), scanThroughServices(dir_->dir() + "*.*"));
}

struct FileCase {
    const char* label;
    std::string name;
    std::uint64_t size;
    FileStamp stamp;
    std::uint8_t attr;
    std::uint32_t width;
};

class ScannedFile : public AwkwardDirectory, public testing::WithParamInterface<FileCase> {};

TEST_P(ScannedFile, CarriesSizeStampAttributesAndWidth) {
    HangGuard guard;
    const DirectoryList list = scan(dir_->dir() + "*.*");
    const FileCase& c = GetParam();
    const DirEntry* entry = find(list, c.name);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->size, c.size);
    EXPECT_EQ(entry->stamp, c.stamp);
    EXPECT_EQ(entry->attr, c.attr);
    EXPECT_EQ(entry->width, c.width);
}

// Packed from calendar fields, while Noon2001 is a time made from the same local fields, so the
// expected stamps do not depend on the machine's zone.
const FileStamp NoonStamp = PackFileStamp(2001, 6, 15, 12, 0, 0);

// Widths count columns, not bytes that decode: the newline counts one, giving 8 for "new\nline",
// and so does each invalid byte, giving 3 + 2 + 4 = 9 for NotUtf8. The times of 1975 and 2150 must
// come out as the first and last stamps of the range, 1980 and 2107.
INSTANTIATE_TEST_SUITE_P(
    Files, ScannedFile,
    testing::Values(FileCase{"NameWithSpace", "with space.txt", 1, NoonStamp, Attr::Archive, 14},
                    FileCase{"NameWithNewline", "new\nline", 2, NoonStamp, Attr::Archive, 8},
                    FileCase{"NameNotUtf8", NotUtf8, 3, NoonStamp, Attr::Archive, 9},
                    FileCase{"LongestName", LongName, 4, NoonStamp, Attr::Archive, 255},
                    FileCase{"LinkToFileHasTargetSizeAndTime", "link.dat", 10,
                             PackFileStamp(1999, 12, 31, 23, 59, 58), Attr::Archive, 8},
                    FileCase{"EmptyFile", "empty", 0, NoonStamp, Attr::Archive, 5},
                    FileCase{"OverFourGibibytes", "huge.img", (std::uint64_t{5} << 30) + 3,
                             NoonStamp, Attr::Archive, 8},
                    FileCase{"Before1980Clamped", "old.txt", 1, PackFileStamp(1980, 1, 1, 0, 0, 0),
                             Attr::Archive, 7},
                    FileCase{"After2107Clamped", "future.txt", 1,
                             PackFileStamp(2107, 12, 31, 23, 59, 58), Attr::Archive, 10},
                    FileCase{"TenthOfASecond", "tenth.txt", 1, NoonStamp, Attr::Archive, 9},
                    FileCase{"NineTenthsPastTheNextSecond", "ninetenths.txt", 1, NoonStamp,
                             Attr::Archive, 14},
                    FileCase{"ReadOnlyListed", "readonly.txt", 1, NoonStamp,
                             Attr::Archive | Attr::ReadOnly, 12}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AwkwardDirectory, NamesDifferingInCaseAreAdjacent) {
    const Names listed = names(scan(dir_->dir() + "case*"));
    EXPECT_EQ(listed, (Names{"CaseTwin", "casetwin"}));
}

TEST_F(AwkwardDirectory, ScanningTwiceGivesTheSameList) {
    HangGuard guard;
    expectSameLists(scan(dir_->dir() + "*.*"), scan(dir_->dir() + "*.*"));
}

TEST_F(AwkwardDirectory, MaskSelectsTheFiles) {
    EXPECT_EQ(names(scan(dir_->dir() + "*.TXT")),
              (Names{"future.txt", "ninetenths.txt", LongName, "old.txt", "readonly.txt",
                     "tenth.txt", "with space.txt"}));
}

TEST(ScanDirectory, OrdersByNameWhateverTheOrderOnDisk) {
    TestDir dir;
    for (const char* name : {"READ.ME", "A.BAT", "ZETA.DAT"})
        dir.write(name, "x");
    EXPECT_EQ(names(scan(dir.dir() + "*.*")), (Names{"A.BAT", "READ.ME", "ZETA.DAT"}));
}

TEST(ScanDirectory, OnlyDirectoriesHiddenAndSystemEntriesGiveAnEmptyList) {
    HangGuard guard;
    TestDir dir;
    dir.mkdir("one");
    dir.mkdir("two");
    dir.write(".profile", "x");
    fixture::fifo(dir, "pipe");
    fixture::socket(dir, "sock");
    EXPECT_EQ(scan(dir.dir() + "*.*").count(), 0);
}

struct EmptyCase {
    const char* label;
    const char* relative;
};

class ScanAddsNothing : public testing::TestWithParam<EmptyCase> {};

TEST_P(ScanAddsNothing, ForPath) {
    HangGuard guard;
    TestDir dir;
    // A file that would match *.* ensures that an empty result comes from the path under test, not
    // from an empty directory.
    dir.write("a.txt", "x");
    fixture::fifo(dir, "pipe");
    EXPECT_EQ(scan(dir.dir() + GetParam().relative).count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, ScanAddsNothing,
                         testing::Values(EmptyCase{"MaskMatchingNothing", "*.none"},
                                         EmptyCase{"EmptyMask", ""},
                                         EmptyCase{"MissingDirectory", "absent/*.*"},
                                         EmptyCase{"DirectoryPartIsAFile", "a.txt/*.*"},
                                         EmptyCase{"DirectoryPartIsAFifo", "pipe/*.*"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(ScanDirectory, UnreadableDirectoryAddsNothing) {
    TestDir dir; // 0700 and root's: closed to nobody
    dir.write("a.txt", "x");
    // Shows that the mask finds the file for the current user, so the 0 below can only come from
    // the change of user.
    ASSERT_EQ(scan(dir.dir() + "*.*").count(), 1);
    EXPECT_EQ(fixture::asNobody([&] { return scan(dir.dir() + "*.*").count(); }), 0);
}

TEST(ScanDirectory, AddsToWhatTheListHolds) {
    TestDir dir;
    dir.write("b.txt", "x", Noon2001);
    dir.write("c.txt", "x", Noon2001);
    DirectoryList list = scan(dir.dir() + "b.txt");
    // Finds b.txt a second time; it must not be doubled, while c.txt joins it.
    ScanDirectory(dir.dir() + "*.*", list);
    EXPECT_EQ(names(list), (Names{"b.txt", "c.txt"}));
}

TEST(ScanDirectory, ManyFilesGiveWhatTheFileServicesGive) {
    // Enough files that the scan spreads over several threads, with times
    // over more than a year of a zone that switches to summer time and back.
    const fixture::ZoneScope zone("Europe/Berlin");
    TestDir dir;
    // 7 and 10000 share no factor, so i * 7 % 10000 yields each number once, in an order unlike
    // the sorted one: i = 1 gives 7, i = 1429 gives 3. The last time lies 9999 * 3607 = 36066393 s
    // after the first, about 417 days, and the odd step varies minutes and seconds.
    for (int i = 0; i < 10000; ++i) {
        const std::string name = (i % 3 ? "File " : "file ") + std::to_string(i * 7 % 10000);
        dir.write(name + (i % 5 ? ".txt" : ".TXT"), "", Noon2001 + i * 3607);
    }
    for (const char* mask : {"*.*", "file 1*.t?t"}) {
        SCOPED_TRACE(mask);
        expectSameLists(scan(dir.dir() + mask), scanThroughServices(dir.dir() + mask));
    }
}

} // namespace
