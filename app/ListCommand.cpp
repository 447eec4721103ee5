#include "app/ListCommand.h"

#include "compare/ComparisonGrid.h"
#include "compare/MatchPass.h"
#include "compare/MergeModes.h"
#include "listing/DirectoryList.h"
#include "listing/DirectoryScan.h"
#include "listing/PathText.h"
#include "listing/SystemError.h"
#include "report/ListingFile.h"
#include "report/ListingLayout.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <thread>

namespace {

std::string withoutTrailingSlash(std::string dir) {
    if (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

// The scan itself reports nothing, so a side that cannot be read is found
// here, before anything is written. A directory whose names can be read but
// whose files cannot be looked at (no search permission) lists nothing
// either, so it is as unreadable.
std::optional<SystemError> unreadableDirectory(const std::string& sidePath) {
    const std::string dir = withoutTrailingSlash(DirectoryPart(sidePath));
    DIR* handle = ::opendir(dir.c_str());
    if (handle == nullptr)
        return SystemError{errno, dir};
    ::closedir(handle);
    if (::faccessat(AT_FDCWD, dir.c_str(), X_OK, AT_EACCESS) != 0)
        return SystemError{errno, dir};
    return std::nullopt;
}

void reportTrouble(const std::string& what, const SystemError& error) {
    std::fprintf(stderr, "kolvet: %s %s: %s\n", what.c_str(), error.path.c_str(),
                 error.reason().c_str());
}

// The two sides are read at once: much of a scan is spent waiting on the
// file system, one side at a time.
void scanBoth(const std::string& sourcePath, DirectoryList& source, const std::string& targetPath,
              DirectoryList& target) {
    std::jthread targetScan([&] { ScanDirectory(targetPath, target); });
    ScanDirectory(sourcePath, source);
}

SystemError writeToStandardOutput(const std::string& bytes) {
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
    if (!written || std::fflush(stdout) != 0)
        return {errno != 0 ? errno : EIO, "standard output"};
    return {};
}

} // namespace

ExitCode RunListCommand(const Command& command) {
    const std::string& sourcePath = command.sidePaths.at(0);
    const std::string& targetPath = command.sidePaths.at(1);
    for (const std::string* side : {&sourcePath, &targetPath}) {
        if (const auto error = unreadableDirectory(*side)) {
            reportTrouble("cannot read directory", *error);
            return ExitCode::Trouble;
        }
    }
    DirectoryList source;
    DirectoryList target;
    scanBoth(sourcePath, source, targetPath, target);
    ComparisonGrid grid;
    RunMatchPass(command.view, source, target, grid);
    const ListingLayout layout(grid, sourcePath, targetPath);
    const SystemError error = command.outputPath.empty()
                                  ? writeToStandardOutput(ListingFileBytes(layout))
                                  : WriteListingFile(command.outputPath, layout);
    if (error.failed()) {
        reportTrouble("cannot write", error);
        return ExitCode::Trouble;
    }
    return SidesAgree(source, target) ? ExitCode::Agree : ExitCode::Differ;
}
