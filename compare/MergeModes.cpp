/*
 * Pairs two directory lists by name in one linear walk and appends the rows a view wants to the
 * grid. The three entry points differ only in the mode they hand to the shared template, while
 * SidesAgree compares the lists directly, without a grid. The walk relies on both lists being
 * sorted in CompareNames order; otherwise equal names could pass each other unpaired.
 */
#include "compare/MergeModes.h"

#include "compare/MatchMode.h"

#include <algorithm>

namespace {

// One frame for the three views; the view is a template argument so that the
// main loop carries no test of it.
template <MatchMode Mode>
void Merge(const DirectoryList& source, const DirectoryList& target, ComparisonGrid& grid) {
    grid.holdEntries(source.snapshot(), target.snapshot());
    const int sourceCount = source.count();
    const int targetCount = target.count();
    // Alike cannot pair more than the shorter list holds, and All is longest when no names pair:
    // lists of 3 and 5 entries reserve 4 and 9 rows.
    if constexpr (Mode == MatchMode::Alike)
        grid.reserveRows(std::min(sourceCount, targetCount) + 1);
    else if constexpr (Mode == MatchMode::All)
        grid.reserveRows(sourceCount + targetCount + 1);
    int s = 0;
    int t = 0;
    while (s < sourceCount && t < targetCount) {
        const DirEntry& a = source.at(s);
        const DirEntry& b = target.at(t);
        const int order = CompareNames(a, b);
        if (order < 0) {
            if constexpr (Mode != MatchMode::Alike)
                grid.appendSourceOnly(a);
            ++s;
        } else if (order > 0) {
            if constexpr (Mode != MatchMode::Alike)
                grid.appendTargetOnly(b);
            ++t;
        } else {
            // Equal stamps keep a pair out of the Different view, yet both indexes still advance.
            if (Mode != MatchMode::Different || a.stamp != b.stamp)
                grid.appendPaired(a, b);
            ++s;
            ++t;
        }
    }
    // The walk ends when one list runs out, so at most one of these loops has work.
    if constexpr (Mode != MatchMode::Alike) {
        for (; s < sourceCount; ++s)
            grid.appendSourceOnly(source.at(s));
        for (; t < targetCount; ++t)
            grid.appendTargetOnly(target.at(t));
    }
    grid.finishAppending();
}

} // namespace

void MatchAllFiles(const DirectoryList& source, const DirectoryList& target, ComparisonGrid& grid) {
    Merge<MatchMode::All>(source, target, grid);
}

void MatchDifferentFiles(const DirectoryList& source, const DirectoryList& target,
                         ComparisonGrid& grid) {
    Merge<MatchMode::Different>(source, target, grid);
}

void MatchAlikeFiles(const DirectoryList& source, const DirectoryList& target,
                     ComparisonGrid& grid) {
    Merge<MatchMode::Alike>(source, target, grid);
}

bool SidesAgree(const DirectoryList& source, const DirectoryList& target) {
    // Equal counts also keep target.at(i) in range below.
    if (source.count() != target.count())
        return false;
    for (int i = 0; i < source.count(); ++i) {
        const DirEntry& a = source.at(i);
        const DirEntry& b = target.at(i);
        if (a.stamp != b.stamp || a.name != b.name)
            return false;
    }
    return true;
}
