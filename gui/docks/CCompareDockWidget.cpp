/*
 * Hosts a picture with a movable divider between two rows of controls. A CompareSource delivers
 * the two buffers; the session constructor builds one from the document session and listens for
 * its changes. The control handlers record their new state and then call Update, which passes it
 * to the luminance label, the picture label, the title and the enabled flags. Refresh is the entry
 * for outside changes; it skips the work while the dock is hidden, because showEvent updates
 * anyway.
 */
#include "CCompareDockWidget.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>

#include "CDocumentSession.h"
#include "CLuminanceLabel.h"
#include "GuiDrawing.h"
#include "IWindowSettings.h"
#include "Platform.h"

namespace {

// Sizes of the build (the smaller set of the Windows build).
constexpr int kDockSize = Platform::kWindowsSizes ? 282 : 312;
constexpr int kButtonSize = Platform::kWindowsSizes ? 26 : 30;
constexpr int kBarHeight = Platform::kWindowsSizes ? 25 : 29;
constexpr int kBarMinWidth = Platform::kWindowsSizes ? 26 : 30;
constexpr int kBarMaxWidth = Platform::kWindowsSizes ? 520 : 600;
// Width in pixels that UpdateTitle subtracts before it measures the title text.
constexpr int kTitleReserveDocked = 82, kTitleReserveFloating = 28;

const char* const kOrientationIcons[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1", "CompareDiagonal2"};
const char* const kFlippedIcons[4] = {"CompareVertikalFlipped", "CompareHorizontalFlipped", "CompareDiagonal1Flipped",
                                      "CompareDiagonal2Flipped"};
const char* const kModeIcons[3] = {"CompareLuminanceSelect1", "CompareLuminanceSelect2", "CompareLuminanceSelect3"};
const char* const kOrientationTips[4] = {
    QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Vertikal"),
    QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Horizontal"),
    QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Diagonal1"),
    QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Diagonal2"),
};

QString tipOf(const char* key)
{
    return "<H3><p>" + QCoreApplication::translate("CCompareDockWidget", key) + "</p></H3><p></p>";
}

QIcon themeIcon(const char* name) { return QIcon::fromTheme(QString::fromLatin1(name), QIcon()); }

// Expanding items at both ends of a row take up its spare width; the layout they are added to owns
// them.
QSpacerItem* spacer() { return new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

// The session's pictures: master against merged in the merge view, merged against post-processed
// in the post-processing view; the HDR gamma as the options window sets it.
CompareSource sessionSource(CDocumentSession& session)
{
    // The session is captured by reference and asked anew on each call, so it must outlive the use
    // of this source, and the buffers match the stage shown at that moment.
    return [&session] {
        SCompareBuffers b;
        b.postProcessing = !session.MergeView();
        const bool gamma = IWindowSettings::Get().OptionsWindow().hdrGammaDisplay;
        if (b.postProcessing) {
            b.left = session.MergedBuffer(&b.leftWidth, &b.leftHeight);
            b.right = session.PostProcessedBuffer(false, &b.rightWidth, &b.rightHeight);
        } else {
            b.left = session.MasterBuffer(&b.leftWidth, &b.leftHeight);
            b.right = session.MergedBuffer(&b.rightWidth, &b.rightHeight);
        }
        b.leftGamma = gamma;
        // The post-processed picture gets no display gamma; the merged and master pictures follow
        // the option.
        b.rightGamma = b.postProcessing ? false : gamma;
        return b;
    };
}

}  // namespace

CCompareDockWidget::CCompareDockWidget(CDocumentSession& session, IPrompt&, QWidget* parent)
    : CCompareDockWidget(sessionSource(session), parent)
{
    // Every merge, full-size run and change of the stage shown reaches the pictures compared.
    connect(&session, &CDocumentSession::viewChanged, this, [this] { Refresh(); });
    connect(&session, &CDocumentSession::startPageShown, this, &CCompareDockWidget::Reset);
}

CCompareDockWidget::CCompareDockWidget(CompareSource source, QWidget* parent)
    : QDockWidget(parent), m_source(std::move(source))
{
    m_strTitle = tr("Compare Window");
    build();
}

void CCompareDockWidget::build()
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    SetFixedSize();
    auto* content = new QWidget(this);
    auto* layout = new QVBoxLayout(content);
    GUI::AdjustLayout(layout);
    // The rows connect signals as they are built, and Update uses both labels, so no control may
    // change state before the lower row exists.
    CreateUpperControls(layout);
    CreateImage(layout);
    CreateLowerControls(layout);
    setWidget(content);
    // Comes last because it dereferences the controls created above without a test.
    Reset();
}

QPushButton* CCompareDockWidget::button(const char* tooltip, bool checkable)
{
    auto* b = new QPushButton(this);
    b->setFixedSize(kButtonSize, kButtonSize);
    b->setCheckable(checkable);
    b->setChecked(false);
    b->setToolTip(tipOf(tooltip));
    return b;
}

void CCompareDockWidget::CreateUpperControls(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->addItem(spacer());
    m_pOrientationButtonGroup = new QButtonGroup(this);
    m_pOrientationButtonGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        m_pOrientationButtons[i] = button(kOrientationTips[i], true);
        row->addWidget(m_pOrientationButtons[i], 0, Qt::AlignCenter);
        // The group id doubles as the index into the icon arrays and into kOrientations.
        m_pOrientationButtonGroup->addButton(m_pOrientationButtons[i], i);
    }
    // idPressed follows a press, not setChecked, so Reset has to set the orientation on the label
    // itself.
    connect(m_pOrientationButtonGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    row->addSpacing(GUI::AdjustWidth(10));
    m_pFlipButton = button(QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Buffer Flip"), true);
    m_pFlipButton->setIcon(themeIcon("CompareBufferFlip"));
    row->addWidget(m_pFlipButton, 0, Qt::AlignCenter);
    // toggled also follows setChecked, so Reset runs OnFlipSide when the button was down.
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    row->addItem(spacer());
    layout->addLayout(row);
    if (!Platform::kWindowsSizes) layout->addSpacing(3);
}

void CCompareDockWidget::CreateImage(QVBoxLayout* layout)
{
    m_pCompareLabel = new CCompareLabel(this);
    m_pCompareLabel->SetSource(m_source);
    layout->addWidget(m_pCompareLabel);
    connect(m_pCompareLabel, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
}

void CCompareDockWidget::CreateLowerControls(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->addItem(spacer());
    m_pLuminanceToggleButton =
        button(QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Luminance Toggle"), true);
    m_pLuminanceToggleButton->setIcon(themeIcon("CompareLuminanceSelectOnOff"));
    row->addWidget(m_pLuminanceToggleButton, 0, Qt::AlignRight);
    connect(m_pLuminanceToggleButton, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    m_pLuminanceModeButton = button(QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Luminance Mode"), false);
    row->addWidget(m_pLuminanceModeButton, 0, Qt::AlignRight);
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    m_pLuminanceLabel = new CLuminanceLabel(this);
    m_pLuminanceLabel->setFixedHeight(kBarHeight);
    m_pLuminanceLabel->setMinimumWidth(kBarMinWidth);
    m_pLuminanceLabel->setMaximumWidth(kBarMaxWidth);
    m_pLuminanceLabel->setToolTip(tipOf(QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Luminance Thresholds")));
    row->addWidget(m_pLuminanceLabel, 1, Qt::AlignBottom);
    connect(m_pLuminanceLabel, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    row->addItem(spacer());
    layout->addLayout(row);
}

void CCompareDockWidget::Reset()
{
    m_pCompareLabel->Reset();
    m_pLuminanceLabel->Reset();
    m_pOrientationButtons[0]->setChecked(true);
    m_pCompareLabel->SetOrientation(CCompareDivider::eVERTICAL);
    m_pFlipButton->setChecked(false);
    m_pLuminanceToggleButton->setChecked(false);
    // The toggled handlers run only for buttons that were checked, so the members are set here in
    // either case.
    m_bFlipSide = false;
    m_bLuminanceEnabled = false;
    m_uiLuminanceModeIdx = 0;
    SetOrientationModeIcon();
    SetLuminanceModeIcon();
}

bool CCompareDockWidget::Refresh()
{
    // Counted before the visibility test, so requests made to a hidden dock are included.
    ++m_iRefreshRequests;
    if (!isVisible()) return false;
    Update();
    return true;
}

void CCompareDockWidget::Update()
{
    // Mode 0 means off and 1 to 3 are the modes: index 2 gives 3 while the luminance display is
    // enabled and 0 while it is not.
    const unsigned mode = m_bLuminanceEnabled ? m_uiLuminanceModeIdx + 1 : 0;
    UpdateTitle();
    // Comes before the picture label, which is handed this label and so gets it already set to the
    // same mode.
    m_pLuminanceLabel->Update(mode);
    m_pCompareLabel->Update(mode, m_bFlipSide, m_pLuminanceLabel);
    EnableControls();
    repaint();
}

void CCompareDockWidget::EnableControls()
{
    const bool divider = m_pCompareLabel->IsCompareAvailable();
    for (QPushButton* b : m_pOrientationButtons) b->setEnabled(divider);
    m_pFlipButton->setEnabled(divider);
    // The luminance toggle is not touched here and stays usable, being the only way to enable
    // these two controls.
    m_pLuminanceModeButton->setEnabled(m_bLuminanceEnabled);
    m_pLuminanceLabel->setEnabled(m_bLuminanceEnabled);
}

void CCompareDockWidget::UpdateTitle()
{
    // Calls the source, and so fetches both buffers, to read one flag; an empty source counts as
    // the exposure series.
    const bool post = m_source && m_source().postProcessing;
    const QString mode = post ? tr("HDR Compare Window Post Processing") : tr("HDR Compare Window Exposure Series");
    const int reserve = isFloating() ? kTitleReserveFloating : kTitleReserveDocked;
    // A docked width of 312 leaves 312 - 82 = 230 pixels for the text, a floating one 312 - 28 =
    // 284.
    const int available = std::max(0, width() - reserve);
    const QFontMetrics metrics(font());
    const QString full = m_strTitle + " (" + mode + ")";
    // The longest text that fits wins: title with mode, then mode alone, then the bare title,
    // which is used without measuring.
    if (metrics.horizontalAdvance(full) <= available)
        setWindowTitle(full);
    else if (metrics.horizontalAdvance(mode) <= available)
        setWindowTitle(mode);
    else
        setWindowTitle(m_strTitle);
}

void CCompareDockWidget::SetOrientationModeIcon()
{
    for (int i = 0; i < 4; ++i)
        m_pOrientationButtons[i]->setIcon(themeIcon(m_bFlipSide ? kFlippedIcons[i] : kOrientationIcons[i]));
}

void CCompareDockWidget::SetLuminanceModeIcon()
{
    m_pLuminanceModeButton->setIcon(themeIcon(kModeIcons[std::min(m_uiLuminanceModeIdx, 2u)]));
}

// The SigUpdate of both labels lands here and Update calls both labels again, so a label that
// emitted it from its own Update would recurse.
void CCompareDockWidget::OnUpdate() { Update(); }

void CCompareDockWidget::OnOrientationChanged(int iOrientationId)
{
    static constexpr CCompareDivider::EOrientation kOrientations[4] = {
        CCompareDivider::eVERTICAL, CCompareDivider::eHORIZONTAL, CCompareDivider::eDIAGONAL1,
        CCompareDivider::eDIAGONAL2};
    if (iOrientationId >= 0 && iOrientationId < 4) m_pCompareLabel->SetOrientation(kOrientations[iOrientationId]);
    Update();
}

void CCompareDockWidget::OnFlipSide(bool bChecked)
{
    m_bFlipSide = bChecked;
    SetOrientationModeIcon();
    Update();
}

void CCompareDockWidget::OnLuminanceEnable(bool bChecked)
{
    m_bLuminanceEnabled = bChecked;
    Update();
}

void CCompareDockWidget::OnLuminanceMode()
{
    // Steps 0, 1, 2 and back to 0, which keeps the index within kModeIcons.
    m_uiLuminanceModeIdx = (m_uiLuminanceModeIdx + 1) % 3;
    SetLuminanceModeIcon();
    Update();
}

void CCompareDockWidget::SetFixedSize() { setFixedSize(kDockSize, kDockSize); }

void CCompareDockWidget::SetDynamicSize()
{
    // SetFixedSize pinned both limits, so both have to be set again before a floating window can
    // be resized.
    setMinimumSize(kDockSize, kDockSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void CCompareDockWidget::SetDefaultSizing(bool adjust)
{
    // Only a floating dock is resizable; a docked one goes back to the fixed square. With adjust,
    // the floating window also takes its size hint.
    if (isFloating()) {
        SetDynamicSize();
        if (adjust) adjustSize();
    } else {
        SetFixedSize();
    }
}

void CCompareDockWidget::closeEvent(QCloseEvent* event)
{
    // Emitted before the base class handles the event, so directly connected receivers run before
    // this close hides the dock.
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

void CCompareDockWidget::resizeEvent(QResizeEvent* event)
{
    QDockWidget::resizeEvent(event);
    // The choice of title text depends on the width, so a resize needs more than a repaint.
    Update();
}

void CCompareDockWidget::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    // Sizing comes before Update, so title and picture are made under the limits now in force;
    // false keeps the size a floating window already has.
    SetDefaultSizing(false);
    Update();
}
