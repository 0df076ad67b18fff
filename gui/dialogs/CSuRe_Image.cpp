/*
 * Pans a picture comparison and paints it from cached bitmaps. Update is the hub: it takes the
 * frame from the widget size, then works through checkerboard, placement, radar and view image,
 * each later step reading rectangles set by earlier ones. Mouse handlers move the centre and call
 * Update with eIMAGE; paintEvent only draws what is cached. The position is held twice, as the
 * centre fraction m_PicCenterPos and as the pixel offset m_PicTranslation, and SetPicCenterPos
 * sets both together.
 */
#include "CSuRe_Image.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include "CSRCompareGeometry.h"
#include "CSRCompareWindow.h"
#include "GuiDrawing.h"
#include "HelperExceptions.h"
#include "HelperLog.h"
#include "HelperMath.h"

namespace G = SRCompareGeometry;

const QPointF CSuRe_Image::fINITIAL_PIC_CENTER_POS(0.5, 0.5);

namespace {

// The store grown to count words: a growing store is allocated anew, zero-filled and logged.
unsigned int* grow(Helper::CARGB32Buffer& buffer, unsigned int count)
{
    // The qualified call selects the base class's Create, which takes a count of words. A null
    // result makes the calling builder give up.
    if (!buffer.Helper::CGrowingBuffer<unsigned int>::Create(count)) return nullptr;
    return buffer.Data();
}

QImage wrap(unsigned int* pixels, int width, int height)
{
    // The image borrows the memory and neither copies nor frees it, so the buffer must outlive it,
    // and a buffer that has been allocated anew needs a new image.
    return QImage(reinterpret_cast<uchar*>(pixels), width, height, 4 * width, QImage::Format_ARGB32);
}

void bevel(QPainter& painter, const QRect& r)
{
    // Dark lines run along the bottom and right, lighter ones along the top and left. The lighter
    // pair comes second and so owns the top right and bottom left corners.
    painter.setPen(QColor(Qt::darkGray));
    painter.drawLine(r.bottomRight(), r.topRight());
    painter.drawLine(r.bottomRight(), r.bottomLeft());
    painter.setPen(QColor(Qt::gray));
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
}

// Sets the alpha byte: 0x00203040 becomes 0xFF203040.
QColor opaque(int rgb) { return QColor::fromRgb(QRgb(unsigned(rgb) | 0xFF000000u)); }

}  // namespace

CSuRe_Image::CSuRe_Image(CSRCompareWindow* window) : GUI::CBaseLabel(window), m_pWindow(window)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    Reset();
}

CSuRe_Image::~CSuRe_Image() { Exit(); }

void CSuRe_Image::Init(const MP_SRCOMPARE_DATA& data)
{
    m_Data = data;
    // An unusable pair is kept but never placed: InitPicTranslation leaves the rectangles invalid
    // and UpdateRadarImage returns false, so only the frame and checkerboard can be rebuilt.
    m_bUsable = G::IsComparable(data.pImageA != nullptr, data.iWidthA, data.iHeightA, data.pImageB != nullptr,
                                data.iWidthB, data.iHeightB);
    if (!m_bUsable) Helper::WriteLine("CSuRe_Image::Init() -> no picture pair to compare");
    Reset();
}

void CSuRe_Image::Reset()
{
    // The bitmaps stay, but paintEvent skips the view image as long as m_VisibleRect is invalid.
    m_FrameRect = m_MainFrameRect = m_RadarFrameRect = m_RadarImageRect = QRect();
    m_PicCenterPos = fINITIAL_PIC_CENTER_POS;
    ResetPicTranslation();
}

void CSuRe_Image::ResetPicTranslation()
{
    // m_PicCenterPos is left alone, so the picture can be placed again around the same point.
    // Clearing m_iDragMode also means that an Update with ePLACE ends a running drag.
    m_PicRect = m_PicDrawRect = m_ViewRect = m_VisibleRect = m_RadarViewRect = QRect();
    m_ViewRange = QRectF();
    m_LastMousePos = m_PicTranslation = QPoint();
    m_iDragMode = 0;
    m_bRadarNeeded = false;
}

