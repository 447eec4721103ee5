#pragma once

#include "compare/ComparisonGrid.h"

// Marking on the grid, free of widgets. The key codes are those of the keys
// the grid reacts to; anything else is left alone.
enum class GridKey { Space, Left, Right, Other };
enum class KeyShift { None, Shift, Ctrl, Alt, ShiftCtrl, Other };

// Toggles the source mark of the current row: Check becomes Blank, anything
// else Check; a row without a source file is left alone.
void ToggleCurrentMark(ComparisonGrid& grid);

// The grid's own key rule, run before the view's default key handling: Space
// toggles and moves one row (up only with Shift alone), Left from column 3 and
// Right from column 1 step onto the hidden column 2, so the default move lands
// beyond it.
void HandleGridKey(ComparisonGrid& grid, GridKey key, KeyShift shift);

// Check on every row whose source line cell holds a file; column 2 untouched.
void MarkAll(ComparisonGrid& grid);
// Empties columns 0 and 2 of every row.
void UnMarkAll(ComparisonGrid& grid);
// Exchanges the source half (mark, line) and the target half of every row; a
// second call restores the first state exactly.
void SwapGridSides(ComparisonGrid& grid);
