/*
 * Joins the source directory with each marked name to give the full paths to delete, leaving every
 * target empty.
 */
#include "fileops/DeletePlan.h"

#include "fileops/MarkedFiles.h"
#include "listing/PathText.h"

DeletePlan DeletePlan::make(const std::string& sourcePath, const ComparisonGrid& grid) {
    DeletePlan plan;
    plan.sourceDir = DirectoryPart(sourcePath);
    for (std::string& name : MarkedFileNames(grid))
        plan.items.push_back({name, plan.sourceDir + name, {}});
    return plan;
}
