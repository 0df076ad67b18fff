/*
 * Render() turns a fractional list position into pixels: it places the neighbours of that position
 * along a curve, takes their pictures from the cache, notes which one the pointer hits and hands
 * that entry to drawTexts(). The title and its opacity carry over from one frame to the next, so
 * the fade depends on frames being drawn in sequence. The slider band likewise describes the last
 * frame drawn. The painters on the canvas are opened one after another, never two at once, because
 * Qt allows one active painter per image.
 */
#include "CHistoryFrame.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "CHistoryBrowser.h"
#include "CHistoryStore.h"
#include "CPathGuard.h"

namespace {

QString text(const char* source) { return QCoreApplication::translate("CHistoryView", source); }

float clampTo(float v, float lo, float hi) { return v < lo ? lo : std::min(v, hi); }

const QColor kTextColour(255, 255, 255, 240);

}  // namespace

CHistoryFrame::CHistoryFrame(const QSize& view) : m_canvas(view, QImage::Format_RGB32) { ClearImageCache(); }

void CHistoryFrame::ResetTitle()
{
    m_sShownTitle.clear();
    m_fTitleOpacity = 0.0f;
    // The left and top edges lie beyond the right and bottom ones, so no point is inside the band
    // until Render() sets it.
    m_sliderBand = {2147483647, 2147483647, 0, 0};
}

// A linear search by name. Free slots carry an empty name, so searching for an empty path yields
// the first free slot.
int CHistoryFrame::GetImageCacheIndex(const QString& path) const
{
    for (int i = 0; i < kCacheSlots; ++i)
        if (m_cacheNames[std::size_t(i)] == path) return i;
    return -1;
}

int CHistoryFrame::AddImageToCache(const QString& path)
{
    const int held = GetImageCacheIndex(path);
    if (held >= 0) return held;
    int slot = GetImageCacheIndex(QString());
    if (slot < 0) {
        slot = m_iCacheNext;
        // The cursor runs as a ring: after slot 499 it returns to 0, so the slot overwritten
        // longest ago is replaced next.
        m_iCacheNext = (m_iCacheNext + 1) % kCacheSlots;
    }
    QImage image;
    // A picture of the store's folder: only a regular file is read (a FIFO would hold the window for ever).
    if (!CPathGuard::ReadableFile(path) || !image.load(path)) image = QImage();
    m_cache[std::size_t(slot)] = image;
    m_cacheNames[std::size_t(slot)] = path;
    return slot;
}

void CHistoryFrame::ClearImageCache()
{
    for (QString& name : m_cacheNames) name.clear();
    for (QImage& image : m_cache) image = QImage();
    m_iCacheNext = 0;
}

