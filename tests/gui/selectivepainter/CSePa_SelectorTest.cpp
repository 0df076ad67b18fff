// The selective painter's texture selector: the 8 x 8 grid of slots 800 to 863, the frame of the
// chosen slot, thumbnail sizes that follow the selector (and stay when it is too small), and the
// slot reported before the close.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include "CSePa_Selector.h"
#include "CSePa_Thumbnail.h"
#include "TextureSlots.h"

namespace {

// The icon's top-left pixel: red on a framed texture.
QRgb corner(const CSePa_Thumbnail* t)
{
    const QList<QSize> sizes = t->icon().availableSizes();
    if (sizes.isEmpty()) return 0;
    return t->icon().pixmap(sizes.first()).toImage().pixel(0, 0) | 0xFF000000u;
}

TEST(CSePa_Selector, GridOfSlotsAndTheFramedChoice)
{
    // The program fills no slot of the grid; small generated textures stand in.
    TextureSlots::ScopedTextureSlots textures;
    textures.FillGenerated(CSePa_Selector::kFirstSlot, CSePa_Selector::kLastSlot, 8, 8, 6, 7u);
    CSePa_Selector selector;
    ASSERT_EQ(selector.Rows(), 8);
    ASSERT_EQ(selector.Columns(), 8);
    ASSERT_EQ(selector.Count(), 64);
    EXPECT_EQ(selector.Thumbnail(64), nullptr);

    selector.Init(805);
    for (int i = 0; i < 64; ++i) {
        SCOPED_TRACE(i);
        const CSePa_Thumbnail* t = selector.Thumbnail(i);
        EXPECT_EQ(t->TextureSlot(), 800 + i);
        EXPECT_TRUE(t->isEnabled());
        EXPECT_EQ(t->ShownKind(), CSePa_Thumbnail::eTEXTURE);
        EXPECT_EQ(corner(t) == 0xFFFF0000u, i == 5);
    }
    // -1 frames none; the previously framed thumbnail is drawn again without its frame.
    selector.Init(-1);
    for (int i = 0; i < 64; ++i) EXPECT_NE(corner(selector.Thumbnail(i)), 0xFFFF0000u) << i;
}

TEST(CSePa_Selector, ThumbnailsFollowTheSize)
{
    // A child without a layout of its own parent: any size can be given to it.
    QWidget parent;
    auto* selector = new CSePa_Selector(&parent);
    parent.resize(800, 700);
    parent.show();
    struct Case {
        const char* name;
        int w, h;
        QSize button, icon;
    };
    const Case cases[] = {
        // 500 / 8 = 62, less the 5 pixels of spacing.
        {"600 x 500", 600, 500, {57, 57}, {47, 47}},
        {"the narrow side counts", 300, 500, {32, 32}, {22, 22}},
        {"47 pixels: the size stays", 47, 500, {32, 32}, {22, 22}},
        {"48 pixels: 1, widened to the smallest button", 48, 48, {20, 20}, {10, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        selector->resize(c.w, c.h);
        ASSERT_EQ(selector->contentsRect().size(), QSize(c.w, c.h));
        for (int i : {0, 27, 63}) {
            EXPECT_EQ(selector->Thumbnail(i)->size(), c.button) << i;
            EXPECT_EQ(selector->Thumbnail(i)->iconSize(), c.icon) << i;
        }
    }
}

TEST(CSePa_Selector, ReleaseReportsTheSlotThenCloses)
{
    CSePa_Selector selector;
    selector.Init(-1);
    selector.show();
    QStringList order;
    QObject::connect(&selector, &CSePa_Selector::SigTextureSelected,
                     [&order](int slot) { order << QString("slot %1").arg(slot); });
    QObject::connect(&selector, &CSePa_Selector::SigClose, [&order] { order << "close"; });
    // Row 2, column 3 (from 0): thumbnail 19.
    QTest::mouseClick(selector.Thumbnail(2 * 8 + 3), Qt::LeftButton);
    EXPECT_EQ(order, (QStringList{"slot 819", "close"}));
    // An index outside the grid only closes.
    order.clear();
    selector.OnThumbnailSelected(64);
    selector.OnThumbnailSelected(-1);
    EXPECT_EQ(order, (QStringList{"close", "close"}));
}

}  // namespace
