/*
 * Shows a pixmap in a scaled label inside a scroll area and keeps zoom, scroll position and tool
 * bar buttons in step. The zoom slider holds the zoom value: the zoom commands set it and then
 * call resizeLabel, which derives the label's size from the slider and the pixmap's size. The fit
 * button's check state decides whether a resize of the view fits the picture again. Mouse input
 * arrives as signals of the scroll area and the label, while requests that concern the document
 * leave as signals of this class.
 */
#include "HDRImagePreview.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "COptions.h"
#include "CStyleSheetCodes.h"
#include "CViewEngineLink.h"
#include "HDRCursor.h"
#include "HDRSlider.h"
#include "IExposure.h"
#include "ISeriesWindows.h"
#include "Platform.h"
#include "PreviewLabel.h"
#include "PreviewScrollArea.h"

HDRImagePreview* g_pHDRImagePreview = nullptr;
_QPreviewLabel* g_pPreviewImage = nullptr;

HDRImagePreview::HDRImagePreview(QWidget* parent, QToolBar* imageBar, QToolBar* paintBar, QAction* sizeMinus,
                                 QAction* sizePlus)
    : QWidget(parent)
{
    g_pHDRImagePreview = this;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(Platform::kWindowsSizes ? 4 : 0);

    m_pScrollArea = new _QScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(HDRCursor::OpenHand);
    // The bars are hidden, yet their values still hold the scroll position that dragging and
    // zooming change.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);
    auto* viewBox = new QHBoxLayout();
    viewBox->setContentsMargins(0, 0, 0, 0);
    viewBox->addWidget(m_pScrollArea);
    layout->addLayout(viewBox);

    m_pPreviewLabel = new _QPreviewLabel(m_pScrollArea);
    m_pScrollArea->setWidget(m_pPreviewLabel);
    // The label keeps the size resizeLabel gives it, and its scaled contents follow that size; a
    // resizable widget would be stretched to the viewport and lose the zoom.
    m_pScrollArea->setWidgetResizable(false);
    m_pPreviewLabel->setScaledContents(true);
    g_pPreviewImage = m_pPreviewLabel;
    connect(m_pPreviewLabel, &_QPreviewLabel::drawEnded, this, &HDRImagePreview::weightDrawEnded);
    connect(m_pPreviewLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);
    connect(m_pPreviewLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    // Reports the centre of the pixel as a fraction of the pixmap: column 0 of 100 gives 0.005.
    // Without a pixmap nothing is emitted, which also avoids a division by zero.
    const auto relative = [this](QPoint pixel) {
        const QSize size = m_pPreviewLabel->pixmap().size();
        if (size.isEmpty()) return;
        emit pointerMoved((pixel.x() + 0.5f) / static_cast<float>(size.width()),
                          (pixel.y() + 0.5f) / static_cast<float>(size.height()));
    };
    connect(m_pPreviewLabel, &_QPreviewLabel::moveSignal, this, [relative](QPoint pixel, QRgb) { relative(pixel); });
    connect(m_pPreviewLabel, &_QPreviewLabel::wheelZoom, this, [relative](qint32, QPoint pixel) { relative(pixel); });
    connect(m_pPreviewLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);

    layout->addWidget(createStatusWidget());
    createImageToolBar(imageBar);
    createPaintToolBar(paintBar, sizeMinus, sizePlus);
    // Dereferences the mode buttons, so it has to follow the creation of the tool bars.
    SetButtonIconsByState();
    // The sink captures no view and tests the global pointer, so a text that arrives while no view
    // is registered is dropped.
    HDRSlider::SetRadiusTextSink([](const QString& text) {
        if (g_pHDRImagePreview) g_pHDRImagePreview->SetRadiusText(text);
    });
}

HDRImagePreview::~HDRImagePreview()
{
    HDRSlider::SetRadiusTextSink(nullptr);
    // Each global is cleared only while it still points to this view's object, so another view's
    // registration survives.
    if (g_pPreviewImage == m_pPreviewLabel) g_pPreviewImage = nullptr;
    if (g_pHDRImagePreview == this) g_pHDRImagePreview = nullptr;
}

int HDRImagePreview::ZoomValue() const { return m_pZoomSlider->GetValueInt(); }

float HDRImagePreview::GetZoomSliderValue() const { return m_pZoomSlider->GetValueF(); }

void HDRImagePreview::resizeLabel(bool bKeepScrollBarPos)
{
    // The position is kept as a fraction of each bar's range, because the range changes with the
    // label's size: value 30 of 120 is 0.25 and becomes 100 when the new maximum is 400. A bar
    // without a range, or a call with false, uses 0.5 and so centres the view.
    QScrollBar* bars[2] = {m_pScrollArea->horizontalScrollBar(), m_pScrollArea->verticalScrollBar()};
    double r[2] = {0.5, 0.5};
    for (int i = 0; i < 2; ++i)
        if (bKeepScrollBarPos && bars[i]->maximum() >= 1)
            r[i] = static_cast<double>(bars[i]->value()) / bars[i]->maximum();
    const double z = ZoomValue() / 100.0;
    m_pPreviewLabel->resize(static_cast<int>(m_iPixmapWidth * z), static_cast<int>(m_iPixmapHeight * z));
    for (int i = 0; i < 2; ++i) bars[i]->setValue(static_cast<int>(bars[i]->maximum() * r[i]));
}

void HDRImagePreview::zoomInClicked()
{
    // Goes to the next multiple of 25 above: 110 gives 25 * (4 + 1) = 125, and so does 100.
    m_pZoomSlider->SetValueInt(25 * (ZoomValue() / 25 + 1));
    // A checked fit button would make the next resize of the view replace the chosen zoom.
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomOutClicked()
{
    const int v = ZoomValue();
    // Goes to the next multiple of 25 below: 110 gives 100, while 100, already a multiple, gives
    // 75.
    m_pZoomSlider->SetValueInt(v % 25 == 0 ? v - 25 : 25 * (v / 25));
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::actualSizeClicked()
{
    m_pZoomSlider->SetValueInt(m_pZoomSlider->GetCenterValueInt());
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::sliderValueUpdated()
{
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

bool HDRImagePreview::PointerOverPicture() const { return m_pPreviewLabel && m_pPreviewLabel->underMouse(); }

void HDRImagePreview::wheelZoom(qint32 iDelta, QPoint)
{
    // Only the sign of steps is used, so a large delta still makes one step of about a tenth: 100
    // goes to 110 or 90. Truncation would hold small values in place, as 5 * 1.101 = 5.505 becomes
    // 5 again; then the value moves by 1.
    const double steps = iDelta / 120.0;
    const int v = ZoomValue();
    int next = v;
    if (steps < 0) {
        next = static_cast<int>(v * 0.90909088);
        if (next == v) next = v - 1;
    } else if (steps > 0) {
        next = static_cast<int>(v * 1.101);
        if (next == v) next = v + 1;
    }
    m_pZoomSlider->SetValueInt(next);
    m_pFitToScreenButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::fitToScreenClicked()
{
    // The pixmap size is -1 until the first SetPixmap, and an empty pixmap has size 0; both would
    // spoil the divisions below.
    if (m_iPixmapWidth <= 0 || m_iPixmapHeight <= 0) return;
    const float W = static_cast<float>(m_pScrollArea->width()), H = static_cast<float>(m_pScrollArea->height());
    if (H <= 0.0f) return;
    const float pw = static_cast<float>(m_iPixmapWidth), ph = static_cast<float>(m_iPixmapHeight);
    // The tighter side decides. A 2000 x 1000 picture in an 800 x 600 view has ratio 2 against
    // 1.33, so the width counts: 800 / 2000 * 99 = 39.6, cut to 39 percent. That makes the label
    // 780 wide, just inside the view.
    m_pZoomSlider->SetValueInt(W / H >= pw / ph ? static_cast<int>(H / ph * 99.0f) : static_cast<int>(W / pw * 99.0f));
    resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize()
{
    if (m_pFitToScreenButton->isChecked()) fitToScreenClicked();
}

void HDRImagePreview::FitToScreen()
{
    // fitToScreenClicked fits once and leaves the button alone; checking it afterwards is what
    // makes fitToScreenResize repeat the fit.
    fitToScreenClicked();
    m_pFitToScreenButton->setChecked(true);
}

void HDRImagePreview::doubleClick()
{
    // click() works the button as the mouse does, so its check state and its signals change
    // together.
    if (m_pFitToScreenButton->isChecked())
        m_pActualSizeButton->click();
    else
        m_pFitToScreenButton->click();
}

void HDRImagePreview::cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY)
{
    // The delta is added to the given start, not to the current value, so it has to be the whole
    // distance from that start. The scroll bar limits the result to its range.
    m_pScrollArea->horizontalScrollBar()->setValue(static_cast<int>(uiScrollStartX) + iDeltaX);
    m_pScrollArea->verticalScrollBar()->setValue(static_cast<int>(uiScrollStartY) + iDeltaY);
    // The navigator box sits at the visible area's corner: a scroll must not blit it along.
    if (m_pPreviewLabel->m_bNavigatorShown || m_pScrollArea->m_bMousePressed) m_pPreviewLabel->update();
}

void HDRImagePreview::SetPixmap(const QPixmap& pixmap)
{
    // Size and position are read before the label changes, since resizeLabel(false) centres the
    // view. The position is put back only when the label, zoom included, ends up with the same
    // size.
    const QSize before = m_pPreviewLabel->size();
    const int scrollX = m_pScrollArea->horizontalScrollBar()->value();
    const int scrollY = m_pScrollArea->verticalScrollBar()->value();
    m_iPixmapWidth = pixmap.width();
    m_iPixmapHeight = pixmap.height();
    m_pPreviewLabel->setPixmap(pixmap);
    // Copied before updateFrameColor, which writes these values into the style sheet in ambient
    // mode.
    for (int i = 0; i < 3; ++i) m_pbBackgroundColor[i] = IExposure::sm_pbBackgroundColor[i];
    updateFrameColor(m_bAmbientFrameColor);
    resizeLabel(false);
    if (m_pPreviewLabel->size() == before) {
        m_pScrollArea->horizontalScrollBar()->setValue(scrollX);
        m_pScrollArea->verticalScrollBar()->setValue(scrollY);
    }
    // A new pixmap counts as a picture until SetIsHistogram(true) follows.
    m_bIsHistogram = false;
}

void HDRImagePreview::Clear()
{
    m_pPreviewLabel->clear();
    m_pPreviewLabel->adjustSize();
    m_pZoomSlider->SetToCenterValue();
    m_pFitToScreenButton->setChecked(false);
    m_pWeightSlider->SetToCenterValue();
    clearStatusBar();
}

void HDRImagePreview::SetIsHistogram(bool isHistogram)
{
    // Has to be called after SetPixmap, which resets the flag and supplies the size for the fit; a
    // histogram announced this way is therefore fitted anew for each pixmap.
    if (isHistogram != m_bIsHistogram) fitToScreenClicked();
    m_bIsHistogram = isHistogram;
}

QPixmap HDRImagePreview::Pixmap() const { return m_pPreviewLabel->pixmap(); }

void HDRImagePreview::OnSwapImage(bool bSource) { emit pictureWanted(bSource); }

void HDRImagePreview::updateFrameColor(bool bAmbient)
{
    const QString sheet =
        bAmbient
            ? QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, %2, %3); }")
                  .arg(m_pbBackgroundColor[0])
                  .arg(m_pbBackgroundColor[1])
                  .arg(m_pbBackgroundColor[2])
            : QStringLiteral(
                  "QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: #STYLE_BACKGROUND; }");
    m_pScrollArea->setStyleSheet(GUI::CStyleSheetCodes::Replace(sheet));
    m_bAmbientFrameColor = bAmbient;
}

void HDRImagePreview::SetRefreshButtonEnabled(bool bEnabled)
{
    // The signal goes out even when the button itself is to stay as it is. The ignore flag lasts
    // for one call, whether that call enables or disables.
    if (bEnabled) emit resultOutdated();
    if (!m_bIgnoreNextRefreshEnable) m_pRefreshButton->setEnabled(bEnabled);
    m_bIgnoreNextRefreshEnable = false;
}

bool HDRImagePreview::GetRefreshButtonEnabled() const { return m_pRefreshButton->isEnabled(); }

void HDRImagePreview::previewModeToggled(bool bEnabled)
{
    // Preview mode brings realtime mode with it; switching preview off leaves realtime as it is.
    if (bEnabled) m_pRealtimeModeButton->setChecked(true);
    SetButtonIconsByState();
}

void HDRImagePreview::realTimeModeToggled(bool)
{
    // Both directions of the switch disable the button, as the argument is not used.
    m_pRefreshButton->setEnabled(false);
    SetButtonIconsByState();
}

void HDRImagePreview::SetButtonIconsByState()
{
    const auto icon = [](const char* name, bool on) {
        // The off state has its own theme icon, such as RealtimeMode_off; a name the theme lacks
        // gives an empty icon.
        return QIcon::fromTheme(QString::fromLatin1(name) + (on ? "" : "_off"), QIcon());
    };
    m_pPreviewModeButton->setIcon(icon("PreviewMode", m_pPreviewModeButton->isChecked()));
    m_pRealtimeModeButton->setIcon(icon("RealtimeMode", m_pRealtimeModeButton->isChecked()));
}

void HDRImagePreview::updateDisplayQuality()
{
    // repaint() draws at once, so the mode has to be set first.
    CViewEngineLink::SetDisplayQualityMode(m_pDisplayQualityButton->isChecked() ? 1 : 0);
    m_pPreviewLabel->repaint();
}

void HDRImagePreview::updateShowLimits()
{
    CViewEngineLink::SetLimitPixelMode(m_pShowLimitsButton->isChecked() ? 1 : 0);
    if (m_pShowLimitsButton->isChecked())
        ISeriesWindows::Get().RecordStatistic(QStringLiteral("m_iBorderPixelViewed"), 1);
    emit showLimitsClicked();
}

void HDRImagePreview::SetPreviewButtonVisible(bool visible)
{
    m_pPreviewModeButton->setVisible(visible);
    // A widget placed in a QToolBar is shown and hidden through its action, so the button alone is
    // not enough.
    if (m_pPreviewModeAction) m_pPreviewModeAction->setVisible(visible);
}

// isVisible() would also be false while a parent window is hidden; isHidden() tells only the
// button's own state.
bool HDRImagePreview::PreviewButtonVisible() const { return !m_pPreviewModeButton->isHidden(); }

void HDRImagePreview::TogglePreviewMode() { m_pPreviewModeButton->toggle(); }

void HDRImagePreview::SetInitialButtonState()
{
    const COptions* options = COptions::getInstance();
    SetPreviewButtonVisible(true);
    m_pPreviewModeButton->setChecked(options->m_bPreviewBuffer);
    m_pRealtimeModeButton->setChecked(options->m_bRealTime);
    // Set after the mode buttons, because realTimeModeToggled disables the refresh button.
    m_pRefreshButton->setEnabled(!options->m_bRealTime);
    m_pFitToScreenButton->setChecked(false);
    m_pDisplayQualityButton->setChecked(true);
    m_pDisplayQualityButton->setVisible(true);
    m_pDisplayQualityAction->setVisible(true);
    // setChecked emits no clicked(), and no toggled() when the state stays the same, so the engine
    // is told directly.
    CViewEngineLink::SetDisplayQualityMode(1);
    DisableShowLimits();
}

void HDRImagePreview::EnableShowLimits()
{
    m_pShowLimitsButton->setVisible(true);
    m_pShowLimitsAction->setVisible(true);
}

void HDRImagePreview::DisableShowLimits()
{
    m_pShowLimitsButton->setChecked(false);
    // Hiding the button alone would leave the limit mode on with no button to end it.
    CViewEngineLink::SetLimitPixelMode(0);
    m_pShowLimitsButton->setVisible(false);
    m_pShowLimitsAction->setVisible(false);
}

void HDRImagePreview::additionalButtonToggled(bool bChecked) { m_pAdditionalSpacerAction->setVisible(!bChecked); }

// This and the following geometry and alignment slots leave the shown picture alone and only
// report the request.
void HDRImagePreview::updateMirror() { emit mirrorClicked(); }

void HDRImagePreview::updateFlip() { emit flipClicked(); }

void HDRImagePreview::updateRotateLeft() { emit rotateLeftClicked(); }

void HDRImagePreview::updateRotateRight() { emit rotateRightClicked(); }

void HDRImagePreview::updateAlignScroll() { emit alignScrollClicked(); }

void HDRImagePreview::updateAlignRotate() { emit alignRotateClicked(); }

void HDRImagePreview::updateAlignZoom() { emit alignZoomClicked(); }

QString HDRImagePreview::framedToolTip(const QString& text)
{
    // The tags make Qt show the tip as rich text, which wraps long lines. The text is inserted as
    // it is, so a < or & in it counts as markup.
    if (Platform::kWindowsToolTips) return "<H4><p>" + text + "</p></H4><p></p>";
    return "<H3><p>" + text + "</p></H3><p></p>";
}
