#pragma once

#include "listing/DirEntry.h"
#include "listing/DirectoryList.h"
#include "listing/ListingLine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The four columns of the comparison: 0 source mark, 1 source line, 2 target
// mark, 3 target line. A line cell refers to its file's entry (whose real name
// the file operations use); its text is rendered on demand with the grid's one
// LineWidths. Nothing here creates per-cell objects, so a million rows stay
// cheap. The grid keeps alive the list snapshots its cells refer to.
enum class CellKind : std::uint8_t {
    Empty, // a cell no row has filled; all mark cells after a match pass
    Blank, // " ": a line cell of a side without a file, or an unmarked mark cell
    Check, // the check mark (mark cells only)
    File,  // a line cell holding a file
};

struct GridCell {
    CellKind kind = CellKind::Empty;
    const DirEntry* file = nullptr; // set only for CellKind::File
    bool operator==(const GridCell&) const = default;
};

enum class GridColumn : int { SourceMark = 0, SourceLine = 1, TargetMark = 2, TargetLine = 3 };

// Columns 0 and 2 hold marks, 1 and 3 listing lines; col must be one of the four.
constexpr bool IsMarkColumn(int col) {
    return col % 2 == 0;
}

class ComparisonGrid {
public:
    static constexpr int ColumnCount = 4;
    // The text of a check-marked cell: the one character of code 0xFC.
    static const std::string CheckMarkText;
    static const std::string BlankCellText; // " "

    ComparisonGrid();

    int rowCount() const;
    // A count below 1 gives 1; added rows start empty, dropped rows are gone.
    void setRowCount(int count);
    // Room for count rows without reallocating; changes nothing visible.
    void reserveRows(int count);

    // Every cell access below throws std::out_of_range for a column or row
    // outside the grid.
    GridCell cell(int col, int row) const;
    // Writing a mark cell takes Empty, Blank or Check; a line cell Empty, Blank
    // or File (with its entry). Any other value throws std::invalid_argument.
    void setCell(int col, int row, GridCell value);

    // The cell's text: "", " ", the check-mark character, or the listing line.
    std::string text(int col, int row) const;
    bool holdsFile(int col, int row) const { return cell(col, row).kind == CellKind::File; }
    bool isMarked(int row) const { return cell(0, row).kind == CellKind::Check; }
    // Both line cells hold a file.
    bool isPaired(int row) const;
    // The stamp of a line cell; meaningful only in paired rows (0 elsewhere).
    FileStamp stamp(int col, int row) const;

    // Every cell empty; the row count stays. The held snapshots are released.
    void emptyAllCells();

    // Appending while a merge fills the grid (it starts from one empty row and
    // keeps one empty row after the last filled one); finishAppending drops it.
    void appendSourceOnly(const DirEntry& source);
    void appendTargetOnly(const DirEntry& target);
    void appendPaired(const DirEntry& source, const DirEntry& target);
    void finishAppending();

    int currentRow() const { return currentRow_; }
    int currentColumn() const { return currentColumn_; }
    void setCurrentRow(int row) { currentRow_ = row; }
    void setCurrentColumn(int col) { currentColumn_ = col; }

    // Whole columns, for the swap of the sides.
    std::vector<GridCell> column(int col) const;
    // Row i from element i, without changing the row count; rows beyond the
    // list's end are left as they are.
    void setColumn(int col, const std::vector<GridCell>& cells);

    const LineWidths& widths() const { return widths_; }
    void setWidths(LineWidths widths) { widths_ = widths; }

    // Keeps the lists the cells refer to alive for as long as the grid needs
    // them: until the next emptyAllCells. Holding one snapshot twice is harmless.
    void holdEntries(std::shared_ptr<const DirectoryList::Entries> source,
                     std::shared_ptr<const DirectoryList::Entries> target);

private:
    struct Row {
        const DirEntry* file[2] = {nullptr, nullptr}; // source, target
        CellKind kind[ColumnCount] = {};
    };
    void append(const DirEntry* source, const DirEntry* target);
    void checkCell(int col, int row) const;
    static bool lineCellsEmpty(const Row& r);

    std::vector<Row> rows_;
    LineWidths widths_;
    int currentRow_ = 0;
    int currentColumn_ = 0;
    std::vector<std::shared_ptr<const DirectoryList::Entries>> held_;
};

// The widths that fit every entry of both lists.
LineWidths WidthsFor(const DirectoryList& source, const DirectoryList& target);
