// The order of tile previews headless: the active category's missing previews first, then the
// next missing one of any category (list order alone once the category is done), exact category
// keys, and the active category of the buttons.
#include <gtest/gtest.h>

#include "CPresetPreviewQueue.h"

using Tile = CPresetPreviewQueue::STile;

TEST(PresetPreviewQueue, NextMissingPreview)
{
    const QVector<Tile> tiles = {{"natural", true}, {"landscape", false}, {"Landscape", false}, {"glow", false},
                                 {"landscape", true}};
    EXPECT_EQ(CPresetPreviewQueue::Next(tiles, ""), 1);
    EXPECT_EQ(CPresetPreviewQueue::Next(tiles, "glow"), 3);
    EXPECT_EQ(CPresetPreviewQueue::Next(tiles, "Landscape"), 2) << "keys compare exactly";
    EXPECT_EQ(CPresetPreviewQueue::Next(tiles, "natural"), -1);
    EXPECT_EQ(CPresetPreviewQueue::Next({}, ""), -1);
    EXPECT_EQ(CPresetPreviewQueue::First(tiles, "glow"), 3);
    EXPECT_EQ(CPresetPreviewQueue::First(tiles, "natural"), 1) << "the category is done: list order";
    EXPECT_EQ(CPresetPreviewQueue::First({{"natural", true}}, "natural"), -1);
}

TEST(PresetPreviewQueue, ActiveCategoryIgnoresAlle)
{
    using Buttons = QVector<CPresetFilter::SButton>;
    EXPECT_EQ(CPresetPreviewQueue::ActiveCategory(Buttons{{"", true}, {"user", false}, {"landscape", false}}), "");
    EXPECT_EQ(CPresetPreviewQueue::ActiveCategory(Buttons{{"", true}, {"user", false}, {"landscape", true}}),
              "landscape");
    EXPECT_EQ(CPresetPreviewQueue::ActiveCategory(Buttons{{"", false}, {"favourites", true}}), "favourites");
    EXPECT_EQ(CPresetPreviewQueue::ActiveCategory(Buttons{}), "");
}