void CSuRe_Image::Exit()
{
    // The images go first because they point into the buffers destroyed next.
    m_CheckerboardImage = m_ViewImage = m_RadarImage = QImage();
    m_CheckerboardBuffer.Destroy();
    m_ViewBuffer.Destroy();
    m_RadarBuffer.Destroy();
}

int CSuRe_Image::DisplayMode() const { return m_pWindow ? m_pWindow->DisplayMode() : 0; }

int CSuRe_Image::Layout() const { return G::LayoutOf(DisplayMode()); }

bool CSuRe_Image::Build(bool (CSuRe_Image::*builder)(), const char* name)
{
    // The builders run inside Qt's paint, mouse and show handlers, which an exception must not leave.
    try {
        // A builder has to report failure by returning false or by throwing this exception type,
        // as no other type is caught here.
        return (this->*builder)();
    } catch (const Helper::CExceptionInvalidParameter& e) {
        Helper::WriteLine(QString("CSuRe_Image::%1() -> %2").arg(QLatin1String(name), QLatin1String(e.what())));
        return false;
    }
}

void CSuRe_Image::Update(unsigned int uiUpdateFlags)
{
    m_FrameRect = QRect(0, 0, width(), height());
    m_MainFrameRect = G::MainFrame(width(), height());
    if (uiUpdateFlags & eCHECKERBOARD) Build(&CSuRe_Image::UpdateCheckerboard, "UpdateCheckerboard");
    // Placement precedes the image step, which needs m_PicRect, m_ViewRect and the translation.
    if (uiUpdateFlags & ePLACE) {
        const QPointF c = (uiUpdateFlags & eINITIAL_CENTRE)
                              ? QPointF(m_Data.fInitialCentreX, m_Data.fInitialCentreY)
                              : m_PicCenterPos;
        InitPicTranslation(c);
    }
    bool repaintNow = false;
    // Cleared first, so that without a valid main frame the radar hit tests fail. The rectangles
    // are worked out even without eRADAR, because their position takes the display mode into
    // account.
    m_RadarImageRect = m_RadarFrameRect = QRect();
    if (m_MainFrameRect.isValid()) {
        const QSize radar = Helper::MathAdjustAspect(G::RadarWantedSize(m_MainFrameRect),
                                                     QSize(m_Data.iWidthB, m_Data.iHeightB));
        m_RadarImageRect = G::RadarImageRect(radar, width(), DisplayMode());
        // The frame is six pixels larger on every side: a 100 x 60 picture gets a 112 x 72 frame.
        if (m_RadarImageRect.isValid()) m_RadarFrameRect = m_RadarImageRect.adjusted(-6, -6, 6, 6);
        if (uiUpdateFlags & eRADAR) repaintNow |= Build(&CSuRe_Image::UpdateRadarImage, "UpdateRadarImage");
    }
    if (m_PicRect.isValid() && m_ViewRect.isValid()) {
        // For example, a 1000 x 800 picture at the origin moved by (-300, -100) covers a 400 x 300
        // view at the origin completely, so the visible part is the whole view.
        m_PicDrawRect = m_PicRect.translated(m_PicTranslation);
        m_VisibleRect = m_PicDrawRect & m_ViewRect;
        // Runs after the radar step because UpdateImage derives the radar's view box from
        // m_RadarImageRect.
        if (uiUpdateFlags & eIMAGE) repaintNow |= Build(&CSuRe_Image::UpdateImage, "UpdateImage");
        m_bRadarNeeded = G::RadarNeeded(m_PicRect, m_ViewRect, G::ELayout(Layout()));
    }
    // repaint draws at once, so the picture keeps up with a drag; update only queues a paint
    // event, which Qt can merge with others.
    if (repaintNow)
        repaint();
    else
        update();
}

void CSuRe_Image::InitPicTranslation(const QPointF& centre)
{
    // The reset comes before the check, so a missing frame or unusable pair leaves invalid
    // rectangles, which the later steps test for.
    ResetPicTranslation();
    if (!m_MainFrameRect.isValid() || !m_bUsable) return;
    const auto layout = G::ELayout(Layout());
    m_PicRect = G::PicRect(m_Data.iWidthB, m_Data.iHeightB, layout);
    m_ViewRect = G::ViewRect(m_Data.iWidthB, m_Data.iHeightB, m_MainFrameRect);
    SetPicCenterPos(centre);
}

