// The painting of the central image view's label: the picture scaled to the label, then the
// overlays in their order (radius gauge, navigator box, playback, busy text, preview-generation
// progress, brush), each later one on top.
#include <QCursor>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>

#include "CExposureSeries.h"
#include "COptions.h"
#include "CViewEngineLink.h"
#include "HDRImagePreview.h"
#include "IExposure.h"
#include "PreviewLabel.h"
#include "PreviewScrollArea.h"

namespace {

constexpr int kBrushStamp = 129;
const QColor kShadow(32, 32, 32);
const QColor kCream(255, 255, 192);

QFont arial(int pointSize) { return QFont(QStringLiteral("Arial"), pointSize); }

// Changes only the colour; width and line style of the current pen stay as the caller set them.
void setPenColour(QPainter& painter, const QColor& colour)
{
    QPen pen = painter.pen();
    pen.setColor(colour);
    painter.setPen(pen);
}

}  // namespace

void _QPreviewLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // A paint event carries no mouse position, so the pointer is read from the system and
    // converted to label coordinates.
    PaintView(painter, mapFromGlobal(QCursor::pos()));
}

void _QPreviewLabel::drawBandText(QPainter& painter, const QPoint& anchor, int bandHeight, const QString& text)
{
    // When the label is shorter than the area, the band grows by the difference and the centred
    // text moves down by half of it. Example: area 800, label 600, centred with its top at 100.
    // Anchor y 30 maps to -70, and a band of 30 plus gap 200 ends at 160, so the text centres at
    // 45 below the label's top, just as it would without a gap.
    const int gap = std::max(0, m_pParentArea->height() - height());
    // The anchor is given in the parent's coordinates, so the text stays in place on screen while
    // the picture is scrolled under it.
    const QPoint t = mapFrom(parentWidget(), anchor);
    painter.drawText(QRect(t, QPoint(t.x() + m_pParentArea->width(), t.y() + bandHeight + gap)), Qt::AlignCenter, text);
}

void _QPreviewLabel::PaintView(QPainter& painter, const QPoint& cursor)
{
    const QPixmap pm = pixmap();
    // Without a picture no overlay is drawn either; the helpers below divide by sizes taken from
    // the pixmap and rely on this check.
    if (pm.isNull()) return;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, CViewEngineLink::DisplayQualityMode() == 1);
    painter.drawPixmap(QRect(0, 0, width(), height()), pm, QRect(0, 0, pm.width(), pm.height()));

    paintRadiusGauge(painter);
    paintNavigator(painter);
    // The navigator and the gauge may leave the painter in Source mode, which would overwrite the
    // picture with the film strip's transparent pixels instead of blending them.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintPlayback(painter);
    paintBusyText(painter);
    paintPreviewGeneration(painter);
    if (m_bPaintMode) paintBrush(painter, cursor);
}

