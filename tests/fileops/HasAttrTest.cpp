/*
 * Checks HasAttr, which tells whether all requested attribute bits are set for a path, against
 * files made with chosen modes. Read-only follows the owner's write bit. A path that cannot be
 * queried yields a negative code whose bits are tested like real attributes, so the answer depends
 * on the kind of failure.
 */
#include "fileops/FilePrimitives.h"

#include "FileTestSupport.h"
#include "listing/FileAttributes.h"
#include "support/TestDir.h"

#include <gtest/gtest.h>

using namespace filetest;

namespace {

struct HasAttrCase {
    const char* name;
    const char* file; // relative to the test directory
    // Applied after the file is written, so a mode without write permission does not hinder the
    // setup.
    mode_t mode;      // 0: the file is not made
    std::uint16_t attr;
    bool expected;
};

class HasAttrTest : public ::testing::TestWithParam<HasAttrCase> {};

TEST_P(HasAttrTest, TestsTheRequestedBits) {
    TestDir dir;
    const HasAttrCase& c = GetParam();
    if (c.mode != 0) {
        dir.write(c.file, "x");
        dir.chmod(c.file, c.mode);
    }
    EXPECT_EQ(HasAttr(dir.file(c.file), c.attr), c.expected);
}

// In two's complement -2 ends in binary 10 and -3 in 01, so bit 0 differs between a missing file
// and a missing directory. Mode 0466 lets group and others write, yet counts as read-only.
INSTANTIATE_TEST_SUITE_P(
    Cases, HasAttrTest,
    ::testing::Values(
        HasAttrCase{"WritableFileIsNotReadOnly", "a.txt", 0644, Attr::ReadOnly, false},
        HasAttrCase{"ClearOwnerWriteBitIsReadOnly", "a.txt", 0466, Attr::ReadOnly, true},
        // -2 has bit 0 clear.
        HasAttrCase{"MissingFileIsNotReadOnly", "a.txt", 0, Attr::ReadOnly, false},
        // -3 has bit 0 set.
        HasAttrCase{"MissingDirectoryCountsAsReadOnly", "no/a.txt", 0, Attr::ReadOnly, true},
        HasAttrCase{"NoBitsAlwaysHold", "a.txt", 0, 0, true},
        HasAttrCase{"EveryRequestedBitMustBeSet", ".a", 0444, Attr::ReadOnly | Attr::Hidden, true},
        HasAttrCase{"OneMissingBitFails", ".a", 0644, Attr::ReadOnly | Attr::Hidden, false}),
    [](const auto& info) { return std::string(info.param.name); });

// -5 has bit 0 set: a file whose attributes cannot be read counts as read-only.
TEST(HasAttr, AccessDeniedCountsAsReadOnly) {
    TestDir dir;
    ::chmod(dir.path().c_str(), 0755);
    dir.mkdir("closed");
    dir.write("closed/a.txt", "x");
    // Set last; "nobody" can enter the test directory but not this one.
    dir.chmod("closed", 0700);

    // Root would pass the closed directory, hence the child. Its failure codes, 120 and -1, differ
    // from the expected 1.
    const int readOnly =
        RunInChild([&] { return HasAttr(dir.file("closed/a.txt"), Attr::ReadOnly) ? 1 : 0; },
                   Privilege::Nobody);

    EXPECT_EQ(readOnly, 1);
}

} // namespace