void CSuRe_Image::SetPicCenterPos(const QPointF& centre)
{
    const G::SPlacement placed = G::Place(centre, m_PicRect, m_ViewRect, G::ELayout(Layout()));
    // An invalid placement keeps the old position. Otherwise the centre returned by Place is
    // stored, not the requested one, so that centre and translation belong to the same placement.
    if (!placed.bValid) return;
    m_PicTranslation = placed.translation;
    m_PicCenterPos = placed.centre;
}

void CSuRe_Image::CommitPicTranslation(const QPoint& translation)
{
    // Sets the offset alone: m_PicCenterPos keeps its value, and the change shows only after an
    // Update with eIMAGE.
    m_PicTranslation = G::ClampTranslation(translation, m_PicRect, m_ViewRect, G::ELayout(Layout()));
}

std::pair<QPoint, QPoint> CSuRe_Image::PicTranslationLimit() const
{
    return G::TranslationLimit(m_PicRect, m_ViewRect, G::ELayout(Layout()));
}

void CSuRe_Image::SetDragPicTranslation(const QPoint& pos)
{
    // Last minus current, because the centre moves against the mouse: dragging 40 pixels to the
    // right over a picture 800 wide takes the centre from 0.5 to 0.45.
    const QPoint d = m_LastMousePos - pos;
    m_LastMousePos = pos;
    const int P = G::PictureWidth(m_PicRect, G::ELayout(Layout())), H = m_PicRect.height();
    if (d.isNull() || P < 1 || H < 1) return;
    SetPicCenterPos(m_PicCenterPos + QPointF(float(d.x()) / float(P), float(d.y()) / float(H)));
}

void CSuRe_Image::SetRadarPicTranslation(const QPoint& pos)
{
    if (!m_RadarImageRect.isValid()) return;
    // With the radar picture at left 10 and width 200, position 60 gives 0.25. A drag may leave
    // the radar, and the fractions below 0 or above 1 go to Place unchanged.
    SetPicCenterPos(QPointF(float(pos.x() - m_RadarImageRect.left()) / float(m_RadarImageRect.width()),
                            float(pos.y() - m_RadarImageRect.top()) / float(m_RadarImageRect.height())));
}

QRectF CSuRe_Image::ViewRange(const QRect& rect, bool exclusiveEnd) const
{
    return G::ViewRange(rect, m_PicRect, m_VisibleRect, exclusiveEnd);
}

// The offset from view to widget coordinates. Painting and IsHittingImage both use it, so the
// clickable area matches the drawn one.
QPoint CSuRe_Image::ImageDrawTranslation() const { return G::DrawTranslation(m_MainFrameRect, m_ViewRect); }

bool CSuRe_Image::IsHittingMainFrame(const QPoint& pos) const
{
    // The second argument asks for strictly inside: in a rectangle covering pixels 10 to 19, only
    // 11 to 18 count. The other hit tests do the same.
    return m_MainFrameRect.isValid() && m_MainFrameRect.contains(pos, true);
}

bool CSuRe_Image::IsHittingRadar(const QPoint& pos) const
{
    return m_RadarFrameRect.isValid() && m_RadarFrameRect.contains(pos, true);
}

bool CSuRe_Image::IsHittingRadarImage(const QPoint& pos) const
{
    return m_RadarImageRect.isValid() && m_RadarImageRect.contains(pos, true);
}

bool CSuRe_Image::IsHittingImage(const QPoint& pos) const
{
    return m_VisibleRect.isValid() && m_VisibleRect.translated(ImageDrawTranslation()).contains(pos, true);
}

bool CSuRe_Image::ShowRadar() const { return m_bRadarNeeded && m_pWindow && m_pWindow->IsRadarEnabled(); }