void _QPreviewLabel::paintRadiusGauge(QPainter& painter)
{
    const float radius = CViewEngineLink::ActualRadiusSize();
    if (CViewEngineLink::RadiusDisplayMode() == 0 || radius < 1.0f) return;
    if (!g_pHDRImagePreview || !g_pHDRImagePreview->IsRadiusGaugeShown()) return;
    const QPixmap pm = pixmap();
    const int Pw = m_pParentArea->width(), Ph = m_pParentArea->height();
    const QPoint c = mapFrom(parentWidget(), QPoint(Pw / 2, Ph / 2));
    const float cx = static_cast<float>(c.x()), cy = static_cast<float>(c.y());
    // Converts image pixels to label pixels: radius 100 with a 2000 pixel wide pixmap on a 1000
    // pixel wide label gives r = 50, and a preview scaling factor of 0.5 makes it 25. From here on
    // r is the full width of the drawn circle and h is half of it.
    float r = radius / (static_cast<float>(pm.width()) / static_cast<float>(width()));
    if (g_pHDRImagePreview && g_pHDRImagePreview->m_pPreviewModeButton->isChecked())
        r *= CViewEngineLink::PreviewScalingFactor();
    const float h = r * 0.5f;
    const auto t = [](float v) { return static_cast<int>(v); };

    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen = painter.pen();
    pen.setWidth(2);
    pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    // The dashed line runs up and to the right at 45 degrees, so its length is divided by the
    // square root of 2 for each axis. Dividing by 2.02 instead of 2 ends it just inside the
    // circle: r = 202 gives a length of 100 and d = 70.
    const int d = t(r / 2.02f / 1.4142135f);
    // The gauge's lines and texts are drawn dark first and then light, one pixel apart, so they
    // stay readable on bright and dark pictures alike. The dark pass has to come first.
    setPenColour(painter, kShadow);
    painter.drawLine(c.x(), c.y() + 1, c.x() + d, c.y() + 1 - d);
    setPenColour(painter, kCream);
    painter.drawLine(c.x(), c.y(), c.x() + d, c.y() - d);

    pen = painter.pen();
    pen.setStyle(Qt::SolidLine);
    painter.setPen(pen);
    setPenColour(painter, kShadow);
    painter.drawEllipse(t(cx + 1 - h), t(cy + 1 - h), t(r), t(r));
    setPenColour(painter, QColor(224, 224, 224));
    painter.drawEllipse(t(cx - h), t(cy - h), t(r), t(r));

    pen = painter.pen();
    pen.setWidth(1);
    pen.setColor(Qt::white);
    painter.setPen(pen);
    // The scale lies 4 pixels below the circle and spans its width, with ticks of 5 pixels at the
    // ends and 3 in the middle.
    const int Y = t(cy + h + 4);
    painter.drawLine(t(cx - h), Y, t(cx + h), Y);
    painter.drawLine(t(cx - h), Y, t(cx - h), t(cy + h + 4 - 5));
    painter.drawLine(t(cx + h), Y, t(cx + h), t(cy + h + 4 - 5));
    painter.drawLine(c.x(), Y, c.x(), t(cy + h + 4 - 3));

    painter.setFont(arial(10));
    // The label shows the engine's radius, not the r scaled for the screen, so the number stays
    // the same when the user zooms.
    const QString value = QString::asprintf("%i", static_cast<int>(radius));
    for (const auto& [end, text] : {std::pair{cx - h, QStringLiteral("0")}, std::pair{cx + h, value}}) {
        setPenColour(painter, Qt::black);
        painter.drawText(QRect(t(end - 19), t(cy + h - 16), 40, 20), Qt::AlignCenter, text);
        setPenColour(painter, kCream);
        painter.drawText(QRect(t(end - 20), t(cy + h - 17), 40, 20), Qt::AlignCenter, text);
    }
    if (g_pHDRImagePreview) {
        painter.setFont(arial(14));
        setPenColour(painter, Qt::black);
        painter.drawText(QRect(c.x() - 49, t(cy + h + 4), 100, 20), Qt::AlignCenter,
                         g_pHDRImagePreview->m_strRadiusText);
        setPenColour(painter, kCream);
        painter.drawText(QRect(c.x() - 50, t(cy + h + 3), 100, 20), Qt::AlignCenter,
                         g_pHDRImagePreview->m_strRadiusText);
    }
    // Later overlays use the same painter, so smoothing is turned off again here.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

void _QPreviewLabel::paintNavigator(QPainter& painter)
{
    const QPixmap pm = pixmap();
    const int Lw = width(), Lh = height(), Pw = m_pParentArea->width(), Ph = m_pParentArea->height();
    const int pw = pm.width(), ph = pm.height();
    // m_bNavigatorShown works as a latch: a drag, or a squared distance above 24, brings the box
    // up, and it then stays until the button is released or the whole picture fits into the area,
    // even if the mouse moves back to where it started.
    const bool show = m_bNavigatorShown || m_pParentArea->m_bLeftButtonDrag || m_pParentArea->m_iDragDistance2 > 24;
    if (!(m_pParentArea->m_bMousePressed && (Lw > Pw || Lh > Ph) && show)) {
        m_bNavigatorShown = false;
        return;
    }
    m_bNavigatorShown = true;

    // The box may take up to 35 percent of the area in each direction, but not more than the
    // pixmap's own size. An area of 1000 x 800 allows 350 x 280 before GetScaledSize works on both
    // values.
    int bw = std::clamp(static_cast<int>(Pw * 0.35), 0, pw), bh = std::clamp(static_cast<int>(Ph * 0.35), 0, ph);
    IExposure::GetScaledSize(bw, bh, static_cast<unsigned>(pw), static_cast<unsigned>(ph));
    if (bw <= 0 || bh <= 0) return;
    // The target is the area's lower left corner with a margin of 20 pixels. If that point falls
    // left of the label or too low on it, the box is placed 20 pixels from the label's own edge
    // instead.
    const QPoint q = mapFrom(parentWidget(), QPoint(20, Ph - bh - 20));
    const int x = q.x() >= 0 ? q.x() : 20;
    const int y = q.y() <= Lh - bh - 17 ? q.y() : Lh - bh - 20;
    // The fast pass cuts the pixmap down to twice the box size, so the smooth pass has few pixels
    // to work on. Smoothing the full pixmap would cost much more, and this runs on every paint
    // during a drag.
    const QPixmap thumb = pm.scaled(2 * bw, 2 * bh, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                              .scaled(bw, bh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(x, y, bw, bh, thumb);
    painter.setPen(QPen(QBrush(QColor(31, 31, 31)), 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Black at alpha 128 darkens the whole thumbnail to about half. The visible part is later
    // drawn again from the undarkened thumb and so stands out.
    painter.fillRect(QRect(QPoint(x, y), QPoint(x + bw - 1, y + bh - 1)), QColor(0, 0, 0, 128));
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawRect(x - 1, y - 1, bw, bh);

    // The area's corners in label coordinates, limited to the label, give the visible part of the
    // picture. They are then scaled to the box: with a label 2000 wide and a box 200 wide, a
    // visible range from 500 to 1500 becomes 50 to 150.
    QPoint a = mapFrom(parentWidget(), QPoint(0, 0)), b = mapFrom(parentWidget(), QPoint(Pw, Ph));
    a = QPoint(std::max(a.x(), 0), std::max(a.y(), 0));
    b = QPoint(std::min(b.x(), Lw), std::min(b.y(), Lh));
    const int sx0 = static_cast<int>(static_cast<float>(a.x()) / Lw * bw);
    const int sy0 = static_cast<int>(static_cast<float>(a.y()) / Lh * bh);
    const int sx1 = static_cast<int>(static_cast<float>(bw) * b.x() / Lw);
    const int sy1 = static_cast<int>(static_cast<float>(bh) * b.y() / Lh);
    QPen pen = painter.pen();
    pen.setColor(QColor(224, 224, 255));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(QRect(x + sx0, y + sy0, sx1 - sx0, sy1 - sy0), thumb, QRect(sx0, sy0, sx1 - sx0, sy1 - sy0));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawRect(x + sx0, y + sy0, sx1 - sx0 - 1, sy1 - sy0 - 1);
}

void _QPreviewLabel::paintPlayback(QPainter& painter)
{
    if (CViewEngineLink::AnimMode() == 0) {
        m_iAnimFrame = 0;
        return;
    }
    const int tw = m_imageFilmStrip.width(), th = m_imageFilmStrip.height();
    // A strip that failed to load has width 0, which would break the modulo and keep the loop from
    // advancing.
    if (tw > 0) {
        const int shift = m_iAnimFrame % tw;
        // The loop runs one strip width past the label because the tiles are shifted left. With a
        // strip of 64, a label of 200 and a shift of 63, the tile at 192 ends before 193, and only
        // the one at 256 covers the rest.
        for (int i = 0; i < width() + tw; i += tw) {
            painter.drawImage(i - shift, 0, m_imageFilmStrip);
            painter.drawImage(i - shift, height() - th, m_imageFilmStrip);
        }
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QString display = g_pHDRImagePreview ? g_pHDRImagePreview->m_strDisplayText : QString();
    painter.setFont(arial(18));
    setPenColour(painter, Qt::black);
    drawBandText(painter, QPoint(0, 30), 30, display);
    setPenColour(painter, Qt::white);
    drawBandText(painter, QPoint(-2, 28), 30, display);
    painter.setFont(arial(12));
    const QString stop = tr("Leertaste zum stoppen");
    setPenColour(painter, Qt::black);
    drawBandText(painter, QPoint(0, 30), 72, stop);
    setPenColour(painter, kCream);
    drawBandText(painter, QPoint(-2, 28), 72, stop);
    // Counts paints, not time, so the strip moves one pixel with each repaint and its speed
    // follows the playback's.
    ++m_iAnimFrame;
}

void _QPreviewLabel::paintBusyText(QPainter& painter)
{
    const int mode = CViewEngineLink::BlockUserMode();
    if (mode <= 0) return;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setFont(arial(18));
    // Only mode 1 has a text; any other positive mode draws an empty string.
    const QString text = mode == 1 ? tr("Geisterbild Optimierung wird durchgeführt") : QString();
    setPenColour(painter, Qt::black);
    drawBandText(painter, QPoint(2, 32), 30, text);
    setPenColour(painter, Qt::white);
    drawBandText(painter, QPoint(0, 30), 30, text);
}

QStringList _QPreviewLabel::PreviewGenerationLines(int mode, float p, float t)
{
    QString line1;
    if (mode == 1) line1 = tr("Vorschaubilder werden erzeugt");
    if (mode == 2) line1 = tr("Galerie wird erstellt");
    if (mode == 1 || mode == 2) line1 += QString::asprintf(" ... %3.0f%%", p * 100.0f);
    QString line2;
    if (mode == 1) line2 = tr("Bitte einen Moment Geduld");
    if (mode == 2) line2 = tr("ESC zum abbrechen");
    // Adds a dot on both sides for each full tenth of progress, so p = 0.35 puts three on each
    // side.
    for (int i = 0; i < static_cast<int>(p * 10.0f); ++i) line2 = ". " + line2 + " .";
    QString line3;
    if (p > 0.0f && t > 0.0f) {
        // Projects the remaining time from the elapsed time, with 10 percent added. Example: p =
        // 0.25 after 20000 ms gives 22 s * 0.75 / 0.25 = 66, plus 1 makes 67, shown as 1 minute 7
        // seconds. The added second keeps the display from reaching 0, and the check above
        // prevents a division by zero.
        const int s = static_cast<int>(t * 1.1f / 1000.0f * (1.0f - p) / p) + 1;
        const int m = s / 60, q = s % 60;
        const QString seconds = QString::asprintf("%d", q) + " " + tr("Sekunden");
        line3 = tr("verbleibende Berechnungszeit") + ": ";
        if (m >= 2)
            line3 += QString::asprintf("%d", m) + " " + tr("Minuten") + " " + seconds;
        else if (m == 1)
            line3 += "1 " + tr("Minute") + " " + seconds;
        else
            line3 += seconds;
    }
    return {line1, line2, line3};
}

void _QPreviewLabel::paintPreviewGeneration(QPainter& painter)
{
    const int mode = CViewEngineLink::ShowPreviewGenerationMode();
    if (mode <= 0) return;
    const QStringList lines = PreviewGenerationLines(mode, CViewEngineLink::PreviewGenerationProgress(),
                                                     CViewEngineLink::PreviewGenerationProgressTime());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The three lines share one anchor; their band heights grow by 42, so each centred line sits
    // 21 pixels below the one before.
    const struct {
        int pointSize, bandHeight;
        QColor colour;
    } styles[] = {{18, 30, Qt::white}, {12, 72, kCream}, {11, 114, Qt::white}};
    for (int i = 0; i < 3; ++i) {
        if (i == 2 && lines[2].isEmpty()) break;
        painter.setFont(arial(styles[i].pointSize));
        setPenColour(painter, Qt::black);
        drawBandText(painter, QPoint(2, 32), styles[i].bandHeight, lines[i]);
        setPenColour(painter, styles[i].colour);
        drawBandText(painter, QPoint(0, 30), styles[i].bandHeight, lines[i]);
    }
}

QVector<QPoint> _QPreviewLabel::StrokeStamps(const QVarLengthArray<QPoint, 256>& points)
{
    QVector<QPoint> stamps;
    QPoint last(-10, -10);
    for (const QPoint& p : points) {
        // The distance is taken from the last stamp, not the previous point, so slow movement
        // still adds up. For x = 0, 2, 4, 5 at the same height, 0 and 4 are stamped: 2 is too
        // close to 0, and 5 too close to 4.
        if (std::abs(p.x() - last.x()) >= 3 || std::abs(p.y() - last.y()) >= 3) {
            stamps.append(p);
            last = p;
        }
    }
    return stamps;
}

void _QPreviewLabel::paintBrush(QPainter& painter, const QPoint& cursor)
{
    // Brush diameter in label pixels.
    float D = 0.0f;
    if (g_pExposureSeries)
        D = static_cast<float>(std::max(g_pExposureSeries->m_uiWidth, g_pExposureSeries->m_uiHeight)) * 0.1f * 0.5f;
    if (COptions::getInstance()->m_bPreviewBuffer) D *= CViewEngineLink::PreviewScalingFactor();
    // Scales the diameter from series pixels to label pixels. Example: a longer side of 6000 gives
    // 300, a preview factor of 0.5 makes it 150, a 1500 pixel wide pixmap on a 750 pixel wide
    // label 75, and brush size 0.5 makes 37.5. The max keeps an image size mode of 0 from dividing
    // by zero.
    D = D / (static_cast<float>(pixmap().width()) / static_cast<float>(width())) * m_fBrushSize /
        static_cast<float>(std::max(1, CViewEngineLink::ImageSizeMode()));

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const unsigned int* cursorBuffer = CViewEngineLink::BrushCursor(kBrushStamp, kBrushStamp, m_uiBrushRed,
                                                                    m_uiBrushGreen, m_uiBrushBlue, m_fBrushOpacity);
    if (!cursorBuffer) return;
    // This QImage wraps the engine's buffer without copying it, so it is set up again on each
    // paint and must not be used once that buffer is gone.
    m_imageBrush = QImage(reinterpret_cast<const uchar*>(cursorBuffer), kBrushStamp, kBrushStamp, kBrushStamp * 4,
                          QImage::Format_ARGB32);
    const int deviceWidth = painter.device() ? painter.device()->width() : width();
    const bool wrap = CViewEngineLink::PainterPanoramaMode() == 1;
    const auto stamp = [&](float px, float py) {
        const QRect source(0, 1, kBrushStamp, kBrushStamp - 1);
        const auto at = [&](float x) {
            painter.drawImage(QRect(static_cast<int>(x - D / 2), static_cast<int>(py - D / 2), static_cast<int>(D),
                                    static_cast<int>(D)),
                              m_imageBrush, source);
        };
        at(px);
        // In panorama mode the left and right edges meet, so a copy goes one device width to each
        // side. At width 1000, a brush of 40 centred at x = 990 also appears centred at -10 and
        // covers the first 10 columns.
        if (wrap) {
            at(px + deviceWidth);
            at(px - deviceWidth);
        }
    };
    if (!m_aPointList.isEmpty()) {
        for (const QPoint& p : StrokeStamps(m_aPointList)) stamp(static_cast<float>(p.x()), static_cast<float>(p.y()));
    } else {
        // With no stroke in progress, three stamps on the same spot make the hovering brush easier
        // to see: a pixel with alpha 0.5 reaches 0.875 after three layers.
        for (int i = 0; i < 3; ++i) stamp(static_cast<float>(cursor.x()), static_cast<float>(cursor.y()));
    }
}
