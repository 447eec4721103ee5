/*
 * Turns two side paths and the grid's marks into a list of full source and target paths, or into
 * the reason why there is none. An early return leaves items empty, so a caller has to look at
 * check first.
 */
#include "fileops/CopyMovePlan.h"

#include "fileops/MarkedFiles.h"
#include "listing/PathText.h"

#include <sys/stat.h>

bool IsSameDirectory(const std::string& a, const std::string& b) {
    if (a == b)
        return true;
    struct stat first {};
    struct stat second {};
    // stat follows symbolic links, so a link to the other directory counts as the same one. If
    // either path cannot be examined, the two count as different.
    if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0)
        return false;
    return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

CopyMovePlan CopyMovePlan::make(const std::string& sourcePath, const std::string& targetPath,
                                const ComparisonGrid& grid) {
    CopyMovePlan plan;
    if (sourcePath.empty() || targetPath.empty()) {
        plan.check = CopyMoveCheck::NotOpen;
        return plan;
    }
    plan.sourceDir = DirectoryPart(sourcePath);
    plan.targetDir = DirectoryPart(targetPath);
    if (IsSameDirectory(plan.sourceDir, plan.targetDir)) {
        plan.check = CopyMoveCheck::SameDirectory;
        return plan;
    }
    for (std::string& name : MarkedFileNames(grid))
        plan.items.push_back({name, plan.sourceDir + name, plan.targetDir + name});
    if (plan.items.empty())
        plan.check = CopyMoveCheck::NothingMarked;
    return plan;
}
