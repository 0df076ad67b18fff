// The presets dock's tile layout headless: one column docked, the floating grid filled row by row
// with never fewer than one column, and the sizes of the tile area.
#include <gtest/gtest.h>

#include "CPresetTileLayout.h"

using Cell = CPresetTileLayout::SCell;

TEST(PresetTileLayout, ColumnsAndCells)
{
    struct Case {
        const char* name;
        int dockWidth;
        int tileWidth;
        int columns;
    };
    const Case cases[] = {
        {"900 / 288", 900, 280, 3}, {"exactly two", 576, 280, 2}, {"one short of two", 575, 280, 1},
        {"narrower than a tile", 200, 280, 1}, {"no width yet", 0, 280, 1}, {"tile without width", 100, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CPresetTileLayout::Columns(c.dockWidth, c.tileWidth), c.columns);
    }

    EXPECT_EQ(CPresetTileLayout::Cells(7, 3), QVector<Cell>({{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}, {2, 0}}));
    const QVector<Cell> docked = CPresetTileLayout::Cells(12, 1);
    ASSERT_EQ(docked.size(), 12);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(docked[k], (Cell{k, 0}));
    EXPECT_EQ(CPresetTileLayout::Cells(2, 0), QVector<Cell>({{0, 0}, {1, 0}})) << "0 columns would divide by 0";
    EXPECT_TRUE(CPresetTileLayout::Cells(0, 3).isEmpty());
}

TEST(PresetTileLayout, AreaSizes)
{
    EXPECT_EQ(CPresetTileLayout::AreaWidth(312), 300);
    EXPECT_EQ(CPresetTileLayout::AreaHeight(800, 200, false), 545);
    EXPECT_EQ(CPresetTileLayout::AreaHeight(800, 200, true), 570);
    EXPECT_LE(CPresetTileLayout::AreaHeight(240, 200, false), 0) << "too low a dock: the area is left alone";
}
