// The selective painter's thumbnail button: its size rules, the checkerboard, a picture fitted and
// centred, a texture slot with and without the highlight frame, drawing only on a change, and the
// empty state for pictures that fit into no pixel, invalid pictures and slots without pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <vector>

#include "CEngineState.h"
#include "CSePa_Thumbnail.h"
#include "TextureSlots.h"

namespace {

using Kind = CSePa_Thumbnail::EKind;

QImage iconImage(const CSePa_Thumbnail& t)
{
    const QList<QSize> sizes = t.icon().availableSizes();
    if (sizes.isEmpty()) return QImage();
    return t.icon().pixmap(sizes.first()).toImage().convertToFormat(QImage::Format_RGB32);
}

// A 16-bit RGB picture of one colour.
std::vector<unsigned short> picture(int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    std::vector<unsigned short> p(std::size_t(w) * h * 3);
    for (std::size_t i = 0; i < p.size(); i += 3) {
        p[i] = r;
        p[i + 1] = g;
        p[i + 2] = b;
    }
    return p;
}

TEST(CSePa_Thumbnail, SizeRules)
{
    struct Case {
        const char* name;
        int w, h;
        QSize button, icon;
    };
    const Case cases[] = {
        {"the smallest button", 15, 15, {20, 20}, {10, 10}},
        {"each side widened alone", 57, 8, {57, 20}, {47, 10}},
        {"a selector cell", 57, 57, {57, 57}, {47, 47}},
        {"a side below 1 changes nothing", 0, 90, {57, 57}, {47, 47}},
    };
    CSePa_Thumbnail t(true);
    EXPECT_EQ(t.size(), QSize(20, 20));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name).find("nothing") != std::string::npos) t.SetFixedSize(Helper::CSize(57, 57));
        t.SetFixedSize(Helper::CSize(c.w, c.h));
        EXPECT_EQ(t.minimumSize(), c.button);
        EXPECT_EQ(t.maximumSize(), c.button);
        EXPECT_EQ(t.iconSize(), c.icon);
    }
}

TEST(CSePa_Thumbnail, CheckerboardWhenEmpty)
{
    CSePa_Thumbnail withBoard(true), without(false);
    withBoard.Clear();
    without.Clear();
    EXPECT_EQ(without.ShownKind(), Kind::eEMPTY);
    EXPECT_TRUE(without.icon().isNull());
    EXPECT_EQ(withBoard.ShownKind(), Kind::eCHECKERBOARD);
    // The 10 x 10 icon of the smallest button is still drawn: one ground cell.
    EXPECT_EQ(iconImage(withBoard).size(), QSize(10, 10));
    EXPECT_EQ(iconImage(withBoard).pixel(9, 9) & 0xFFFFFF, 0x585858u);
    // 190 x 190: cells of 23 pixels, the second of the first row in the cell colour.
    withBoard.SetFixedSize(Helper::CSize(200, 200));
    const QImage board = iconImage(withBoard);
    ASSERT_EQ(board.size(), QSize(190, 190));
    EXPECT_EQ(board.pixel(5, 5) & 0xFFFFFF, 0x585858u);
    EXPECT_EQ(board.pixel(30, 5) & 0xFFFFFF, 0xA8A8A8u);
    EXPECT_EQ(board.pixel(30, 30) & 0xFFFFFF, 0x585858u);
}

TEST(CSePa_Thumbnail, PictureFittedAndCentred)
{
    std::vector<unsigned short> big = picture(4000, 3000, 0xFFFF, 0x8000, 0x0000);
    CSePa_Thumbnail t(true);
    t.SetFixedSize(Helper::CSize(165, 123));
    t.Set(Helper::SImageMetric(big.data(), Helper::CSize(4000, 3000)));
    EXPECT_EQ(t.ShownKind(), Kind::eIMAGE);
    // 4:3 into the 155 x 113 icon: 150.67 x 113, rounded.
    const QImage shown = iconImage(t);
    ASSERT_EQ(shown.size(), QSize(151, 113));
    EXPECT_EQ(shown.pixel(75, 56) & 0xFFFFFF, 0xFF8000u);
    EXPECT_EQ(shown.pixel(0, 0) & 0xFFFFFF, 0xFF8000u);
    // Drawn in the middle of the button: as many columns of margin left as right.
    t.show();
    const QImage button = t.grab().toImage();
    const int row = button.height() / 2;
    int first = -1, last = -1;
    for (int x = 0; x < button.width(); ++x)
        if ((button.pixel(x, row) & 0xFFFFFF) == 0xFF8000u) {
            if (first < 0) first = x;
            last = x;
        }
    ASSERT_GE(first, 0);
    EXPECT_EQ(last - first + 1, 151);
    EXPECT_NEAR(first, button.width() - 1 - last, 1);

    // The same picture again draws nothing; another pointer or size draws anew.
    const int drawn = t.DrawCount();
    t.Set(Helper::SImageMetric(big.data(), Helper::CSize(4000, 3000)));
    EXPECT_EQ(t.DrawCount(), drawn);
    t.Set(Helper::SImageMetric(big.data(), Helper::CSize(3000, 4000)));
    EXPECT_EQ(t.DrawCount(), drawn + 1);
    EXPECT_EQ(iconImage(t).size(), QSize(85, 113));
}

