#include "CPresetTileLayout.h"

#include <algorithm>

int CPresetTileLayout::Columns(int dockWidth, int tileWidth)
{
    // A dock narrower than one tile still shows the tiles: the rows below divide by the columns.
    return std::max(1, dockWidth / std::max(1, tileWidth + kColumnGap));
}

QVector<CPresetTileLayout::SCell> CPresetTileLayout::Cells(int count, int columns)
{
    columns = std::max(1, columns);
    QVector<SCell> cells;
    cells.reserve(std::max(0, count));
    for (int k = 0; k < count; ++k) cells.append({k / columns, k % columns});
    return cells;
}

int CPresetTileLayout::AreaWidth(int dockWidth) { return dockWidth - 12; }

int CPresetTileLayout::AreaHeight(int dockHeight, int titleHeight, bool floating)
{
    return dockHeight - titleHeight - 55 + (floating ? 25 : 0);
}
