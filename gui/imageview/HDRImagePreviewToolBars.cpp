// The central view's controls on the main window's tool bars: the image tool bar (modes, refresh,
// display quality, limit pixels, zoom, fit, geometry and alignment buttons) and the paint tool bar
// (brush shape, opacity, size and weight blending), with the brush slots and paint mode.
#include <QAction>
#include <QCursor>
#include <QPushButton>
#include <QToolBar>

#include "CComboBox.h"
#include "COptions.h"
#include "CViewEngineLink.h"
#include "GuiDrawing.h"
#include "HDRCursor.h"
#include "HDRImagePreview.h"
#include "HDRSlider.h"
#include "PreviewLabel.h"
#include "PreviewScrollArea.h"

namespace {

// The tool bars' buttons and spacers are made without a parent, as the main window's own spacer is: the bar
// takes them, and its widget action first makes a widget parentless, which for a widget inside the main window
// walks the focus chain of the whole window (its few thousand widgets) once per widget.
QWidget* transparentSpacer()
{
    // The expanding size policy lets a spacer take up free width on its bar. createImageToolBar
    // puts one at each end, so its controls sit in the middle, while createPaintToolBar adds one
    // only after its last control.
    auto* spacer = new QWidget;
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    spacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    return spacer;
}

}  // namespace

// Shared by both tool bars. The button comes back without a parent, so the caller has to hand it
// to bar->addWidget, which takes ownership; the member pointers and action pointers kept elsewhere
// only refer to it.
QPushButton* HDRImagePreview::makeButton(const QString& icon, const QString& toolTip, bool checkable)
{
    auto* button = new QPushButton;
    button->setFixedSize(40, 40);
    // The empty QIcon is the fallback: an icon name the theme does not know gives a blank button
    // that still works and still has its tooltip.
    button->setIcon(QIcon::fromTheme(icon, QIcon()));
    button->setToolTip(framedToolTip(toolTip));
    button->setCheckable(checkable);
    return button;
}

