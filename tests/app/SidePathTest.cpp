/*
 * Checks how SidePathFromArgument turns one command-line argument into an absolute directory
 * followed by a file mask. Each row of the table gives an argument and the exact result, with
 * /home/user/work as the working directory.
 */
#include "app/SidePath.h"

#include <gtest/gtest.h>

namespace {

struct SideCase {
    const char* name;
    std::string argument;
    std::string sidePath;
};

// Shows a failing row by its name in GoogleTest's messages.
void PrintTo(const SideCase& c, std::ostream* os) {
    *os << c.name;
}

class SidePathTest : public testing::TestWithParam<SideCase> {};

TEST_P(SidePathTest, FormsTheDirectoryAndMask) {
    EXPECT_EQ(SidePathFromArgument(GetParam().argument, "/home/user/work"), GetParam().sidePath);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, SidePathTest,
    testing::Values(SideCase{"AbsoluteDirectory", "/data/src", "/data/src/*.*"},
                    SideCase{"TrailingSlash", "/data/src/", "/data/src/*.*"},
                    SideCase{"Root", "/", "/*.*"}, SideCase{"RootMask", "/*.txt", "/*.txt"},
                    SideCase{"DirectoryAndStarMask", "/data/src/*.txt", "/data/src/*.txt"},
                    SideCase{"QuestionMarkMask", "/data/read?.me", "/data/read?.me"},
                    SideCase{"FileNameWithoutWildcardIsADirectory", "/data/readme.txt",
                             "/data/readme.txt/*.*"},
                    SideCase{"WildcardInAnEarlierComponentOnly", "/da*a/src", "/da*a/src/*.*"},
                    SideCase{"Relative", "src", "/home/user/work/src/*.*"},
                    SideCase{"RelativeWithMask", "src/*.c", "/home/user/work/src/*.c"},
                    SideCase{"MaskAlone", "*.c", "/home/user/work/*.c"},
                    SideCase{"Dot", ".", "/home/user/work/*.*"},
                    SideCase{"DotDot", "..", "/home/user/*.*"},
                    SideCase{"DotsInside", "./a/../b/./c/", "/home/user/work/b/c/*.*"},
                    SideCase{"AboveTheRoot", "/../../x", "/x/*.*"},
                    SideCase{"RepeatedSlashes", "//data///src//*.*", "/data/src/*.*"},
                    SideCase{"NameBytesKept", "/d\xff\xfe/*.*", "/d\xff\xfe/*.*"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
