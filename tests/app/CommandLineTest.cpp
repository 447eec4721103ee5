/*
 * Checks how CommandLine::parse turns program arguments into an action, a view, side paths and an
 * output path. Each row of a table goes through Parse, which hands the parser the arguments twice,
 * as decoded QStrings and as raw bytes, with /cwd as the working directory. The parameterized test
 * then compares the resulting Command with the row, or for a refused command line asks for an
 * error text and stops. A separate test searches the help text for the usage forms and exit codes.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// Both lists are filled in step, so an index means the same argument in each, and both begin with
// the program name as argv does. Decoding can lose bytes that are not valid in the local encoding;
// the raw list is what lets the cases below expect such bytes back unchanged.
Command Parse(const std::vector<std::string>& arguments) {
    QStringList decoded;
    std::vector<std::string> raw{"kolvet"};
    decoded << "kolvet";
    for (const std::string& argument : arguments) {
        raw.push_back(argument);
        decoded << QString::fromLocal8Bit(argument);
    }
    CommandLine line;
    return line.parse(decoded, raw, "/cwd");
}

// For rows whose action is Wrong, the view, sidePaths and outputPath are fillers that are never
// compared.
struct ParseCase {
    // Also becomes the end of the test's name, so it must be unique in the table and made of
    // letters and digits.
    const char* name;
    std::vector<std::string> arguments;
    CommandAction action;
    MatchMode view;
    std::vector<std::string> sidePaths;
    std::string outputPath;
};

// GoogleTest finds this overload through the argument's type and prints a failing row by its name
// instead of dumping its bytes.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineTest : public testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineTest, ReadsTheCommand) {
    const ParseCase& c = GetParam();
    const Command command = Parse(c.arguments);
    // Adding the parser's error text tells why a command line that should be accepted was refused.
    EXPECT_EQ(command.action, c.action) << command.error;
    // A refused command line promises no more than an error text, so the remaining fields are not
    // looked at.
    if (command.action == CommandAction::Wrong) {
        EXPECT_FALSE(command.error.empty());
        return;
    }
    EXPECT_EQ(command.view, c.view);
    EXPECT_EQ(command.sidePaths, c.sidePaths);
    EXPECT_EQ(command.outputPath, c.outputPath);
}

using A = CommandAction;
using V = MatchMode;

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    testing::Values(
        ParseCase{"NoArguments", {}, A::Window, V::All, {}, ""},
        ParseCase{"SourceOnly", {"s"}, A::Window, V::All, {"/cwd/s/*.*"}, ""},
        ParseCase{"BothSides", {"/s/*.c", "t"}, A::Window, V::All, {"/s/*.c", "/cwd/t/*.*"}, ""},
        ParseCase{"ThreeSides", {"a", "b", "c"}, A::Wrong, V::All, {}, ""},
        ParseCase{"List", {"--list", "/s", "/t"}, A::List, V::All, {"/s/*.*", "/t/*.*"}, ""},
        ParseCase{"ListDifferent",
                  {"--list", "--view=different", "/s", "/t"},
                  A::List,
                  V::Different,
                  {"/s/*.*", "/t/*.*"},
                  ""},
        ParseCase{"ListAlikeSeparateValue",
                  {"--view", "alike", "/s", "/t", "--list"},
                  A::List,
                  V::Alike,
                  {"/s/*.*", "/t/*.*"},
                  ""},
        ParseCase{"ListToFile",
                  {"--list", "--output=out.txt", "/s", "/t"},
                  A::List,
                  V::All,
                  {"/s/*.*", "/t/*.*"},
                  "out.txt"},
        ParseCase{"ListOneSide", {"--list", "/s"}, A::Wrong, V::All, {}, ""},
        ParseCase{"ListThreeSides", {"--list", "/s", "/t", "/u"}, A::Wrong, V::All, {}, ""},
        ParseCase{"UnknownView", {"--list", "--view=newer", "/s", "/t"}, A::Wrong, V::All, {}, ""},
        ParseCase{"ViewWithoutList", {"--view=all", "/s", "/t"}, A::Wrong, V::All, {}, ""},
        ParseCase{"OutputWithoutList", {"--output=x", "/s"}, A::Wrong, V::All, {}, ""},
        ParseCase{"EmptyOutput", {"--list", "--output=", "/s", "/t"}, A::Wrong, V::All, {}, ""},
        ParseCase{"UnknownOption", {"--frobnicate"}, A::Wrong, V::All, {}, ""},
        ParseCase{
            "MissingOptionValue", {"--list", "/s", "/t", "--output"}, A::Wrong, V::All, {}, ""},
        ParseCase{"Help", {"--help"}, A::Help, V::All, {}, ""},
        ParseCase{"ShortHelp", {"-h"}, A::Help, V::All, {}, ""},
        ParseCase{"Version", {"--version"}, A::Version, V::All, {}, ""},
        ParseCase{"DashDashEndsOptions",
                  {"--list", "--", "--s", "/t"},
                  A::List,
                  V::All,
                  {"/cwd/--s/*.*", "/t/*.*"},
                  ""},
        ParseCase{"InvalidUtf8KeptAsBytes",
                  {"--list", "/s\xff", "/t"},
                  A::List,
                  V::All,
                  {"/s\xff/*.*", "/t/*.*"},
                  ""},
        ParseCase{"InvalidUtf8OutputKeptAsBytes",
                  {"--list", "--output=out\xff.txt", "/s", "/t"},
                  A::List,
                  V::All,
                  {"/s/*.*", "/t/*.*"},
                  "out\xff.txt"},
        ParseCase{"InvalidUtf8OutputAsSeparateValue",
                  {"--list", "/s", "--output", "\xfe", "/t"},
                  A::List,
                  V::All,
                  {"/s/*.*", "/t/*.*"},
                  "\xfe"},
        ParseCase{"LastOutputCounts",
                  {"--list", "--output=first", "-output=l\xe4st", "/s", "/t"},
                  A::List,
                  V::All,
                  {"/s/*.*", "/t/*.*"},
                  "l\xe4st"}),
    [](const auto& info) { return std::string(info.param.name); });

// Searching for fragments leaves the rest of the wording free to change. The exit codes are
// searched with two spaces on both sides, so a digit inside a sentence does not count as one.
TEST(CommandLineHelpTest, HelpNamesEveryFormAndTheExitCodes) {
    const std::string help = CommandLine::helpText();
    for (const char* part : {"kolvet [SOURCE [TARGET]]", "--list", "--view=all|different|alike",
                             "--output=FILE", "--version", "  0  ", "  1  ", "  2  "})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

} // namespace
