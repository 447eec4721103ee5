#pragma once

#include "compare/ComparisonGrid.h"
#include "listing/DirectoryList.h"

// The three views, each a merge of the two lists into an emptied grid of one
// empty row. They pair by CompareNames, never compare sizes, and compare stamps
// by all 32 bits. Neither list is changed.
void MatchAllFiles(const DirectoryList& source, const DirectoryList& target, ComparisonGrid& grid);
void MatchDifferentFiles(const DirectoryList& source, const DirectoryList& target,
                         ComparisonGrid& grid);
void MatchAlikeFiles(const DirectoryList& source, const DirectoryList& target,
                     ComparisonGrid& grid);

// True when the Different view of the two lists has no rows: both hold the
// same names with the same stamps. Stops at the first difference.
bool SidesAgree(const DirectoryList& source, const DirectoryList& target);