// Controls appear on the bar in the order of the addWidget calls. Start values from the options
// are set before the matching connect, so building the bar does not run the slots that react to a
// user's change. Calling this again would create a second set and redirect the members to it.
void HDRImagePreview::createImageToolBar(QToolBar* bar)
{
    const COptions* options = COptions::getInstance();
    bar->addWidget(transparentSpacer());

    m_pPreviewModeButton = makeButton(QStringLiteral("PreviewMode"), tr("Vorschaumodus an/aus"), true);
    m_pPreviewModeButton->setChecked(options->m_bPreviewBuffer);
    // The main window switches the document's mode first, then the buttons follow.
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeSwitched);
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeToggled);
    // The action is kept because a widget on a QToolBar has to be shown and hidden through its
    // action; hiding just the widget does not last, as the bar's layout manages its visibility.
    m_pPreviewModeAction = bar->addWidget(m_pPreviewModeButton);

    m_pRealtimeModeButton = makeButton(QStringLiteral("RealtimeMode"), tr("Echtzeitberechnung an/aus"), true);
    m_pRealtimeModeButton->setChecked(options->m_bRealTime);
    // Qt runs the connections of one signal in the order they were made, so the order matters here
    // as it does for the preview button: realTimeModeSwitched goes out before realTimeModeToggled
    // runs.
    connect(m_pRealtimeModeButton, &QPushButton::toggled, this, &HDRImagePreview::realTimeModeSwitched);
    connect(m_pRealtimeModeButton, &QPushButton::toggled, this, &HDRImagePreview::realTimeModeToggled);
    bar->addWidget(m_pRealtimeModeButton);

    m_pRefreshButton = makeButton(QStringLiteral("RealtimeModeRefresh"), tr("neu berechnen"), false);
    // Recalculating by hand only makes sense while real-time mode is off, so the start state is
    // the inverse of that option.
    m_pRefreshButton->setEnabled(!options->m_bRealTime);
    connect(m_pRefreshButton, &QPushButton::clicked, this, &HDRImagePreview::refreshRequested);
    bar->addWidget(m_pRefreshButton);
    bar->addSeparator();

    m_pDisplayQualityButton = makeButton(QStringLiteral("DisplayQuality"), tr("Tooltip DisplayQuality"), true);
    m_pDisplayQualityButton->setChecked(true);
    // setChecked does not emit clicked, so updateDisplayQuality does not run here. The engine is
    // set directly to the mode that matches the checked button; 1 is also the value PaintView
    // tests to turn on smooth scaling.
    CViewEngineLink::SetDisplayQualityMode(1);
    connect(m_pDisplayQualityButton, &QPushButton::clicked, this, &HDRImagePreview::updateDisplayQuality);
    m_pDisplayQualityAction = bar->addWidget(m_pDisplayQualityButton);
    bar->addSeparator();

    m_pShowLimitsButton = makeButton(QStringLiteral("BorderPixel"), tr("Grenzpixel anzeigen"), true);
    connect(m_pShowLimitsButton, &QPushButton::clicked, this, &HDRImagePreview::updateShowLimits);
    m_pShowLimitsAction = bar->addWidget(m_pShowLimitsButton);
    // Starts hidden. Both the button and its action are switched off, and code that shows it later
    // must at least switch the action back on.
    m_pShowLimitsButton->setVisible(false);
    m_pShowLimitsAction->setVisible(false);
    bar->addSeparator();

    m_pActualSizeButton = makeButton(QStringLiteral("Zoom1to1"), tr("Originalgröße"), false);
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);
    bar->addWidget(m_pActualSizeButton);

    m_pZoomSlider = new HDRSlider(this, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), tr("%"), 5, 1000, 5, 1, false,
                                  QStringLiteral(" "), false);
    GUI::FixWidthForTexts(m_pZoomSlider, 220);
    m_pZoomSlider->SetCenterValueInt(100);
    // Set before the connect below, so giving the slider its start value cannot reach
    // sliderValueUpdated while the bar is still being built.
    m_pZoomSlider->SetValueInt(100);
    m_pZoomSlider->m_bUpdateWhileDragging = true;
    m_pZoomSlider->m_bResetOnDoubleClick = false;
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);
    bar->addWidget(m_pZoomSlider);

    // Checkable but wired to clicked, not toggled: code may change the check mark to show the
    // current state without starting fitToScreenClicked.
    m_pFitToScreenButton = makeButton(QStringLiteral("ZoomFit2Screen"), tr("passende Größe"), true);
    connect(m_pFitToScreenButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);
    bar->addWidget(m_pFitToScreenButton);
    bar->addSeparator();

    m_pAdditionalButton = makeButton(QStringLiteral("Geometrie"), tr("Zusatzfunktionen ein-/ausblenden"), true);
    connect(m_pAdditionalButton, &QPushButton::toggled, this, &HDRImagePreview::additionalButtonToggled);
    bar->addWidget(m_pAdditionalButton);
    m_pAdditionalSpacer = new QWidget;
    // 320 is the width of the eight 40-pixel buttons added below (crop, four for geometry, three
    // for alignment). Adding or removing a button changes that sum, so this number has to follow.
    m_pAdditionalSpacer->setFixedWidth(320);
    m_pAdditionalSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    m_pAdditionalSpacerAction = bar->addWidget(m_pAdditionalSpacer);

    // Collects the actions of the buttons that appear and disappear together with
    // m_pAdditionalButton. The crop button has no member of its own; the bar keeps it.
    QList<QAction*> additional;
    QPushButton* crop = makeButton(QStringLiteral("ImageCrop"), tr("Belichtungsreihe zuschneiden"), false);
    connect(crop, &QPushButton::clicked, this, &HDRImagePreview::cropClicked);
    additional << bar->addWidget(crop);
    bar->addSeparator();
    // One row per button, in the order they appear on the bar. The first column is the address of
    // the member pointer, so the loop can store the new button in the class; a row with a null
    // address stands for a separator.
    const struct {
        QPushButton** member;
        const char* icon;
        QString toolTip;
        void (HDRImagePreview::*slot)();
    } buttons[] = {
        {&m_pMirrorButton, "Mirror", tr("horizontal spiegeln"), &HDRImagePreview::updateMirror},
        {&m_pFlipButton, "Flip", tr("vertikal spiegeln"), &HDRImagePreview::updateFlip},
        {&m_pRotateLeftButton, "RotateLeft", tr("90 Grad nach links drehen"), &HDRImagePreview::updateRotateLeft},
        {&m_pRotateRightButton, "RotateRight", tr("90 Grad nach rechts drehen"), &HDRImagePreview::updateRotateRight},
        {nullptr, nullptr, QString(), nullptr},
        {&m_pAlignScrollButton, "AlignScroll", tr("Align Verschiebung"), &HDRImagePreview::updateAlignScroll},
        {&m_pAlignRotateButton, "AlignRotate", tr("Align Rotate"), &HDRImagePreview::updateAlignRotate},
        {&m_pAlignZoomButton, "AlignZoom", tr("Align Zoom"), &HDRImagePreview::updateAlignZoom},
    };
    for (const auto& b : buttons) {
        // This test has to come first: the separator row has no member to write to, no icon name
        // and no slot.
        if (!b.member) {
            bar->addSeparator();
            continue;
        }
        *b.member = makeButton(QString::fromLatin1(b.icon), b.toolTip, false);
        connect(*b.member, &QPushButton::clicked, this, b.slot);
        additional << bar->addWidget(*b.member);
    }
    // toggled(bool) feeds straight into QAction::setVisible, so the group follows the check state
    // without a slot of its own. The actions start hidden to match the unchecked button. The
    // separators are not in the list and are not touched by this.
    for (QAction* a : additional) {
        connect(m_pAdditionalButton, &QPushButton::toggled, a, &QAction::setVisible);
        a->setVisible(false);
    }
    bar->addWidget(transparentSpacer());
    m_pAdditionalButton->setChecked(false);
    // The button is already unchecked, so setChecked(false) changes nothing and emits no toggled
    // signal. The slot is therefore called by hand to bring what it controls into the start state.
    additionalButtonToggled(false);
}

