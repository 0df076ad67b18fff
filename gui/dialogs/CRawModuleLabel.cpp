/*
 * Takes one picture from request to display. SetNeedsCalc marks the request and starts the timers,
 * StartCalc picks source pixels and target buffer, StartCalcThread blocks the dialog's input and
 * hands both to the shared runner, and OnCalcFinished turns the target into the pixmap and
 * releases the input. A refusal before the runner starts simply returns, so a pending request
 * survives for another StartCalc. DisableControls and EnableControls have to stay paired around a
 * calculation.
 */
#include "CRawModuleLabel.h"

#include <QImage>
#include <QPainterPath>
#include <cmath>

#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "CRawModule.h"
#include "CRawModulePictures.h"
#include "HDRPixmapCreator.h"
#include "HelperMath.h"

// The labels of a dialog listen to the same runner, so each also hears the end of the others'
// calculations; OnCalcFinished sorts them out. Init runs before the timers exist and must not
// touch them.
CRawModuleLabel::CRawModuleLabel(CRawModule& dialog, QWidget* parent, bool thumbnail)
    : GUI::CBaseLabel(parent), m_Dialog(dialog), m_bThumbnail(thumbnail)
{
    Init();
    m_pDelayTimer = new QTimer(this);
    m_pDelayTimer->setSingleShot(true);
    m_pDelayTimer->setInterval(0);
    m_pProgressTimer = new QTimer(this);
    m_pProgressTimer->setSingleShot(true);
    m_pProgressTimer->setInterval(100);
    connect(m_pProgressTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
    connect(&dialog.Runner(), &CRawModuleCalcRunner::SigFinished, this, &CRawModuleLabel::OnCalcFinished);
}

void CRawModuleLabel::Init()
{
    m_bNeedsCalc = m_bCalculating = m_bShowProgress = false;
    m_iProgressStep = 0;
    m_iShownImage = eSHOWN_NOTHING;
    m_SourceParam.Clr();
    m_CalcParam.Clr();
}

// Ending a request leaves the timers alone: a tick still under way finds m_bNeedsCalc false and
// does not restart. A repeated request restarts both timers and hides the spinner for another 100
// ms.
void CRawModuleLabel::SetNeedsCalc(bool b)
{
    m_bNeedsCalc = b;
    m_bShowProgress = false;
    if (!b) return;
    m_iProgressStep = 0;
    m_pDelayTimer->start();
    m_pProgressTimer->start();
}

void CRawModuleLabel::OnProgressTimeout()
{
    if (!m_bNeedsCalc) return;  // the tick chain ends with the request
    // The 0 ms timer runs out as soon as the event loop gets to it. While it is still active the
    // tick keeps the spinner hidden and waits another 100 ms.
    if (!m_pDelayTimer->isActive()) {
        m_bShowProgress = true;
        // Dots are numbered counter-clockwise, so counting down moves the white one clockwise, for
        // example from dot 4 at twelve o'clock to dot 3.
        m_iProgressStep = Helper::MathLoop(m_iProgressStep - 1, 0, 15);
    }
    m_pProgressTimer->start();
    repaint();
}

void CRawModuleLabel::StartCalc(unsigned int index, const SRawModuleData& data)
{
    if (m_Dialog.Runner().IsBusy()) return;
    CExposureSeries* series = m_Dialog.Session().Series();
    if (!series || index >= static_cast<unsigned int>(series->m_vExposures.size())) return;
    CExposure* exposure = series->m_vExposures[static_cast<int>(index)];
    if (!exposure) return;
    Helper::CGrowingBuffer<unsigned short>& buffer = *GetCalcBuffer();
    if (m_bThumbnail) {
        const int pw = static_cast<int>(exposure->m_uiPreviewWidth), ph = static_cast<int>(exposure->m_uiPreviewHeight);
        if (!exposure->m_pusPreviewBuffer || pw <= 0 || ph <= 0) return;
        unsigned int w = 0, h = 0;
        CExposureSeries::CalcRAWAdjustMinimumSize(static_cast<unsigned>(pw), static_cast<unsigned>(ph), &w, &h);
        if (!buffer.Create(w * h * 3u)) return;
        CRawModulePictures::ScalePicture(exposure->m_pusPreviewBuffer, pw, ph, buffer.Data(), static_cast<int>(w),
                                         static_cast<int>(h));
        // The scaled copy is source and target at once: the calculation overwrites it in place.
        // The exposure's preview stays untouched, and each start scales afresh from it.
        m_SourceParam = m_CalcParam = SRawModuleImageParam(buffer.Data(), QSize(static_cast<int>(w), static_cast<int>(h)));
    } else {
        const bool preview = m_Dialog.PreviewMode();
        unsigned short* source = preview ? exposure->m_pusPreviewBuffer : exposure->m_pusBuffer;
        const QSize size(static_cast<int>(preview ? exposure->m_uiPreviewWidth : exposure->m_uiWidth),
                         static_cast<int>(preview ? exposure->m_uiPreviewHeight : exposure->m_uiHeight));
        if (!source || size.width() <= 0 || size.height() <= 0) return;
        if (!buffer.Create(static_cast<unsigned int>(size.width()) * static_cast<unsigned int>(size.height()) * 3u))
            return;
        // The source points straight at the exposure's pixels, so they must outlive the
        // calculation and later calls of ShowSourceImage. The result gets its own buffer with
        // three values per pixel: 600 by 400 needs 720000.
        m_SourceParam = SRawModuleImageParam(source, size);
        m_CalcParam = SRawModuleImageParam(buffer.Data(), size);
    }
    StartCalcThread(SRawModuleCalcThreadParam(m_SourceParam, m_CalcParam, data));
}

void CRawModuleLabel::StartCalcThread(const SRawModuleCalcThreadParam& param)
{
    if (m_Dialog.Runner().IsBusy()) return;
    if (!m_Dialog.DisableControls(nullptr)) return;  // the pipette holds the input: stay pending
    // From here until OnCalcFinished, ShowCalcImage refuses, so a half-filled target is not shown.
    m_bCalculating = true;
    m_Dialog.Runner().Start(m_Dialog.Session().Series(), param, this);
}

void CRawModuleLabel::OnCalcFinished(QObject* requester, bool calculated)
{
    if (requester != this) return;
    // Both flags must be down before ShowCalcImage, which returns while either is set.
    SetNeedsCalc(false);
    m_bCalculating = false;
    // A thread that calculated nothing left the target as it was (zeros when just grown): keep what
    // is on display instead.
    if (calculated) ShowCalcImage();
    // Input is released before the signal: a refresh it runs directly may start the next label,
    // and StartCalcThread gives up when DisableControls refuses.
    m_Dialog.EnableControls();
    emit SigUpdate(4);
}

// An invalid picture or a failed allocation keeps the old pixmap and skips SpecialUpdate.
void CRawModuleLabel::ShowImageBuffer(const SRawModuleImageParam& picture)
{
    if (!picture.IsValid()) return;
    const int w = picture.m_Size.width(), h = picture.m_Size.height();
    Helper::CGrowingBuffer<unsigned int>& bitmap = m_Dialog.BitmapBuffer();
    if (!bitmap.Create(static_cast<unsigned int>(w) * static_cast<unsigned int>(h))) return;
    CRawModulePictures::ConvertToARGB(picture.m_pusData, w, h, bitmap.Data());
    // A copy: the pixmap must not keep pointing into the shared conversion buffer.
    QImage image = QImage(reinterpret_cast<const uchar*>(bitmap.Data()), w, h, 4 * w, QImage::Format_ARGB32).copy();
    setPixmap(HDRPixmapCreator(&image).m_Pixmap);
    SpecialUpdate(picture);
}

void CRawModuleLabel::ShowSourceImage()
{
    ShowImageBuffer(m_SourceParam);
    m_iShownImage = eSHOWN_SOURCE;
}

void CRawModuleLabel::ShowCalcImage()
{
    if (m_bNeedsCalc || m_bCalculating) return;
    ShowImageBuffer(m_CalcParam);
    m_iShownImage = eSHOWN_CALC;
}

void CRawModuleLabel::paintEvent(QPaintEvent* event)
{
    (void)event;
    if (!m_bShowProgress) return;
    QPainter painter(this);
    // The ring needs a running calculation; a request still waiting for the runner shows the dots
    // alone.
    DrawSpinner(painter, contentsRect(), m_bThumbnail, m_iProgressStep, m_bCalculating && !m_bThumbnail,
                CRawModulePictures::Progress());
}

void CRawModuleLabel::DrawSpinner(QPainter& painter, const QRect& contents, bool thumbnail, int step, bool ring,
                                  float progress)
{
    const int R = thumbnail ? 24 : 40, r = thumbnail ? 3 : 5;
    const double cx = contents.left() + contents.width() / 2.0, cy = contents.top() + contents.height() / 2.0;
    // The outermost dot edge lies R + r from the centre, so the large preview needs 90 by 90
    // pixels and a thumbnail 54 by 54.
    if (std::min(contents.width(), contents.height()) / 2.0 < R + r) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QColor(80, 80, 80));
    for (int i = 0; i < 16; ++i) {
        const double a = 22.5 * i * M_PI / 180.0;
        // Screen y grows downwards, so the sine is subtracted: dot 4, at 90 degrees, sits at the
        // top.
        const QPointF c(cx + R * std::cos(a), cy - R * std::sin(a));
        painter.setBrush(i == step ? Qt::white : Qt::black);
        painter.drawEllipse(QRectF(c.x() - r, c.y() - r, 2.0 * r, 2.0 * r));
    }
    painter.restore();
    if (ring && R > 10) DrawInnerProgress(painter, contents, R - 10, progress);
}

