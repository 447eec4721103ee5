/*
 * Stores each row as two entry pointers and four cell kinds, and renders a line's text only when
 * asked. Merges fill it through append, which writes the trailing empty row and adds a new one;
 * finishAppending then removes the last. Other writes pass through setCell, which keeps kind,
 * column and pointer consistent, so readers may follow the pointer of any File cell. The entries
 * belong to the lists, whose snapshots are held until the cells are emptied.
 */
#include "compare/ComparisonGrid.h"

#include <algorithm>
#include <stdexcept>

const std::string ComparisonGrid::CheckMarkText = "\u00FC";
const std::string ComparisonGrid::BlankCellText = " ";

namespace {

bool isLineColumn(int col) {
    return col == static_cast<int>(GridColumn::SourceLine) ||
           col == static_cast<int>(GridColumn::TargetLine);
}

// The side a line column shows: 0 source, 1 target.
int sideOf(int col) {
    // Integer division: column 1 gives 0, column 3 gives 1. Meant for line columns only.
    return col / 2;
}

bool fitsColumn(int col, CellKind kind) {
    switch (kind) {
    case CellKind::Empty:
    case CellKind::Blank:
        return true;
    case CellKind::Check:
        return !isLineColumn(col);
    case CellKind::File:
        return isLineColumn(col);
    }
    return false;
}

} // namespace

// Starts with one empty row. The grid never has fewer, which append relies on when it takes the
// last row.
ComparisonGrid::ComparisonGrid() : rows_(1) {
    // A million rows must stay cheap: no row may grow past two pointers and its kinds.
    static_assert(sizeof(Row) <= 32);
}

int ComparisonGrid::rowCount() const {
    return static_cast<int>(rows_.size());
}

void ComparisonGrid::setRowCount(int count) {
    // Clamping comes before the cast, since a negative count would turn into a huge unsigned size.
    rows_.resize(static_cast<std::size_t>(std::max(count, 1)));
}

void ComparisonGrid::reserveRows(int count) {
    // Appending n rows needs room for n + 1, because of the trailing empty row.
    rows_.reserve(static_cast<std::size_t>(std::max(count, 1)));
}

void ComparisonGrid::checkCell(int col, int row) const {
    if (col < 0 || col >= ColumnCount)
        throw std::out_of_range("Grid column index out of range");
    if (row < 0 || row >= rowCount())
        throw std::out_of_range("Grid row index out of range");
}

GridCell ComparisonGrid::cell(int col, int row) const {
    checkCell(col, row);
    const Row& r = rows_[static_cast<std::size_t>(row)];
    const CellKind kind = r.kind[col];
    if (kind == CellKind::File)
        return {kind, r.file[sideOf(col)]};
    return {kind, nullptr};
}

void ComparisonGrid::setCell(int col, int row, GridCell value) {
    checkCell(col, row);
    // The second test rejects a File without an entry as well as an entry given with any other
    // kind. Both tests run before the first write, so a rejected value leaves the row as it was.
    if (!fitsColumn(col, value.kind) || (value.kind == CellKind::File) != (value.file != nullptr))
        throw std::invalid_argument("Cell value does not fit its grid column");
    Row& r = rows_[static_cast<std::size_t>(row)];
    r.kind[col] = value.kind;
    // Writing Blank or Empty stores null here, so no old entry pointer stays behind.
    if (isLineColumn(col))
        r.file[sideOf(col)] = value.file;
}

std::string ComparisonGrid::text(int col, int row) const {
    const GridCell c = cell(col, row);
    switch (c.kind) {
    case CellKind::Empty:
        return {};
    case CellKind::Blank:
        return BlankCellText;
    case CellKind::Check:
        return CheckMarkText;
    case CellKind::File:
        return FormatListingLine(ShownName(c.file->name), c.file->size, c.file->stamp, widths_);
    }
    return {};
}

bool ComparisonGrid::isPaired(int row) const {
    return holdsFile(static_cast<int>(GridColumn::SourceLine), row) &&
           holdsFile(static_cast<int>(GridColumn::TargetLine), row);
}