// Either action may be null; the bar is then built without that step. The sliders created here are
// what the three Get...Value methods and the weight button slots read and write, so this has to
// run before any of them.
void HDRImagePreview::createPaintToolBar(QToolBar* bar, QAction* sizeMinus, QAction* sizePlus)
{
    m_pBrushTypeComboBox = new GUI::CComboBox(bar);
    // The number in the third column is stored as the item's data and is what the engine receives;
    // it is not the list index. The separator takes index 7, for example, so the hard square sits
    // at index 8 but has type 2. Rows may be reordered, but each number must stay with its shape.
    const struct {
        const char* word;
        const char* icon;
        int type;
    } items[] = {
        {QT_TR_NOOP("Kreis"), "BrushTypeCircle", 0},       {QT_TR_NOOP("Quadrat"), "BrushTypeSquareSoft", 1},
        {QT_TR_NOOP("Raute"), "BrushTypeRaute", 3},        {QT_TR_NOOP("Rechteck"), "BrushTypeBlock1", 4},
        {QT_TR_NOOP("Rechteck"), "BrushTypeBlock2", 5},    {QT_TR_NOOP("Stab"), "BrushTypeStab1", 8},
        {QT_TR_NOOP("Stab"), "BrushTypeStab2", 9},         {nullptr, nullptr, -1},
        {QT_TR_NOOP("Quadrat"), "BrushTypeSquareHard", 2}, {QT_TR_NOOP("Dreieck"), "BrushTypeDreieck1", 6},
        {QT_TR_NOOP("Dreieck"), "BrushTypeDreieck2", 7},
    };
    for (const auto& item : items) {
        if (!item.word) {
            // Inserting at count() appends the separator after the items added so far. It uses up
            // an index, which is one more reason to work with the item data.
            m_pBrushTypeComboBox->insertSeparator(m_pBrushTypeComboBox->count());
            continue;
        }
        // QT_TR_NOOP in the table only marks the words for translation; the lookup happens here,
        // at run time.
        m_pBrushTypeComboBox->addItem(QIcon::fromTheme(QString::fromLatin1(item.icon), QIcon()), " " + tr(item.word),
                                      item.type);
    }
    m_pBrushTypeComboBox->setFixedHeight(30);
    m_pBrushTypeComboBox->setMaxVisibleItems(20);
    // adjustSize measures the list with its items, so it has to come after the loop. The result
    // plus 20 pixels is then frozen as the fixed width.
    m_pBrushTypeComboBox->adjustSize();
    m_pBrushTypeComboBox->setFixedWidth(m_pBrushTypeComboBox->width() + 20);
    m_pBrushTypeComboBox->setToolTip(framedToolTip(tr("Tooltip Brushtype")));
    m_pBrushTypeComboBox->setCurrentIndex(0);
    // Connected after the first entry is selected, so the engine gets no brush type from building
    // the list, only from later changes.
    connect(m_pBrushTypeComboBox, &QComboBox::currentIndexChanged, this, &HDRImagePreview::brushTypeIndexChanged);
    bar->addWidget(m_pBrushTypeComboBox);
    bar->addSeparator();

    // Without a parent, as the buttons (their widths are fixed; the zoom slider above and the brush list are
    // measured in the window, so they are made in it).
    const QString greyStops = QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf");
    m_pBrushOpacitySlider =
        new HDRSlider(nullptr, tr("Deckkraft"), tr("-"), tr("+"), tr("%"), 1, 100, 5, 1, false, greyStops, false);
    m_pBrushSlider =
        new HDRSlider(nullptr, tr("Brushsize"), tr("-"), tr("+"), tr("%"), 1, 100, 5, 1, false, greyStops, false);
    // Both sliders get the same width and start value, and get them before their connects for the
    // same reason as the zoom slider.
    for (HDRSlider* s : {m_pBrushOpacitySlider, m_pBrushSlider}) {
        s->setFixedWidth(170);
        s->SetCenterValueInt(50);
        s->SetValueInt(50);
    }
    m_pBrushOpacitySlider->setToolTip(framedToolTip(tr("tooltip m_pBrushOpacitySlider")));
    m_pBrushSlider->setToolTip(framedToolTip(tr("tooltip m_pBrushSlider")));
    connect(m_pBrushOpacitySlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::brushOpacitySliderValueUpdated);
    connect(m_pBrushSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::brushSliderValueUpdated);
    bar->addWidget(m_pBrushOpacitySlider);
    bar->addSeparator();
    // The main window's size steps are on this bar already: adding them again moves them here.
    if (sizeMinus) bar->addAction(sizeMinus);
    // Added between the two size actions, so the minus step ends up on its left and the plus step
    // on its right.
    bar->addWidget(m_pBrushSlider);
    if (sizePlus) bar->addAction(sizePlus);
    bar->addSeparator();

    m_pWeightZeroButton = makeButton(QStringLiteral("MergeSliderZero"), tr("m_pWeightZeroButton"), false);
    connect(m_pWeightZeroButton, &QPushButton::clicked, this, &HDRImagePreview::weightZeroClicked);
    bar->addWidget(m_pWeightZeroButton);
    m_pWeightSlider =
        new HDRSlider(nullptr, tr("Weight blending"), tr("zero"), tr("full"), tr("%"), 0, 100, 5, 1, false,
                      QStringLiteral("stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000"), false);
    m_pWeightSlider->setFixedWidth(230);
    m_pWeightSlider->SetCenterValueInt(0);
    // Starts at zero, the same end that weightZeroClicked returns to.
    m_pWeightSlider->SetValueInt(0);
    m_pWeightSlider->setToolTip(framedToolTip(tr("m_pWeightSlider")));
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::weightSliderValueUpdated);
    bar->addWidget(m_pWeightSlider);
    m_pWeightFullButton = makeButton(QStringLiteral("MergeSliderRGB"), tr("m_pWeightFullButton"), false);
    connect(m_pWeightFullButton, &QPushButton::clicked, this, &HDRImagePreview::weightFullClicked);
    bar->addWidget(m_pWeightFullButton);
    bar->addWidget(transparentSpacer());
}

