/*
 * Checks that a path is split after its last slash into a directory and a mask, which directory is
 * then searched, and that joining the two puts exactly one slash between them.
 */
#include "listing/PathText.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    const char* label;
    const char* path;
    const char* directory;
    const char* mask;
    // Same as the directory part, except that a path without a slash is searched in ".".
    const char* searched;
};

class PathSplitTest : public testing::TestWithParam<SplitCase> {};

// The directory keeps its slash, so directory plus mask gives the path back: "/a b/" and "c d.*".
TEST_P(PathSplitTest, SplitsAtTheLastSlash) {
    const SplitCase& c = GetParam();
    EXPECT_EQ(DirectoryPart(c.path), c.directory);
    EXPECT_EQ(MaskPart(c.path), c.mask);
    EXPECT_EQ(SearchedDirectory(c.path), c.searched);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathSplitTest,
    testing::Values(SplitCase{"DirectoryAndMask", "/home/ann/*.*", "/home/ann/", "*.*",
                              "/home/ann/"},
                    SplitCase{"Root", "/*.txt", "/", "*.txt", "/"},
                    SplitCase{"NoMask", "/home/ann/", "/home/ann/", "", "/home/ann/"},
                    SplitCase{"NoSlash", "*.*", "", "*.*", "."},
                    SplitCase{"Empty", "", "", "", "."},
                    SplitCase{"SpacesKept", "/a b/c d.*", "/a b/", "c d.*", "/a b/"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(JoinPath, AddsOneSlash) {
    EXPECT_EQ(JoinPath("/home/ann", "*.*"), "/home/ann/*.*");
    EXPECT_EQ(JoinPath("/home/ann/", "*.*"), "/home/ann/*.*");
    EXPECT_EQ(JoinPath("/", "*.txt"), "/*.txt");
    EXPECT_EQ(JoinPath("", "*.*"), "/*.*");
}

} // namespace
