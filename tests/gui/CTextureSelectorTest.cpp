// The texture selector offscreen: the layouts on a full-HD screen, the layout for a range, the
// thumbnails of loaded slots with the current one framed, choosing by a press, closing, ranges it
// refuses, its place on the screen, its buffer, and the grain textures the library loaded.
#include "CTextureSelector.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <vector>

#include "CAddonRegistry.h"
#include "CTextureLibrary.h"
#include "MP_TextureView.h"
#include "MP_Textures.h"
#include "TextureSlots.h"

namespace {

constexpr int kFirst = 900;

// Slots kFirst .. kFirst + count - 1 hold small 16-bit textures of distinct greys.
struct Textures {
    explicit Textures(int count) : n(count)
    {
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(MP_UI_AllocTextureData(kFirst + i, 4, 4, 6, 1), 0);
            auto* p = static_cast<unsigned short*>(MP_UI_GetTexturePointer(kFirst + i));
            std::fill(p, p + 4 * 4 * 3, static_cast<unsigned short>(0x1000 * (i + 1)));
        }
    }
    ~Textures()
    {
        for (int i = 0; i < n; ++i) MP_UI_FreeTextureData(kFirst + i);
    }
    int n;
};

QSize fullHd() { return {1920, 1080}; }

// Presses the button at (row, column) once the dialog runs.
void pressLater(CTextureSelector& s, int row, int column)
{
    QTimer::singleShot(0, &s, [&s, row, column] {
        QPushButton* b = s.Button(row, column);
        if (b->isEnabled()) QTest::mousePress(b, Qt::LeftButton);
        if (s.isVisible()) s.reject();  // a disabled cell cannot choose
    });
}

}  // namespace

TEST(CTextureSelector, LayoutsFollowTheScreenAndTheRange)
{
    Textures none(0);
    CTextureSelector s(nullptr, fullHd);
    s.Show(-1, -1, -1);  // refused at once, but the layouts are set from the 1344 x 756 area
    const SGridData& largest = s.Layout(16);
    EXPECT_EQ(largest.GetNumX(), 10);
    EXPECT_EQ(largest.GetNumY(), 5);
    EXPECT_EQ(largest.GetThumbnailSize(), QSize(124, 124));
    EXPECT_EQ(largest.GetFrameSize(), QSize(134, 134));
    struct Case {
        int count, index;
    };
    for (const Case& c : {Case{1, 0}, Case{3, 0}, Case{4, 1}, Case{10, 4}, Case{11, 5}, Case{30, 11}, Case{50, 16},
                          Case{51, 16}, Case{400, 16}})
        EXPECT_EQ(s.GetGridIdx(c.count), c.index) << c.count;

    SGridData tiny;
    tiny.Set(10, 5, 5, QSize(90, 400));  // 90 / 10 - 10 < 1: no thumbnail
    EXPECT_EQ(tiny.MaxThumbnails(), 0);
    tiny.Set(12, 7, 5, QSize(1344, 756));  // held to 10 x 5
    EXPECT_EQ(tiny.MaxThumbnails(), 50);
}

TEST(CTextureSelector, PressingAThumbnailChoosesItsSlot)
{
    Textures t(11);
    CTextureSelector s(nullptr, fullHd);
    pressLater(s, 0, 3);
    EXPECT_EQ(s.Show(kFirst, kFirst + 10, kFirst + 2), kFirst + 3);
    EXPECT_EQ(s.GridIndex(), 5);  // 4 x 3 for 11 textures
    // The twelfth cell lies past the range: shown, empty and disabled.
    EXPECT_FALSE(s.Button(2, 3)->isEnabled());
    EXPECT_TRUE(s.Button(2, 3)->icon().isNull());
    EXPECT_TRUE(s.Button(2, 2)->isEnabled());
    EXPECT_FALSE(s.Button(0, 4)->isVisible());  // outside the layout

    // The current slot is framed in red; the others are not.
    const QImage current = s.Button(0, 2)->icon().pixmap(s.Button(0, 2)->iconSize()).toImage();
    const QImage other = s.Button(0, 1)->icon().pixmap(s.Button(0, 1)->iconSize()).toImage();
    EXPECT_EQ(current.pixelColor(0, 10), QColor(Qt::red));
    EXPECT_EQ(current.pixelColor(1, 10), QColor(Qt::red));
    EXPECT_EQ(current.pixelColor(2, 10), QColor(0x2E, 0x2E, 0x2E));
    EXPECT_NE(other.pixelColor(0, 10), QColor(Qt::red));

    // Closing without a press returns the slider's value; an empty slot cannot be chosen.
    pressLater(s, 3, 0);
    EXPECT_EQ(s.Show(kFirst, kFirst + 10, kFirst + 7), kFirst + 7);
    MP_UI_FreeTextureData(kFirst + 1);
    pressLater(s, 0, 1);
    EXPECT_EQ(s.Show(kFirst, kFirst + 10, kFirst + 7), kFirst + 7);
}

