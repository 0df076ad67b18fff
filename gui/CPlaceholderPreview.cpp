/*
 * Builds a scrollable picture label and fills two tool bars owned by the caller with view buttons
 * and a brush slider. The buttons take their first state from COptions and, if the parent is the
 * main window, report their changes to its slots. The zoom slots keep a percentage in m_iZoom and
 * release the fit button, since a chosen zoom and fitting exclude each other. The frame colour
 * goes through the main window's style code replacement before it is applied.
 */
#include "CPlaceholderPreview.h"

#include <QAction>
#include <QLabel>
#include <QScrollArea>
#include <QSlider>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "COptions.h"
#include "HDRMainWindow.h"

namespace {

// The preview's own frame colour, shown while the frame colour follows the picture.
constexpr int kOwnFrameRed = 118, kOwnFrameGreen = 118, kOwnFrameBlue = 118;

// The bar becomes the button's parent and so deletes it. An icon name that the current theme lacks
// gives an empty icon, and the button then shows its text.
QToolButton* makeButton(QToolBar* bar, const QString& text, const QString& iconKey, bool checkable)
{
    auto* b = new QToolButton(bar);
    b->setText(text);
    b->setToolTip(text);
    b->setIcon(QIcon::fromTheme(iconKey));
    b->setCheckable(checkable);
    bar->addWidget(b);
    return b;
}

}  // namespace

CPlaceholderPreview::CPlaceholderPreview(QWidget* parent, QToolBar* imageBar, QToolBar* paintBar, QAction* sizeMinus,
                                         QAction* sizePlus)
    : QWidget(parent), m_pView(new QScrollArea(this)), m_pLabel(new QLabel)
{
    m_pLabel->setAlignment(Qt::AlignCenter);
    // The label was created without a parent; setWidget hands its ownership to the scroll area.
    m_pView->setWidget(m_pLabel);
    m_pView->setWidgetResizable(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pView);

    m_pPreviewModeButton = makeButton(imageBar, tr("Vorschaumodus an/aus"), QStringLiteral("PreviewMode"), true);
    m_pRealtimeModeButton = makeButton(imageBar, tr("Echtzeitberechnung an/aus"), QStringLiteral("RealtimeMode"), true);
    m_pRefreshButton = makeButton(imageBar, tr("Aktualisieren"), QStringLiteral("Refresh"), false);
    // The stored states are set before the signals are connected below, so that building the
    // buttons does not call the window's slots.
    m_pPreviewModeButton->setChecked(COptions::getInstance()->m_bPreviewBuffer);
    m_pRealtimeModeButton->setChecked(COptions::getInstance()->m_bRealTime);
    // Manual refresh is offered only while real-time calculation is off.
    m_pRefreshButton->setEnabled(!COptions::getInstance()->m_bRealTime);
    // With another parent, or none, the cast gives null and the three buttons stay unconnected
    // here.
    if (auto* window = qobject_cast<HDRMainWindow*>(parent)) {
        connect(m_pPreviewModeButton, &QToolButton::toggled, window, &HDRMainWindow::previewModeToggled);
        connect(m_pRealtimeModeButton, &QToolButton::toggled, window, &HDRMainWindow::realTimeModeToggled);
        connect(m_pRefreshButton, &QToolButton::clicked, window, &HDRMainWindow::refreshClicked);
    }
    m_pActualSize = makeButton(imageBar, tr("Originalgröße"), QStringLiteral("ZoomActual"), false);
    m_pFit = makeButton(imageBar, tr("passende Größe"), QStringLiteral("ZoomFit"), true);
    m_pAdditional = makeButton(imageBar, tr("Zusatzfunktionen ein-/ausblenden"), QStringLiteral("Additional"), true);
    m_pFit->setChecked(true);
    connect(m_pActualSize, &QToolButton::clicked, this, &CPlaceholderPreview::actualSizeClicked);

    m_pBrushSize = new QSlider(Qt::Horizontal);
    m_pBrushSize->setRange(0, 1000);
    m_pBrushSize->setValue(500);
    m_pBrushSize->setFixedWidth(120);
    // Adding an action a bar already holds moves it: the size steps end up around the slider.
    paintBar->addAction(sizeMinus);
    paintBar->addWidget(m_pBrushSize);
    paintBar->addAction(sizePlus);
}

void CPlaceholderPreview::SetRefreshButtonEnabled(bool on)
{
    if (!m_bIgnoreNextRefreshEnable) m_pRefreshButton->setEnabled(on);
    m_bIgnoreNextRefreshEnable = false;
}

bool CPlaceholderPreview::GetRefreshButtonEnabled() const { return m_pRefreshButton->isEnabled(); }

void CPlaceholderPreview::SetPixmap(const QPixmap& pixmap)
{
    if (pixmap.isNull()) return;
    m_Pixmap = pixmap;
    m_pLabel->setPixmap(pixmap);
}

void CPlaceholderPreview::Clear()
{
    // Clear leaves 100 % with fit off, whereas a new view starts with fit on; FitToScreen has to
    // be called to get it back.
    m_Pixmap = QPixmap();
    m_pLabel->clear();
    m_iZoom = 100;
    m_pFit->setChecked(false);
    m_bIsHistogram = false;
}

void CPlaceholderPreview::FitToScreen() { m_pFit->setChecked(true); }

// The argument has no influence: a swap in either direction just schedules a repaint.
void CPlaceholderPreview::OnSwapImage(bool) { m_pView->viewport()->update(); }

void CPlaceholderPreview::zoomInClicked()
{
    // Steps up to the next multiple of 25 by integer division: 110 gives 4, then 125; 100 is
    // already a multiple and gives 125 too.
    m_iZoom = (m_iZoom / 25 + 1) * 25;
    m_pFit->setChecked(false);
}

void CPlaceholderPreview::zoomOutClicked()
{
    // Steps down to the next lower multiple of 25: 110 gives 100, and 100 gives 75. From 25 the
    // result would be 0, so the next line holds the zoom at 25.
    m_iZoom = m_iZoom % 25 ? m_iZoom / 25 * 25 : m_iZoom - 25;
    if (m_iZoom < 25) m_iZoom = 25;
    m_pFit->setChecked(false);
}

void CPlaceholderPreview::actualSizeClicked()
{
    m_iZoom = 100;
    m_pFit->setChecked(false);
}

void CPlaceholderPreview::updateFrameColor(bool own)
{
    QString sheet = own ? QStringLiteral(
                              "QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: "
                              "rgb(%1, %2, %3); }")
                              .arg(kOwnFrameRed)
                              .arg(kOwnFrameGreen)
                              .arg(kOwnFrameBlue)
                        : QStringLiteral(
                              "QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: "
                              "#STYLE_BACKGROUND; }");
    // The #STYLE_ codes are placeholders, not colours; without a main window the sheet is set with
    // the codes still in it.
    if (g_pHDRMainWindow) sheet = g_pHDRMainWindow->ReplaceStyleSheetCodes(sheet);
    m_pView->setStyleSheet(sheet);
    m_bFrameMode = own;
}