bool CSuRe_Image::UpdateImage()
{
    if (!m_ViewRect.isValid() || !m_VisibleRect.isValid() || !m_PicRect.isValid()) return false;
    const int split = G::SplitColumn(m_ViewRect, m_VisibleRect, m_PicRect);
    m_ViewRange = ViewRange(m_PicDrawRect, false);
    const int mode = DisplayMode();
    const int modeValue = (mode == 1 || mode == 2 || mode == 3) ? mode : 0;
    const auto layout = G::ELayout(Layout());
    // Side by side, the horizontal fractions are doubled: 0.25 to 0.75 is handed over as 0.5 to
    // 1.5. Vertical ones stay as they are.
    const float f = layout == G::eSIDE_BY_SIDE ? 2.0f : 1.0f;
    m_RadarViewRect = G::RadarViewBox(m_RadarImageRect, ViewRange(m_PicDrawRect, true), layout);
    const int w = m_VisibleRect.width(), h = m_VisibleRect.height();
    if (w < 1 || h < 1) throw Helper::CExceptionInvalidParameter();
    unsigned int* pixels = grow(m_ViewBuffer, unsigned(w) * unsigned(h));
    if (!pixels) return false;
    // A reference, so the request is written into the stored record and Data() shows the latest
    // one.
    MP_SRCOMPARE_DATA& d = m_Data;
    d.pView = pixels;
    d.iViewWidth = w;
    d.iViewHeight = h;
    d.iSplitColumn = split;
    d.fViewTop = float(m_ViewRange.y());
    d.fViewLeft = f * float(m_ViewRange.x());
    d.fViewBottom = float(m_ViewRange.y() + m_ViewRange.height());
    d.fViewRight = f * float(m_ViewRange.x() + m_ViewRange.width());
    d.iDisplayMode = modeValue;
    d.iQuality = (m_pWindow && m_pWindow->QualityMode() == 1) ? 1 : 0;
    // Any result but 0 counts as a refusal, and then no new image is wrapped.
    if (CSRCompareViewLink::Render(d) != 0) return false;
    m_ViewImage = wrap(pixels, w, h);
    return true;
}

bool CSuRe_Image::UpdateRadarImage()
{
    // Checked before m_bUsable, so a bad size is logged through Build while an unusable pair
    // returns quietly.
    if (m_RadarImageRect.width() < 1 || m_RadarImageRect.height() < 1 || !m_RadarImageRect.isValid())
        throw Helper::CExceptionInvalidParameter();
    if (!m_bUsable) return false;
    const int rw = m_RadarImageRect.width(), rh = m_RadarImageRect.height();
    Helper::CRGB48Buffer scaled;
    // Three 16-bit values per pixel: 160 x 90 needs 43200. This buffer is only the intermediate
    // step between scaling and the ARGB conversion.
    if (!scaled.Helper::CGrowingBuffer<unsigned short>::Create(unsigned(rw) * unsigned(rh) * 3)) return false;
    CSRCompareViewLink::ScaleDown(m_Data.pImageB, m_Data.iWidthB, m_Data.iHeightB, scaled.Data(), rw, rh);
    unsigned int* pixels = grow(m_RadarBuffer, unsigned(rw) * unsigned(rh));
    if (!pixels) return false;
    CSRCompareViewLink::ToARGB(rw, rh, scaled.Data(), pixels);
    m_RadarImage = wrap(pixels, rw, rh);
    return true;
}

