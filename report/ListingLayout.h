#pragma once

#include "compare/ComparisonGrid.h"

#include <string>

// Which part of a listing row is the strictly older file of a pair.
enum class OlderPart { None, Source, Target };

// One row of the listing: the source and target parts, each the line cell's
// text when it holds a file or else as many spaces as a line is wide.
struct ListingRow {
    std::string source;
    std::string target;
    OlderPart older = OlderPart::None; // set only in paired rows with unequal stamps
};

// The first line of the listing: the source path followed by its filler
// spaces, and the target path. The TAB between them is the writer's.
struct ListingHeader {
    std::string source;
    std::string target;
};

// The lines of a listing of one comparison, for both the listing file and the
// printout, read from the grid and the two side paths as they stand. It keeps
// a reference to the grid, which must outlive it and stay unchanged meanwhile.
class ListingLayout {
public:
    ListingLayout(const ComparisonGrid& grid, std::string sourcePath, std::string targetPath);

    // The source path is padded with spaces to the line width plus one
    // character (counted in code points, each byte that is not UTF-8 as one); a
    // longer path gets no filler.
    ListingHeader header() const;
    int rowCount() const { return grid_.rowCount(); }
    // Throws std::out_of_range for a row outside the grid.
    ListingRow row(int index) const;
    int lineWidth() const { return grid_.widths().line(); }

private:
    std::string part(GridColumn col, int row) const;

    const ComparisonGrid& grid_;
    std::string sourcePath_;
    std::string targetPath_;
};
