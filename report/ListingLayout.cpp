/*
 * Derives the header and rows of a listing from the grid on request, caching nothing, so each call
 * reflects the grid's current cells and widths.
 */
#include "report/ListingLayout.h"

#include "listing/ListingLine.h"

#include <utility>

ListingLayout::ListingLayout(const ComparisonGrid& grid, std::string sourcePath,
                             std::string targetPath)
    : grid_(grid), sourcePath_(std::move(sourcePath)), targetPath_(std::move(targetPath)) {}

ListingHeader ListingLayout::header() const {
    ListingHeader h{sourcePath_, targetPath_};
    // Counted as the path shows: each byte that is not UTF-8 is one character.
    const int length = DisplayWidth(ShownName(sourcePath_));
    // At a line width of 44, a path of 10 characters gets 35 spaces and one of 44 still gets one.
    if (length <= lineWidth())
        h.source.append(static_cast<std::size_t>(lineWidth() + 1 - length), ' ');
    return h;
}

ListingRow ListingLayout::row(int index) const {
    ListingRow r{part(GridColumn::SourceLine, index), part(GridColumn::TargetLine, index)};
    // Stamps are compared only for paired rows; equal stamps leave older at None.
    if (!grid_.isPaired(index))
        return r;
    const FileStamp s = grid_.stamp(static_cast<int>(GridColumn::SourceLine), index);
    const FileStamp t = grid_.stamp(static_cast<int>(GridColumn::TargetLine), index);
    if (s < t)
        r.older = OlderPart::Source;
    else if (s > t)
        r.older = OlderPart::Target;
    return r;
}

std::string ListingLayout::part(GridColumn col, int row) const {
    const int c = static_cast<int>(col);
    if (grid_.holdsFile(c, row))
        return grid_.text(c, row);
    // Blanks as wide as a line keep the target part in its column when the source cell holds no
    // file.
    return std::string(static_cast<std::size_t>(lineWidth()), ' ');
}