int CHistoryFrame::Render(const CHistoryBrowser& browser, float p, const QPoint& mouse, float renderTime)
{
    const int W = m_canvas.width(), H = m_canvas.height();
    const QStringList& list = browser.Shown();
    const int count = int(list.size());
    int hovered = -1;
    // A view of zero size gives a null image, which has no pixels to fill.
    if (m_canvas.isNull()) return hovered;
    // RGB32 stores four bytes per pixel, so the image can be filled as an array of 32-bit values.
    CHistoryBrowser::FillBackground(reinterpret_cast<std::uint32_t*>(m_canvas.bits()), W, H);
    {
        // The block ends this painter before drawTexts() opens its own on the same image.
        QPainter painter(&m_canvas);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Drawn from left to right, so a later thumbnail covers an earlier one and the last hit is
        // the topmost.
        for (int j = -CHistoryBrowser::kThumbnailsPerSide; j <= CHistoryBrowser::kThumbnailsPerSide; ++j) {
            const int n = int(p) + j;
            if (n < 0 || n >= count) continue;
            const int slot = AddImageToCache(CHistoryStore::ThumbnailPath(list[n]));
            if (slot < 0 || m_cache[std::size_t(slot)].isNull()) continue;
            const QImage& image = m_cache[std::size_t(slot)];
            // The whole part of p picks the entry, the fraction shifts the strip: at p = 3.25
            // entry 3 sits a quarter step (W / 24) left of the centre.
            const float frac = std::fmod(p, 1.0f);
            const float xc = float(W) / 2 + (float(j) - frac) * float(W) / 6;
            const float d = xc - float(W) / 2;
            // A parabola: 1 in the centre, 0 at the view's edges, negative outside. Two steps from
            // the centre d is W / 3 and e about 0.56. Size, height and opacity all follow from it.
            const float e = 1.0f - d * d / (float(W) * float(W) / 4);
            const float X = xc + 0.5f * d * e;
            const float Y = 0.5f * float(H) + 0.15f * float(H) * e;
            const float a = float(image.width()) / float(image.height());
            // Evens out the sizes of different formats: 4:3 gives 1, 16:9 about 0.93, and a
            // portrait picture more than 1.
            const float A = clampTo(std::pow(4.0f / 3.0f / a, 0.25f), 0.5f, 1.5f);
            // The lower limit catches the zero or negative e at and beyond the edges. There the
            // size usually truncates to 0, which gives a null thumbnail that is neither hit nor
            // drawn.
            const float s = clampTo(float(W) / 3000.0f * 2.59f * A * e, 0.001f, 999.0f);
            const QImage thumb = image.scaled(int(float(image.width()) * s), int(float(image.height()) * s),
                                              Qt::IgnoreAspectRatio, Qt::FastTransformation);
            const int sw = thumb.width(), sh = thumb.height();
            float opacity = 0.75f - 0.7f * (1.0f - e);
            // The same truncated left and top edges as in the drawing below, so the hit area
            // follows the picture. The reflection does not count.
            if (int(X - float(sw) / 2) <= mouse.x() && mouse.x() < int(X + float(sw) / 2) &&
                int(Y - float(sh)) <= mouse.y() && mouse.y() < int(Y)) {
                hovered = n;
                opacity = 1.0f;
            }
            painter.setOpacity(opacity);
            painter.drawImage(QPoint(int(X - float(sw) / 2), int(Y - float(sh))), thumb);
            if (!thumb.isNull()) {
                painter.setOpacity(0.09f - 0.085f * (1.0f - e));
                const QImage mirrored = thumb.scaled(sw, int(float(sh) * 0.5f), Qt::IgnoreAspectRatio,
                                                     Qt::FastTransformation)
                                            .mirrored(false, true);
                painter.drawImage(QPoint(int(X - float(sw) / 2), int(Y + 40.0f * e)), mirrored);
            }
        }
    }
    if (hovered >= 0) {
        const QString title = CHistoryBrowser::EntryTitle(list[hovered], W);
        if (title == m_sShownTitle) {
            // 0.005 per millisecond fades a title in within 200 ms: a 20 ms frame adds 0.1. Titles
            // are compared, not indices, so moving to an entry with an equal title continues the
            // fade.
            m_fTitleOpacity = clampTo(m_fTitleOpacity + 0.005f * renderTime, 0.0f, 1.0f);
        } else {
            m_sShownTitle = title;
            m_fTitleOpacity = 0.0f;
        }
        drawTexts(list[hovered], hovered, count);
    } else {
        m_sShownTitle.clear();
        m_fTitleOpacity = 0.0f;
    }
    QPainter painter(&m_canvas);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    if (count == 0) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setFont(QFont(QStringLiteral("Arial"), 24));
        painter.setPen(kTextColour);
        painter.drawText(QRect(0, int(0.45 * H), W, int(0.1 * H)), Qt::AlignHCenter | Qt::AlignVCenter,
                         text("keine Einträge gefunden"));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    painter.setBrush(kTextColour);
    painter.setPen(kTextColour);
    painter.setOpacity(0.5);
    const int yb = int(0.98 * H);
    painter.drawLine(0, yb, W, yb);
    // A single entry has no range to show, and count - 1 would divide by zero.
    if (count > 1) {
        painter.setOpacity(1.0);
        // The 11 pixels held back keep the knob inside the view: with W = 1011 the last entry puts
        // it at x = 1001.
        const int q = int(float(W - 11) * p / float(count - 1));
        painter.drawEllipse(QRect(q + 1, yb - 3, 6, 6));
    }
    // Taller than the visible line so that it is easy to hit: with H = 1000 it runs from 950 to
    // 1010.
    m_sliderBand = {0, int(0.96 * H) - 10, W, H + 10};
    return hovered;
}

// Expects m_sShownTitle and m_fTitleOpacity to be set for this entry already. Opacity is 0 in the
// first frame of a new title, so nothing is visible yet.
void CHistoryFrame::drawTexts(const QString& entry, int index, int count)
{
    const int W = m_canvas.width(), H = m_canvas.height();
    QPainter painter(&m_canvas);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setOpacity(m_fTitleOpacity);
    painter.setFont(QFont(QStringLiteral("Arial"), W / 240 + 12));
    painter.setPen(kTextColour);
    const auto line = [&](double top, const QString& s) {
        painter.drawText(QRect(0, int(top * H), W, int(0.05 * H)), Qt::AlignHCenter | Qt::AlignVCenter, s);
    };
    line(0.08, m_sShownTitle);
    line(0.03, text("Eintrag") + QString::asprintf(" %d / %d", index + 1, count));
    const int w = CHistoryStore::GetEntryWidth(entry), h = CHistoryStore::GetEntryHeight(entry);
    // The line is left out unless both sizes are positive. 6000 x 4000 reads 24.00; the product is
    // taken in float, so large sizes cannot overflow an int.
    if (w > 0 && h > 0)
        line(0.13, text("Auflösung") + QString::asprintf(": %d x %d ", w, h) +
                       QString::asprintf(" - %.2f ", double(float(w) * float(h) / 1000000.0f)) + text("Megapixel"));
    const QString camera = CHistoryStore::GetEntryCameraData(entry);
    if (!camera.isEmpty() && !camera.contains(QLatin1String("unknown")))
        line(0.85, text("Kameradaten") + ": " + camera);
    line(0.9, text("Hinzugefügt") + ": " + CHistoryStore::GetEntryTimeDate(entry));
}
