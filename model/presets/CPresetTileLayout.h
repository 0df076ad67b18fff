#pragma once
// CPresetTileLayout: where the presets dock puts its shown tiles and how large it makes the tile
// area. Docked, the tiles stand in one column, one row each, in list order. Floating, they fill a
// grid row by row, left to right, with as many columns as tiles (plus an 8-pixel gap) fit across the
// dock, and never fewer than one. The tile area is the dock's width less 12 wide and the dock's
// height less the title area's height less 55 high (25 more while floating); a size of 0 or less
// means "leave the area as it is".
//
// Threading: plain values; any thread.
#include <QVector>

class CPresetTileLayout {
public:
    static constexpr int kColumnGap = 8;
    static constexpr int kVerticalSpacing = 20;

    struct SCell {
        int row;
        int column;
        bool operator==(const SCell& o) const { return row == o.row && column == o.column; }
    };

    // Columns of the floating grid for a dock of dockWidth and a first tile of tileWidth pixels.
    static int Columns(int dockWidth, int tileWidth);
    // The cells of `count` shown tiles in list order, `columns` to a row (1 while docked).
    static QVector<SCell> Cells(int count, int columns);
    static int AreaWidth(int dockWidth);
    static int AreaHeight(int dockHeight, int titleHeight, bool floating);
};