FileStamp ComparisonGrid::stamp(int col, int row) const {
    // Needed although isPaired checks the row: a wrong column would otherwise return 0 instead of
    // throwing.
    checkCell(col, row);
    if (!isLineColumn(col) || !isPaired(row))
        return 0;
    return rows_[static_cast<std::size_t>(row)].file[sideOf(col)]->stamp;
}

void ComparisonGrid::emptyAllCells() {
    std::fill(rows_.begin(), rows_.end(), Row{});
    // No cell refers to an entry any more, so the snapshots may go.
    held_.clear();
}

void ComparisonGrid::appendSourceOnly(const DirEntry& source) {
    append(&source, nullptr);
}

void ComparisonGrid::appendTargetOnly(const DirEntry& target) {
    append(nullptr, &target);
}

void ComparisonGrid::appendPaired(const DirEntry& source, const DirEntry& target) {
    append(&source, &target);
}

void ComparisonGrid::append(const DirEntry* source, const DirEntry* target) {
    // The row written is always the trailing empty one; should a caller append
    // to a grid that has none, one is made first so that no filled row is lost.
    if (!lineCellsEmpty(rows_.back()))
        rows_.emplace_back();
    // Only the line cells are written; the marks keep their kind, which is Empty in a fresh row.
    Row& r = rows_.back();
    r.file[0] = source;
    r.file[1] = target;
    r.kind[static_cast<int>(GridColumn::SourceLine)] = source ? CellKind::File : CellKind::Blank;
    r.kind[static_cast<int>(GridColumn::TargetLine)] = target ? CellKind::File : CellKind::Blank;
    // This may move the rows in memory, so r must not be used after it.
    rows_.emplace_back();
}

// Marks are ignored: a row with only a mark still counts as free for append.
bool ComparisonGrid::lineCellsEmpty(const Row& r) {
    return r.kind[static_cast<int>(GridColumn::SourceLine)] == CellKind::Empty &&
           r.kind[static_cast<int>(GridColumn::TargetLine)] == CellKind::Empty;
}

void ComparisonGrid::finishAppending() {
    // Three appends leave four rows, cut here to three. With no appends the single empty row
    // stays. Call it once per fill, as a second call would drop a filled row.
    setRowCount(rowCount() - 1);
}

std::vector<GridCell> ComparisonGrid::column(int col) const {
    checkCell(col, 0);
    std::vector<GridCell> cells;
    cells.reserve(rows_.size());
    for (int row = 0; row < rowCount(); ++row)
        cells.push_back(cell(col, row));
    return cells;
}

void ComparisonGrid::setColumn(int col, const std::vector<GridCell>& cells) {
    // Reports a bad column even when cells is empty and the loop does not run; row 0 always
    // exists.
    checkCell(col, 0);
    // With 5 rows and 3 cells, rows 0 to 2 are written.
    const int rows = std::min(rowCount(), static_cast<int>(cells.size()));
    for (int row = 0; row < rows; ++row)
        setCell(col, row, cells[static_cast<std::size_t>(row)]);
}

void ComparisonGrid::holdEntries(std::shared_ptr<const DirectoryList::Entries> source,
                                 std::shared_ptr<const DirectoryList::Entries> target) {
    for (auto& entries : {std::move(source), std::move(target)}) {
        // Skips null and a snapshot already held, compared by pointer. The list does not record
        // sides, so swapping the columns needs no change here.
        if (entries && std::find(held_.begin(), held_.end(), entries) == held_.end())
            held_.push_back(entries);
    }
}

LineWidths WidthsFor(const DirectoryList& source, const DirectoryList& target) {
    // The starting values of LineWidths act as minimums, so short or empty lists do not go below
    // them.
    LineWidths widths;
    std::uint64_t largest = 0;
    for (const DirectoryList* list : {&source, &target}) {
        for (int i = 0; i < list->count(); ++i) {
            const DirEntry& e = list->at(i);
            widths.name = std::max(widths.name, static_cast<int>(e.width));
            largest = std::max(largest, e.size);
        }
    }
    widths.size = std::max(widths.size, DigitCount(largest));
    return widths;
}
