/*
 * Keeps a wanted kind and a shown kind, and draws the icon only when the two differ. Set and Clear
 * record the content and the wanted kind, then call SetIcon, which picks the drawing method. New
 * content of the same kind, or a new size, first resets the shown kind to eNOT_DRAWN to force a
 * redraw. A resize therefore reads the stored picture or slot again.
 */
#include "CSePa_Thumbnail.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <vector>

#include "CEngineState.h"
#include "CRawModulePictures.h"
#include "HDRPixmapCreator.h"
#include "HelperCheckerboard.h"
#include "HelperMath.h"

namespace {

// Change these three together: the smallest button of 20 less the inset of 10 leaves an icon of
// 10, which just passes the kMinimumIcon tests.
constexpr int kMinimumSide = 20;
constexpr int kIconInset = 10;    // the icon is this much narrower and lower than the button
constexpr int kMinimumIcon = 10;  // smaller icons are not drawn

}  // namespace

CSePa_Thumbnail::CSePa_Thumbnail(bool checkerboard, QWidget* parent)
    : QPushButton(parent), m_bCheckerboard(checkerboard)
{
    // Both kinds are still eNOT_DRAWN here, so this sets only the sizes; the first Set or Clear
    // gives the icon.
    SetFixedSize(Helper::CSize(kMinimumSide, kMinimumSide));
}

void CSePa_Thumbnail::SetFixedSize(const Helper::CSize& size)
{
    if (size.width() < 1 || size.height() < 1) return;
    const int w = std::max(size.width(), kMinimumSide);
    const int h = std::max(size.height(), kMinimumSide);
    setFixedSize(w, h);
    setIconSize(QSize(w - kIconInset, h - kIconInset));
    m_iShownKind = eNOT_DRAWN;
    SetIcon();
}

void CSePa_Thumbnail::Set(int slot, bool highlight)
{
    if (slot < 0) {
        Clear();
        return;
    }
    const SIconParam param(slot, highlight);
    // Moving the highlight from slot 805 to 810 thus redraws two thumbnails of a grid, not all. To
    // read the same slot's pixels again, call Clear first.
    if (param == m_IconParam && m_iWantedKind == eTEXTURE) return;
    m_IconParam = param;
    m_iWantedKind = eTEXTURE;
    m_iShownKind = eNOT_DRAWN;
    SetIcon();
}

void CSePa_Thumbnail::Set(const Helper::SImageMetric& image)
{
    if (!image.IsValid()) {
        Clear();
        return;
    }
    const SIconParam param(image);
    if (param == m_IconParam && m_iWantedKind == eIMAGE) return;
    m_IconParam = param;
    m_iWantedKind = eIMAGE;
    m_iShownKind = eNOT_DRAWN;
    SetIcon();
}

void CSePa_Thumbnail::Clear()
{
    m_IconParam.Clear();
    // The shown kind needs no reset here: an empty thumbnail has just one look per button, so
    // comparing kinds is enough.
    m_iWantedKind = m_bCheckerboard ? eCHECKERBOARD : eEMPTY;
    SetIcon();
}

void CSePa_Thumbnail::SetIcon()
{
    if (m_iWantedKind == m_iShownKind) return;
    switch (m_iWantedKind) {
    case eEMPTY:
        if (!icon().isNull()) setIcon(QIcon());
        break;
    case eCHECKERBOARD: SetCheckerboard(); break;
    case eIMAGE: SetImage(); break;
    case eTEXTURE: SetTexture(); break;
    default: break;
    }
    // Also when nothing could be drawn: the next request for the same content draws nothing again.
    m_iShownKind = m_iWantedKind;
}

void CSePa_Thumbnail::setPicture(QImage& image)
{
    HDRPixmapCreator creator(&image);
    setIcon(QIcon(creator.m_Pixmap));
    // Counts drawn pictures only; removing the icon does not count.
    ++m_iDrawCount;
}

void CSePa_Thumbnail::SetCheckerboard()
{
    const QSize s = iconSize();
    if (s.width() < kMinimumIcon || s.height() < kMinimumIcon) return;
    QImage image(s, QImage::Format_ARGB32);
    if (Helper::DrawCheckerboard(image, 8, QColor(0x585858), QColor(0xA8A8A8))) setPicture(image);
}

void CSePa_Thumbnail::SetTexture()
{
    const QSize s = iconSize();
    if (s.width() < kMinimumIcon || s.height() < kMinimumIcon || m_IconParam.iTextureIdx < 0) return;
    // A slot without pixels leaves the icon as it is: no picture.
    std::vector<unsigned int> argb(std::size_t(s.width()) * s.height(), 0u);
    if (!CEngineState::TextureThumbnail(s.width(), s.height(), argb.data(), m_IconParam.iTextureIdx)) {
        if (!icon().isNull()) setIcon(QIcon());
        return;
    }
    QImage image(reinterpret_cast<uchar*>(argb.data()), s.width(), s.height(), 4 * s.width(), QImage::Format_ARGB32);
    // The painter lives in this block so that it has finished before setPicture converts the
    // image.
    if (m_IconParam.bHighlight) {
        QPainter p(&image);
        // Two red rings and a dark one inside them, each one pixel wide. On a 10 pixel icon they
        // run from 0 to 9, 1 to 8 and 2 to 7.
        p.setPen(QColor(255, 0, 0));
        p.drawRect(0, 0, s.width() - 1, s.height() - 1);
        p.drawRect(1, 1, s.width() - 3, s.height() - 3);
        p.setPen(QColor(0x2E2E2E));
        p.drawRect(2, 2, s.width() - 5, s.height() - 5);
    }
    setPicture(image);
}

void CSePa_Thumbnail::SetImage()
{
    const QSize s = iconSize();
    const Helper::SImageMetric& picture = m_IconParam.Image;
    if (s.width() < kMinimumIcon || s.height() < kMinimumIcon || !picture.IsValid()) return;
    // Fitted in floating point, then rounded: in an 80 x 80 icon a 4000 x 3000 picture becomes 80
    // x 60, while 8000 x 10 gives a height of 0.1, which rounds to 0.
    const QSize target = Helper::MathAdjustAspect(QSizeF(s), QSizeF(picture.Size())).toSize();
    // A picture hundreds of times wider than high (or the reverse) fits into no whole row or column:
    // it shows nothing, as an empty thumbnail, rather than failing inside a paint or a slot.
    if (target.width() < 1 || target.height() < 1) {
        if (!icon().isNull()) setIcon(QIcon());
        return;
    }
    const int tw = target.width(), th = target.height();
    std::vector<unsigned short> rgb(std::size_t(tw) * th * 3);
    CRawModulePictures::ScalePicture(picture.Data(), picture.Size().width(), picture.Size().height(), rgb.data(), tw,
                                     th);
    QImage image(tw, th, QImage::Format_ARGB32);
    CRawModulePictures::ConvertToARGB(rgb.data(), tw, th, reinterpret_cast<unsigned int*>(image.bits()));
    setPicture(image);
}
