/*
 * Turns argv into a Command and carries it out. RunCommandLine keeps the arguments twice, decoded
 * for Qt's parser and as raw bytes, and hands both to parse, which asks the parser first, then
 * misuse for combinations the parser cannot judge, and then fills in the view, output path and
 * side paths. The helpers that return bytes search the raw list for what the parser reported,
 * since a file name need not survive decoding. Parsing must come first, because the other methods
 * read the parser's state.
 */
#include "app/CommandLine.h"

#include "app/ListCommand.h"
#include "app/SidePath.h"
#include "ui/KolvetApp.h"
#include "ui/NameBytes.h"

#include <QCoreApplication>

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>

#ifndef KOLVET_VERSION
#define KOLVET_VERSION "1.0"
#endif

namespace {

// Ignores case, so Different and DIFFERENT both give MatchMode::Different. An unknown name gives
// nullopt, which misuse turns into an error message.
std::optional<MatchMode> viewNamed(const QString& name) {
    const QString lower = name.toLower();
    if (lower == QLatin1String("all"))
        return MatchMode::All;
    if (lower == QLatin1String("different"))
        return MatchMode::Different;
    if (lower == QLatin1String("alike"))
        return MatchMode::Alike;
    return std::nullopt;
}

std::optional<std::string> currentDirectory() {
    std::string buffer(4096, '\0');
    // getcwd fails with ERANGE when the path and its ending null do not fit, so the buffer
    // doubles, 4096 to 8192 and on; another error ends the search with no directory.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return std::nullopt;
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.c_str());
}

Command actionOnly(CommandAction action) {
    Command c;
    c.action = action;
    return c;
}

void printTo(std::FILE* stream, const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

} // namespace

CommandLine::CommandLine()
    : help_({"h", "help"}, "Show this help and the exit codes."),
      version_("version", "Show the program's version."),
      list_("list", "Write the listing of SOURCE and TARGET and exit."),
      view_("view", "The view to list: all (default), different or alike.", "view", "all"),
      output_("output", "Write the listing to FILE, atomically, instead of standard output.",
              "FILE") {
    // With this mode -list means --list rather than the letters l, i, s and t, which is why
    // outputBytes looks for -output as well.
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.addOptions({help_, version_, list_, view_, output_});
    parser_.addPositionalArgument("SOURCE", "Source directory, optionally followed by /MASK.");
    parser_.addPositionalArgument("TARGET", "Target directory, optionally followed by /MASK.");
}

Command CommandLine::wrong(std::string why) const {
    Command c;
    c.action = CommandAction::Wrong;
    c.error = std::move(why);
    return c;
}

Command CommandLine::parse(const QStringList& arguments,
                           const std::vector<std::string>& rawArguments,
                           const std::string& currentDir) {
    if (!parser_.parse(arguments))
        return wrong(parser_.errorText().toStdString());
    // Help and version are settled before misuse, so --help --view=all shows the help although
    // --list is absent.
    if (parser_.isSet(help_))
        return actionOnly(CommandAction::Help);
    if (parser_.isSet(version_))
        return actionOnly(CommandAction::Version);
    if (const std::optional<std::string> why = misuse())
        return wrong(*why);
    Command c;
    c.action = parser_.isSet(list_) ? CommandAction::List : CommandAction::Window;
    // misuse has already refused unknown names, and the option defaults to all, so the fallback
    // does not come into play.
    c.view = viewNamed(parser_.value(view_)).value_or(MatchMode::All);
    c.outputPath = outputBytes(rawArguments);
    for (const std::string& argument : positionalBytes(rawArguments)) {
        // An empty argument counts as relative; testing that first also keeps front from being
        // called on an empty string.
        const bool relative = argument.empty() || argument.front() != '/';
        if (relative && currentDir.empty())
            return wrong("cannot read the current directory to resolve '" + argument + "'");
        c.sidePaths.push_back(SidePathFromArgument(argument, currentDir));
    }
    return c;
}

std::optional<std::string> CommandLine::misuse() const {
    const bool listing = parser_.isSet(list_);
    const auto positional = parser_.positionalArguments().size();
    if (!listing && (parser_.isSet(view_) || parser_.isSet(output_)))
        return "--view and --output go with --list";
    // RunListCommand reads sidePaths.at(0) and at(1), which would throw if there were fewer, so
    // the count is settled here.
    if (listing && positional != 2)
        return "--list needs a SOURCE and a TARGET";
    if (positional > 2)
        return "at most a SOURCE and a TARGET";
    if (!viewNamed(parser_.value(view_)))
        return "unknown view '" + parser_.value(view_).toStdString() +
               "': use all, different or alike";
    // An empty outputPath in Command means standard output, so an empty name must not get that
    // far.
    if (parser_.isSet(output_) && parser_.value(output_).isEmpty())
        return "--output needs a FILE";
    return std::nullopt;
}

