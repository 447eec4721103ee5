#pragma once

#include "compare/MatchMode.h"

#include <QCommandLineParser>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

// What the command line asks for.
enum class CommandAction { Window, List, Help, Version, Wrong };

// The exit codes of the listing command and of a wrong command line.
enum class ExitCode : int { Agree = 0, Differ = 1, Trouble = 2 };

struct Command {
    CommandAction action = CommandAction::Window;
    MatchMode view = MatchMode::All;
    std::vector<std::string> sidePaths; // formed side paths: directory, "/", mask
    std::string outputPath;             // empty: standard output
    std::string error;                  // why the command line is wrong
};

// Reads the program's arguments:
//   kolvet [SOURCE [TARGET]]
//   kolvet --list [--view=all|different|alike] [--output=FILE] SOURCE TARGET
//   kolvet --help | --version
// Never shows or exits anything itself.
class CommandLine {
public:
    CommandLine();

    // arguments as the program got them, the program's name first; rawArguments
    // the same arguments as bytes, so that side paths keep names that are not
    // valid UTF-8. Relative directories are taken from currentDir.
    Command parse(const QStringList& arguments, const std::vector<std::string>& rawArguments,
                  const std::string& currentDir);

    // The one-line usage shown after a wrong command line, and the whole
    // --help text; each ends with a line break.
    static std::string usageLine();
    static std::string helpText();

private:
    Command wrong(std::string why) const;
    // Why the parsed options and arguments do not fit together, if they do not.
    std::optional<std::string> misuse() const;
    std::vector<std::string> positionalBytes(const std::vector<std::string>& rawArguments) const;
    // The --output file name as the bytes the program was given.
    std::string outputBytes(const std::vector<std::string>& rawArguments) const;

    QCommandLineParser parser_;
    QCommandLineOption help_;
    QCommandLineOption version_;
    QCommandLineOption list_;
    QCommandLineOption view_;
    QCommandLineOption output_;
};

// Runs the program as argv asks and returns its exit code: the window, or the
// listing, help and version commands, which need no display.
int RunCommandLine(int& argc, char** argv);