void HDRImagePreview::brushTypeIndexChanged()
{
    // The index carried by the signal is ignored in favour of the item's data. With no current
    // item, currentData() is an invalid QVariant and toInt() gives 0, the type of the circle.
    CViewEngineLink::SetBrushTypeMode(m_pBrushTypeComboBox->currentData().toInt());
}

void HDRImagePreview::weightZeroClicked()
{
    m_pWeightSlider->SetValueF(0.0f);
    // Called by hand so that weightSliderUpdated goes out after a button click without relying on
    // the setter to emit valueUpdated. The value is set first, because receivers read it back from
    // the slider.
    weightSliderValueUpdated();
}

void HDRImagePreview::weightFullClicked()
{
    m_pWeightSlider->SetValueF(1.0f);
    weightSliderValueUpdated();
}

// The three slider slots turn a slider's signal into one of the view's own. These carry no value;
// a receiver fetches it with the matching getter below.
void HDRImagePreview::weightSliderValueUpdated() { emit weightSliderUpdated(); }

void HDRImagePreview::brushOpacitySliderValueUpdated() { emit brushOpacitySliderUpdated(); }

void HDRImagePreview::brushSliderValueUpdated() { emit brushSliderUpdated(); }

float HDRImagePreview::GetBrushSliderValue() const { return m_pBrushSlider->GetValueF(); }