TEST(CSePa_Thumbnail, PicturesThatCannotBeShownLeaveItEmpty)
{
    std::vector<unsigned short> line = picture(5000, 1, 0xFFFF, 0, 0);
    std::vector<unsigned short> normal = picture(40, 30, 0, 0xFFFF, 0);
    CSePa_Thumbnail t(true);  // icon 10 x 10
    t.Set(Helper::SImageMetric(normal.data(), Helper::CSize(40, 30)));
    ASSERT_FALSE(t.icon().isNull());
    // 5000 x 1 fits 10 x 0.002: no row. Nothing is drawn and nothing is thrown out of the slot.
    EXPECT_NO_THROW(t.Set(Helper::SImageMetric(line.data(), Helper::CSize(5000, 1))));
    EXPECT_EQ(t.ShownKind(), Kind::eIMAGE);
    EXPECT_TRUE(t.icon().isNull());
    // A picture without pixels is the empty state: the checkerboard here.
    t.Set(Helper::SImageMetric(nullptr, Helper::CSize(40, 30)));
    EXPECT_EQ(t.ShownKind(), Kind::eCHECKERBOARD);
    EXPECT_FALSE(t.icon().isNull());
    // So is a slot below 0.
    CSePa_Thumbnail plain(false);
    plain.Set(-3, true);
    EXPECT_EQ(plain.ShownKind(), Kind::eEMPTY);
}

TEST(CSePa_Thumbnail, TextureSlotsAndTheHighlightFrame)
{
    constexpr int kSlot = 830;
    TextureSlots::ScopedTextureSlots textures;
    textures.Fill(kSlot, 16, 16, 6, [](int x, int y, unsigned rgb[3]) {
        rgb[0] = 4000u * x;
        rgb[1] = 4000u * y;
        rgb[2] = 30000u;
    });
    CSePa_Thumbnail t(false);
    t.SetFixedSize(Helper::CSize(40, 40));  // icon 30 x 30
    std::vector<unsigned int> reference(30 * 30, 0u);
    ASSERT_TRUE(CEngineState::TextureThumbnail(30, 30, reference.data(), kSlot));

    t.Set(kSlot, false);
    EXPECT_EQ(t.DrawCount(), 1);
    QImage shown = iconImage(t);
    ASSERT_EQ(shown.size(), QSize(30, 30));
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) ASSERT_EQ(shown.pixel(x, y), reference[y * 30 + x] | 0xFF000000u) << x << "," << y;
    // The same slot and highlight twice draws once.
    t.Set(kSlot, false);
    EXPECT_EQ(t.DrawCount(), 1);

    // Highlighted: two red rings outside, a dark one inside them, the texture within.
    t.Set(kSlot, true);
    EXPECT_EQ(t.DrawCount(), 2);
    shown = iconImage(t);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const int ring = std::min(std::min(x, y), std::min(29 - x, 29 - y));
            const QRgb want =
                ring < 2 ? 0xFFFF0000u : (ring == 2 ? 0xFF2E2E2Eu : (reference[y * 30 + x] | 0xFF000000u));
            ASSERT_EQ(shown.pixel(x, y), want) << x << "," << y;
        }

    // A slot without pixels: the thumbnail stays without a picture.
    t.Set(kSlot + 1, false);
    EXPECT_EQ(t.ShownKind(), Kind::eTEXTURE);
    EXPECT_TRUE(t.icon().isNull());
    EXPECT_EQ(t.DrawCount(), 2);
}

}  // namespace
