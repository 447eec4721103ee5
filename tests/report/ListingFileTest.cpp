/*
 * Checks the text of a saved comparison listing and the way it is put on disk. RunMatchPass fills
 * a ComparisonGrid from two lists, ListingLayout turns the grid and two paths into a header and
 * rows, and ListingFileBytes joins these into the bytes of the file. The first tests compare those
 * bytes and rows. The later ones write through WriteListingFile or WriteFileAtomically into a test
 * directory and check content, permissions, links and errors, and that a failed write leaves the
 * old file whole.
 */
#include "report/ListingFile.h"

#include "AsNobody.h"
#include "SmallFileLimit.h"
#include "compare/Entries.h"
#include "compare/MatchPass.h"
#include "support/FileContent.h"
#include "support/TestDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr FileStamp Older = PackFileStamp(1995, 7, 3, 14, 5, 30);
constexpr FileStamp Newer = PackFileStamp(2003, 11, 28, 0, 7, 0);

const std::string Spaces44(44, ' ');
// A row with no file on either side: both halves keep their full default width of 44. It is built
// from Spaces44, which must stay above it to be initialised first.
const std::string EmptyRowLine = Spaces44 + "\t" + Spaces44 + "\r\n";

// Builds a path of exactly the given length, which must be at least 1, since a smaller one would
// wrap the subtraction below. Path(11) is "/", one "dir45/" and four "x": 1 + 6 + 4.
std::string Path(std::size_t length) {
    std::string path = "/";
    while (path.size() + 6 <= length)
        path += "dir45/";
    path.append(length - path.size(), 'x');
    return path;
}

struct HeaderCase {
    const char* name;
    std::string source;
    std::string target;
    // A name of 20 characters is 8 over the default, so the line grows from 44 to 52.
    std::string longestName; // widens the comparison when longer than 12
    std::string line1;
};

// googletest finds this overload by argument lookup and prints the case name in its messages in
// place of the object's contents.
void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.name;
}

class ListingHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(ListingHeaderTest, PadsTheSourcePathToTheLineWidthPlusOne) {
    const HeaderCase& c = GetParam();
    const DirectoryList source = MakeList({{c.longestName}});
    ComparisonGrid grid;
    // With an empty target nothing is alike, so the file holds a single blank row, yet the grid's
    // widths still follow the source name. That leaves the header as the only thing that varies.
    RunMatchPass(MatchMode::Alike, source, DirectoryList{}, grid);
    const ListingLayout layout(grid, c.source, c.target);
    EXPECT_EQ(ListingFileBytes(layout), c.line1 + "\r\n\r\n" +
                                            std::string(grid.widths().line(), ' ') + "\t" +
                                            std::string(grid.widths().line(), ' ') + "\r\n");
}

// The source path is padded to the line width plus one, then a tab follows: 11 + 34 = 45, or 11 +
// 42 = 53 in the wider comparison. A path of 45 gets no padding, and one of 46 is written whole,
// so its tab moves right. Padding counts characters: the accented path has 8 and gets 37 blanks.
INSTANTIATE_TEST_SUITE_P(
    Paths, ListingHeaderTest,
    testing::Values(
        HeaderCase{"NoPathChosen", "", "", "a", std::string(45, ' ') + "\t"},
        HeaderCase{"Path11", Path(11), "/t/*.*", "a", Path(11) + std::string(34, ' ') + "\t/t/*.*"},
        HeaderCase{"Path44", Path(44), "/t/*.*", "a", Path(44) + " \t/t/*.*"},
        HeaderCase{"Path45", Path(45), "/t/*.*", "a", Path(45) + "\t/t/*.*"},
        HeaderCase{"Path46", Path(46), "/t/*.*", "a", Path(46) + "\t/t/*.*"},
        HeaderCase{"Path11InAComparisonOfWidth52", Path(11), "/t/*.*", "twenty-characters.tx",
                   Path(11) + std::string(42, ' ') + "\t/t/*.*"},
        HeaderCase{"Path52InAComparisonOfWidth52", Path(52), "", "twenty-characters.tx",
                   Path(52) + " \t"},
        HeaderCase{"AccentedPathCountsCharacters", "/\xC3\xA9t\xC3\xA9/*.*", "/t/*.*", "a",
                   "/\xC3\xA9t\xC3\xA9/*.*" + std::string(37, ' ') + "\t/t/*.*"},
        HeaderCase{"EachByteThatIsNotUtf8CountsOneCharacter", "/\x80\x80\xFF/*.*", "/t/*.*", "a",
                   "/\x80\x80\xFF/*.*" + std::string(37, ' ') + "\t/t/*.*"}),
    [](const auto& info) { return std::string(info.param.name); });