bool CSuRe_Image::UpdateCheckerboard()
{
    if (!m_MainFrameRect.isValid() || m_MainFrameRect.width() < 1 || m_MainFrameRect.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    const int w = m_MainFrameRect.width(), h = m_MainFrameRect.height();
    unsigned int* pixels = grow(m_CheckerboardBuffer, unsigned(w) * unsigned(h));
    if (!pixels) return false;
    std::fill_n(pixels, std::size_t(w) * std::size_t(h), 0u);
    m_CheckerboardImage = wrap(pixels, w, h);
    if (m_CheckerboardImage.isNull()) return false;
    QPainter painter(&m_CheckerboardImage);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(m_CheckerboardImage.rect(), opaque(CSRCompareViewLink::CheckerBoardColor(50)));
    const QColor c2 = opaque(CSRCompareViewLink::CheckerBoardColor(60));
    // The shorter side holds 80 tiles: 800 x 600 gives tiles of 7.5 pixels. Sides of at least 1
    // keep the tile above zero, without which the loops would not end.
    const float tile = float(std::min(w, h)) / 80.0f;
    for (int r = 0; float(r) * tile < float(h); ++r)
        for (int i = (r % 2 == 0) ? 1 : 0; float(i) * tile < float(w); i += 2)
            painter.fillRect(QRectF(i * tile, r * tile, tile, tile), c2);
    return true;
}

void CSuRe_Image::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // A factor of 300 divides the brightness by three.
    const QColor dark = opaque(CSRCompareViewLink::BackgroundColor()).darker(300);
    painter.fillRect(m_FrameRect, dark);
    if (!m_CheckerboardImage.isNull()) painter.drawImage(m_MainFrameRect, m_CheckerboardImage);
    if (!m_ViewImage.isNull() && m_VisibleRect.isValid() && m_FrameRect.isValid()) {
        painter.drawImage(m_VisibleRect.translated(ImageDrawTranslation()), m_ViewImage);
        const int x = m_FrameRect.width() / 2;
        // The one pixel line drawn next covers the middle of this three pixel line, leaving an
        // edge of the first colour on both sides.
        painter.setPen(QPen(opaque(CSRCompareViewLink::LineColor(1)), 3, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(x, 0, x, m_FrameRect.height());
        painter.setPen(QPen(opaque(CSRCompareViewLink::LineColor(2)), 1, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(x, 0, x, m_FrameRect.height());
    }
    if (m_FrameRect.isValid()) bevel(painter, m_FrameRect);
    // Painted last so that the radar lies on top of the picture. Its box m_RadarViewRect is set by
    // UpdateImage alone, so the radar waits for a first view image.
    if (!m_RadarImage.isNull() && m_RadarViewRect.isValid() && ShowRadar()) {
        painter.fillRect(m_RadarFrameRect, dark);
        bevel(painter, m_RadarFrameRect);
        painter.drawImage(m_RadarImageRect, m_RadarImage);
        painter.setPen(QPen(Qt::white, 1));
        GUI::DrawRectange(painter, m_RadarViewRect);
    }
}

void CSuRe_Image::resizeEvent(QResizeEvent* event)
{
    GUI::CBaseLabel::resizeEvent(event);
    // The window has a fixed size; should it change while shown, every picture follows the new size
    // around the same centre (a size too small to show anything keeps the last pictures).
    if (isVisible()) Update(ePLACE | eCHECKERBOARD | eIMAGE | eRADAR);
}

void CSuRe_Image::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (IsHittingMainFrame(pos)) {
        // The radar is tested first because it covers the picture. A press on its border starts
        // nothing and does not reach the picture beneath.
        if (ShowRadar() && IsHittingRadar(pos)) {
            if (IsHittingRadarImage(pos)) {
                SetRadarPicTranslation(pos);
                Update(eIMAGE);
                m_iDragMode = 2;
            }
        } else if (IsHittingImage(pos)) {
            // The starting point for the first difference in SetDragPicTranslation.
            m_LastMousePos = pos;
            m_iDragMode = 1;
        }
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CSuRe_Image::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (m_iDragMode == 1) {
        SetDragPicTranslation(pos);
        Update(eIMAGE);
    } else if (m_iDragMode == 2) {
        // No hit test here, so a radar drag continues outside the radar picture.
        SetRadarPicTranslation(pos);
        Update(eIMAGE);
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent* event)
{
    m_iDragMode = 0;
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (IsHittingMainFrame(pos) && !(ShowRadar() && IsHittingRadar(pos))) {
        SetPicCenterPos(fINITIAL_PIC_CENTER_POS);
        Update(eIMAGE);
    }
    // Qt's default handler passes a double click on to mousePressEvent, so holding the second
    // click can start a drag from the recentred position, and a double click in the radar acts as
    // a press there.
    QWidget::mouseDoubleClickEvent(event);
}
