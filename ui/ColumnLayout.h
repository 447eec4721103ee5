#pragma once

// The column-width rule of the main window for a grid whose viewport is
// gridWidth pixels wide: both listing columns the same width, the path and
// count panels split where the hidden target mark column begins. No lower
// bound: a grid narrower than 21 pixels gives negative widths, which the
// caller clamps for its widgets.
struct ColumnLayout {
    static constexpr int MarkColumnWidth = 18;

    int listing = 0;     // width of columns 1 and 3
    int sourceWidth = 0; // SourcePanel and SourceFiles
    int targetLeft = 0;  // TargetPanel and TargetFiles
    int targetWidth = 0;

    static ColumnLayout forGridWidth(int gridWidth) {
        ColumnLayout layout;
        layout.listing = (gridWidth - MarkColumnWidth - 3) / 2;
        layout.sourceWidth = layout.listing + MarkColumnWidth + 2;
        layout.targetLeft = layout.sourceWidth;
        layout.targetWidth = gridWidth - layout.sourceWidth;
        return layout;
    }
};