// Source a.txt only, b.txt paired with the source older, c.txt paired with
// the target older, d.txt paired with equal stamps, e.txt target only.
class ListingRowsTest : public testing::Test {
protected:
    // Runs once the members below are constructed, so both lists are filled before they are
    // matched.
    void SetUp() override { RunMatchPass(MatchMode::All, source, target, grid); }
    DirectoryList source = MakeList(
        {{"a.txt", Older, 5}, {"b.txt", Older, 12345}, {"c.txt", Newer, 1}, {"d.txt", Older, 2}});
    // d.txt has equal stamps but sizes 2 and 3, and still shares one row: in this mode a differing
    // size does not split a pair.
    DirectoryList target = MakeList(
        {{"b.txt", Newer, 12345}, {"c.txt", Older, 1}, {"d.txt", Older, 3}, {"e.txt", Newer, 0}});
    ComparisonGrid grid;
};

TEST_F(ListingRowsTest, FileHoldsOneLinePerRowSourcePartTabTargetPart) {
    const ListingLayout layout(grid, "/s/*.*", "/t/*.txt");
    // Six characters of path and 39 blanks make 45. A file that exists on one side only leaves 44
    // blanks on the other, so the tab stands in the same column in each row.
    const std::string expected = "/s/*.*" + std::string(39, ' ') +
                                 "\t/t/*.txt\r\n"
                                 "\r\n"
                                 " a.txt                 5   7/03/95   2:05pm \t" +
                                 Spaces44 +
                                 "\r\n"
                                 " b.txt             12345   7/03/95   2:05pm \t b.txt             "
                                 "12345  11/28/03  12:07am \r\n"
                                 " c.txt                 1  11/28/03  12:07am \t c.txt             "
                                 "    1   7/03/95   2:05pm \r\n"
                                 " d.txt                 2   7/03/95   2:05pm \t d.txt             "
                                 "    3   7/03/95   2:05pm \r\n" +
                                 Spaces44 + "\t e.txt                 0  11/28/03  12:07am \r\n";
    EXPECT_EQ(ListingFileBytes(layout), expected);
}

TEST_F(ListingRowsTest, OnlyTheStrictlyOlderFileOfAPairIsOlder) {
    const ListingLayout layout(grid, "", "");
    // Must be an ASSERT: with more rows than five the loop would read past the end of expected.
    ASSERT_EQ(layout.rowCount(), 5);
    const OlderPart expected[] = {OlderPart::None, OlderPart::Source, OlderPart::Target,
                                  OlderPart::None, OlderPart::None};
    for (int row = 0; row < layout.rowCount(); ++row)
        EXPECT_EQ(layout.row(row).older, expected[row]) << row;
}

// The first text is taken before the cells change and the second from a new layout of the changed
// grid, so a mark that reached the file would show as a difference.
TEST_F(ListingRowsTest, MarksAreNotPartOfTheListing) {
    const std::string before = ListingFileBytes(ListingLayout(grid, "", ""));
    grid.setCell(0, 1, {CellKind::Check});
    grid.setCell(2, 1, {CellKind::Blank});
    EXPECT_EQ(ListingFileBytes(ListingLayout(grid, "", "")), before);
}

TEST(ListingFileTest, AnEmptyComparisonStillHasOneRowLine) {
    ComparisonGrid grid;
    RunMatchPass(MatchMode::All, DirectoryList{}, DirectoryList{}, grid);
    EXPECT_EQ(ListingFileBytes(ListingLayout(grid, "", "")),
              std::string(45, ' ') + "\t\r\n\r\n" + EmptyRowLine);
}

TEST(ListingFileTest, RowsOfAWideComparisonHaveTheLineWidthOnBothSides) {
    const DirectoryList source = MakeList({{"a-rather-long-file-name.txt", Older, 1}});
    ComparisonGrid grid;
    RunMatchPass(MatchMode::All, source, DirectoryList{}, grid);
    // The layout is a temporary that is gone after this statement, so the row is kept by value.
    // The name has 27 characters, 15 over the default, which makes each side 44 + 15 = 59 wide.
    const ListingRow row = ListingLayout(grid, "", "").row(0);
    EXPECT_EQ(row.source, " a-rather-long-file-name.txt          1   7/03/95   2:05pm ");
    EXPECT_EQ(row.target, std::string(row.source.size(), ' '));
}

class ListingWriteTest : public testing::Test {
protected:
    // Two empty lists give the shortest listing; these tests are about writing, not content.
    ListingWriteTest() { RunMatchPass(MatchMode::All, DirectoryList{}, DirectoryList{}, grid); }
    std::string bytes() const { return ListingFileBytes(ListingLayout(grid, "", "")); }
    TestDir dir;
    ComparisonGrid grid;
};