TEST(CTextureSelector, RefusedRangesReturnTheValueAndASmallerGridReusesTheBuffer)
{
    Textures t(3);
    CTextureSelector s(nullptr, fullHd);
    EXPECT_EQ(s.Show(-1, 5, 2), 2);
    EXPECT_EQ(s.Show(5, 4, 5), 5);    // empty range
    EXPECT_EQ(s.Show(0, 5, -3), -3);  // negative value
    EXPECT_FALSE(s.isVisible());

    pressLater(s, 0, 0);
    EXPECT_EQ(s.Show(kFirst, kFirst + 2, kFirst), kFirst);  // 3 x 1: the largest thumbnails
    const unsigned int capacity = s.ThumbnailCapacity();
    EXPECT_GE(capacity, 124u * 124u);
    pressLater(s, 0, 0);
    EXPECT_EQ(s.Show(kFirst, kFirst + 49, kFirst + 1), kFirst);
    EXPECT_EQ(s.ThumbnailCapacity(), capacity);
}

TEST(CTextureSelector, IsCentredAndASmallerGridAllocatesNoSecondBuffer)
{
    Textures t(3);
    CTextureSelector s(nullptr, fullHd);
    testing::internal::CaptureStdout();
    QPoint position;
    QSize size;
    QTimer::singleShot(0, &s, [&] {
        position = s.pos();
        size = s.size();
        s.reject();
    });
    s.Show(kFirst, kFirst + 2, kFirst);  // 3 x 1: the largest thumbnails
    pressLater(s, 0, 0);
    s.Show(kFirst, kFirst + 49, kFirst);  // 10 x 5: smaller ones in the same buffer
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(size.isValid());
    EXPECT_EQ(position, QPoint(1919 / 2 - (size.width() - 1) / 2, 1079 / 2 - (size.height() - 1) / 2));
    std::size_t creates = 0;
    for (std::size_t at = out.find("CGrowingBuffer::Create->"); at != std::string::npos;
         at = out.find("CGrowingBuffer::Create->", at + 1))
        ++creates;
    EXPECT_EQ(creates, 1u) << out;
}

TEST(CTextureSelector, TheGrainThumbnailsAreTheLoadedTextures)
{
    QTemporaryDir home;
    const std::string why = TextureSlots::DrawFiles((home.path() + "/textures").toStdString(), {"gr_grain*"});
    if (!why.empty()) GTEST_SKIP() << why;
    CAddonRegistry addons(home.path() + "/settings/");
    CTextureLibrary library(addons, [&] { return home.path() + "/textures/"; });
    library.LoadAllTextures();

    CTextureSelector s(nullptr, fullHd);
    int compared = 0;
    QTimer::singleShot(0, &s, [&] {
        const SGridData& grid = s.Layout(s.GridIndex());
        const int t = grid.GetThumbnailSize().width();
        std::vector<int> expected(std::size_t(t) * std::size_t(t));
        for (int i = 0; i < 18; ++i) {
            QPushButton* b = s.Button(i / grid.GetNumX(), i % grid.GetNumX());
            const QImage shown = b->icon().pixmap(b->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32);
            // Checked, not asserted: the dialog must still be closed below.
            const bool rendered = MP_UI_previewTextureView(t, t, expected.data(), 900 + i) == 1;
            EXPECT_TRUE(b->isEnabled() && rendered && shown.size() == QSize(t, t)) << "slot " << 900 + i;
            if (!rendered || shown.size() != QSize(t, t)) continue;
            // The current texture (900) carries its frame; its inside is the texture all the same.
            const int margin = i == 0 ? 3 : 0;
            int wrong = 0;
            for (int y = margin; y < t - margin; ++y)
                for (int x = margin; x < t - margin; ++x)
                    wrong += shown.pixel(x, y) != static_cast<QRgb>(expected[std::size_t(y) * t + x]);
            EXPECT_EQ(wrong, 0) << "slot " << 900 + i;
            ++compared;
        }
        s.reject();
    });
    EXPECT_EQ(s.Show(900, 917, 900), 900);
    EXPECT_EQ(compared, 18);
    library.FreeAllTextures();
}