void CRawModuleLabel::DrawInnerProgress(QPainter& painter, const QRect& contents, int a, float progress)
{
    painter.save();
    const float p = Helper::MathClamp(progress, 0.0f, 1.0f);
    const int cx = (contents.left() + contents.right()) / 2, cy = (contents.top() + contents.bottom()) / 2;
    // QRect includes both corner points, so a = 30 gives an outer width of 62 and an inner one of
    // 50: a band 6 pixels thick.
    const QRect outer(QPoint(cx - a, cy - a), QPoint(cx + a + 1, cy + a + 1));
    const QRect inner = outer.adjusted(6, 6, -6, -6);
    QPainterPath clip;
    clip.addRect(outer);
    QPainterPath hole;
    hole.addEllipse(inner);
    // With the inner ellipse cut out of the clip, the filled disc and pie show as a ring and the
    // picture in its middle stays visible.
    painter.setClipPath(clip.subtracted(hole));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawEllipse(outer);
    const int d = static_cast<int>(p * 360.0f);
    if (d > 1) {
        painter.setPen(Qt::white);
        painter.setBrush(Qt::white);
        // Qt counts angles in sixteenths of a degree: 1440 is twelve o'clock, and a negative span
        // runs clockwise. A progress of 0.25 gives d = 90 and a span of -1440, ending at three
        // o'clock.
        painter.drawPie(outer, 1440, -16 * d);
    }
    // The clip goes before the outlines, or the inner one would lose the half of its pen that lies
    // in the hole.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(80, 80, 80), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(outer);
    painter.drawEllipse(inner);
    painter.restore();
}