float HDRImagePreview::GetBrushOpacitySliderValue() const { return m_pBrushOpacitySlider->GetValueF(); }

float HDRImagePreview::GetWeightSliderValue() const { return m_pWeightSlider->GetValueF(); }

// Switches the scroll area and the label together, since each has its own paint flag and both
// handle the mouse. When bEnable is false the other arguments are ignored and the label gets
// neutral values: size and opacity 1, colour black.
void HDRImagePreview::EnablePaintMode(bool bEnable, const QCursor& cursor, float fBrushSize, float fBrushOpacity,
                                      unsigned r, unsigned g, unsigned b)
{
    m_pScrollArea->m_bPaintMode = bEnable;
    m_pPreviewLabel->m_bPaintMode = bEnable;
    m_pScrollArea->setCursor(bEnable ? cursor : HDRCursor::OpenHand);
    m_pPreviewLabel->m_fBrushSize = bEnable ? fBrushSize : 1.0f;
    m_pPreviewLabel->m_fBrushOpacity = bEnable ? fBrushOpacity : 1.0f;
    m_pPreviewLabel->m_uiBrushRed = bEnable ? r : 0;
    m_pPreviewLabel->m_uiBrushGreen = bEnable ? g : 0;
    m_pPreviewLabel->m_uiBrushBlue = bEnable ? b : 0;
    // Drops the points of an unfinished stroke. Otherwise the next release in paint mode would
    // send them out as part of a new stroke, and paintBrush would draw them instead of the stamp
    // at the pointer.
    m_pPreviewLabel->m_aPointList.clear();
    // repaint() draws immediately instead of waiting for the event loop, so the brush appears or
    // vanishes at the moment of the switch.
    m_pPreviewLabel->repaint();
}