TEST_F(ListingWriteTest, CreatesOrReplacesTheFile) {
    const std::string path = dir.file("listing.txt");
    EXPECT_FALSE(WriteListingFile(path, ListingLayout(grid, "", "")).failed());
    EXPECT_EQ(ReadFile(path), bytes());
    // The old text is longer than the new one, so an overwrite without truncation would leave a
    // tail behind.
    dir.write("old.txt", "a much longer old content that must not survive in any part\n");
    EXPECT_FALSE(WriteFileAtomically(dir.file("old.txt"), "new").failed());
    EXPECT_EQ(ReadFile(dir.file("old.txt")), "new");
}

TEST_F(ListingWriteTest, ANameThatIsNotUtf8IsWrittenUnderItsBytes) {
    const std::string path = dir.file("list\xFF\xFE.txt");
    EXPECT_FALSE(WriteFileAtomically(path, "bytes").failed());
    EXPECT_EQ(ReadFile(path), "bytes");
    // Exactly one entry means that neither a temporary file nor a second file under a converted
    // name was left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ListingWriteTest, AReplacedFileKeepsItsPermissions) {
    const std::string path = dir.write("listing.txt", "old");
    dir.chmod("listing.txt", 0640);
    EXPECT_FALSE(WriteFileAtomically(path, "new").failed());
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask removes the file type and keeps the permission bits together with setuid, setgid
    // and sticky.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// The link and its file lie in different directories. Renaming a new file onto the link's own path
// would replace the link and leave the real file old, so both are checked.
TEST_F(ListingWriteTest, ALinkAtThePathStaysALinkAndItsFileIsReplaced) {
    dir.mkdir("real");
    const std::string target = dir.write("real/listing.txt", "old");
    const std::string link = dir.file("link.txt");
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    EXPECT_FALSE(WriteFileAtomically(link, "new").failed());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFile(target), "new");
}

TEST_F(ListingWriteTest, AMissingDirectoryIsAnErrorAndCreatesNothing) {
    const std::string path = dir.file("missing/listing.txt");
    const SystemError error = WriteListingFile(path, ListingLayout(grid, "", ""));
    EXPECT_EQ(error.errnum, ENOENT);
    // The error names the path that was asked for, not the missing directory or a temporary name.
    EXPECT_EQ(error.path, path);
    EXPECT_EQ(error.reason(), "No such file or directory");
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing")));
}

// The directory is not empty, so the file inside shows that it was neither removed nor replaced.
TEST_F(ListingWriteTest, ADirectoryAtThePathIsAnErrorAndStaysAsItWas) {
    dir.mkdir("taken");
    dir.write("taken/inside.txt", "kept");
    const SystemError error = WriteFileAtomically(dir.file("taken"), "new");
    EXPECT_EQ(error.errnum, EISDIR);
    EXPECT_EQ(error.reason(), "Is a directory");
    EXPECT_EQ(ReadFile(dir.file("taken/inside.txt")), "kept");
}

TEST_F(ListingWriteTest, AWriteCutShortIsAnErrorAndTheOldFileStays) {
    const std::string path = dir.write("listing.txt", "old listing\r\n");
    // Declared outside the block so that it outlives the limit, which applies to the write alone.
    SystemError error;
    {
        const SmallFileLimit limit;
        error = WriteFileAtomically(path, std::string(100, 'x'));
    }
    EXPECT_EQ(error.errnum, EFBIG);
    EXPECT_EQ(ReadFile(path), "old listing\r\n");
    // The partly written data must not remain as a second entry beside the old file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(ListingWriteTest, AFailureLeavesTheExistingFileAsItWas) {
    // The file itself is writable by anyone, but its directory is not: a
    // writer that truncated the file in place would succeed and lose it.
    const std::string path = dir.write("listing.txt", "old listing\r\n");
    // Anyone may write the file, while 0755 on the directory lets nobody enter it but not create
    // or rename entries there.
    dir.chmod("listing.txt", 0666);
    ::chmod(dir.path().c_str(), 0755);
    // The child works on a copy of the memory, so only its exit code comes back. An errno fits, as
    // EACCES is 13, and 0 stands for a wrong reason text. The test has to run as root: if the
    // child cannot drop its privileges the result is -1 and the comparison fails.
    const int errnum = RunAsNobody([&] {
        const SystemError error = WriteFileAtomically(path, "new listing\r\n");
        return error.reason() == "Permission denied" ? error.errnum : 0;
    });
    EXPECT_EQ(errnum, EACCES);
    EXPECT_EQ(ReadFile(path), "old listing\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()),
              1);
}

} // namespace