std::vector<std::string>
CommandLine::positionalBytes(const std::vector<std::string>& rawArguments) const {
    // The parser works on decoded text; each positional argument is taken back
    // from the raw argument it came from, so that its bytes stay exact.
    std::vector<std::string> bytes;
    // Starts past the program's name. After each match it moves beyond it, so in --list a a the
    // two positionals come from raw arguments 2 and 3, not both from 2.
    std::size_t next = 1;
    for (const QString& argument : parser_.positionalArguments()) {
        std::size_t i = next;
        while (i < rawArguments.size() && QString::fromLocal8Bit(rawArguments[i]) != argument)
            ++i;
        if (i == rawArguments.size()) {
            bytes.push_back(NameBytes(argument));
            continue;
        }
        bytes.push_back(rawArguments[i]);
        next = i + 1;
    }
    return bytes;
}

std::string CommandLine::outputBytes(const std::vector<std::string>& rawArguments) const {
    // As with the sides, the file name is taken back from the raw argument
    // that gave the parser its (last) value, so that its bytes stay exact.
    std::optional<std::string> raw;
    for (std::size_t i = 1; i < rawArguments.size(); ++i) {
        const std::string_view argument = rawArguments[i];
        // After -- the parser takes everything as positional, so --output there is a name and not
        // the option.
        if (argument == "--")
            break;
        // The value is either the next argument, which ++i then skips, or what follows an equals
        // sign. Each find replaces the one before, so --output=a --output=b leaves b, as the
        // parser does.
        for (const std::string_view option : {"--output", "-output"}) {
            if (argument == option && i + 1 < rawArguments.size())
                raw = rawArguments[++i];
            else if (argument.starts_with(option) &&
                     argument.substr(option.size()).starts_with('='))
                raw = std::string(argument.substr(option.size() + 1));
        }
    }
    const QString value = parser_.value(output_);
    // The raw bytes count only if they decode to the parser's own value; otherwise the parser's
    // answer wins.
    if (raw && QString::fromLocal8Bit(*raw) == value)
        return *raw;
    return NameBytes(value);
}

std::string CommandLine::usageLine() {
    return "Usage: kolvet [SOURCE [TARGET]] | kolvet --list [--view=all|different|alike] "
           "[--output=FILE] SOURCE TARGET | kolvet --help | kolvet --version\n";
}

std::string CommandLine::helpText() {
    return "Usage:\n"
           "  kolvet [SOURCE [TARGET]]\n"
           "  kolvet --list [--view=all|different|alike] [--output=FILE] SOURCE TARGET\n"
           "  kolvet --help\n"
           "  kolvet --version\n"
           "\n"
           "Compares the files of two directories. SOURCE and TARGET are each a directory,\n"
           "or a directory followed by \"/\" and a mask such as *.txt (the mask is the last\n"
           "component when it holds * or ?; otherwise the mask is *.*).\n"
           "Without --list the window opens on the given sides.\n"
           "\n"
           "Options:\n"
           "  --list           Write the listing of SOURCE and TARGET and exit.\n"
           "  --view=VIEW      The view to list: all (default), different or alike.\n"
           "  --output=FILE    Write the listing to FILE, atomically, instead of\n"
           "                   standard output.\n"
           "  -h, --help       Show this help.\n"
           "  --version        Show the program's version.\n"
           "\n"
           "Exit status of --list:\n"
           "  0  the two sides agree: the Different view has no rows\n"
           "  1  the two sides differ: the Different view has rows\n"
           "  2  trouble: a directory cannot be read, the listing cannot be written,\n"
           "     or the command line is wrong\n";
}

int RunCommandLine(int& argc, char** argv) {
    QStringList arguments;
    std::vector<std::string> raw;
    // Copied before a Qt application object exists, since Qt may take its own options out of argc
    // and argv.
    for (int i = 0; i < argc; ++i) {
        raw.emplace_back(argv[i]);
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    const std::optional<std::string> currentDir = currentDirectory();
    CommandLine line;
    const Command command = line.parse(arguments, raw, currentDir.value_or(std::string()));
    switch (command.action) {
    case CommandAction::Window:
        return RunKolvetWindow(argc, argv, command.sidePaths);
    case CommandAction::List: {
        QCoreApplication app(argc, argv);
        const int code = static_cast<int>(RunListCommand(command));
        // The listing is out and flushed; freeing every entry of both sides
        // one by one would only delay the exit.
        std::fflush(nullptr);
        // _Exit runs no destructors or exit handlers and need not flush stdio, so the fflush has
        // to come first.
        std::_Exit(code);
    }
    case CommandAction::Help:
        printTo(stdout, CommandLine::helpText());
        return static_cast<int>(ExitCode::Agree);
    case CommandAction::Version:
        printTo(stdout, std::string("Kolvet ") + KOLVET_VERSION + "\n");
        return static_cast<int>(ExitCode::Agree);
    case CommandAction::Wrong:
        // Errors go to standard error with status 2, so a script can tell a wrong command line
        // from sides that differ, which give 1.
        printTo(stderr, "kolvet: " + command.error + "\n" + CommandLine::usageLine());
        return static_cast<int>(ExitCode::Trouble);
    }
    return static_cast<int>(ExitCode::Trouble);
}
