/*
 * Provides an editor widget whose mode decides whether it handles a position, a line, a colour, a
 * spline curve or geometry points. The numbers live in m_values; spin boxes, preset combo and
 * drawn box are views of them. Input is stored there first, then the views are refreshed, and
 * valueUpdated comes from the handlers of user input, not from the setters. Picking in the preview
 * goes through CGlobalState: a checked pick button activates the picker, eventFilter() reads the
 * clicked spot, and eventDeactivate() resets the cursor and the shared picking mode.
 */
#include "HDRPositionPicker.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iostream>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CGeometryPresets.h"
#include "CSplineCurve.h"
#include "CStyleSheetCodes.h"
#include "HDRCursor.h"
#include "HDRImagePreview.h"
#include "HDRPositionPickerLabel.h"
#include "PreviewLabel.h"

namespace {

// Hides the arrows of a spin box. In colour mode it is appended to the border rule, because
// setStyleSheet() replaces the whole earlier sheet.
constexpr const char* kHideArrows =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
constexpr unsigned short kGrey = 11776;

QString pickerToolTip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

// Row 0 holds the gradation labels, row 1 the effect labels. The column is both the combo index
// and the preset number given to SetSplinePreset(), so the order must stay; column 0 is the curve
// drawn by hand.
const char* const kSplinePresetKeys[2][12] = {
    {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation custom"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation linear"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation over exposed"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation under exposed"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation expand"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation compress intense"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation overexpand"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation bright light"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation deep shadow"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation Artwork"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplGradation inverted")},
    {QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect custom"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect flat"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect lights"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect midtones"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect shadows"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect extremes"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect constant low"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect cut extremes"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect shadow"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect protect light&shadow"),
     QT_TRANSLATE_NOOP("HDRPositionPicker", "eSplEffect centered")}};

// Shows a value without running spinboxEditingFinished(); otherwise the whole number would be
// converted back and overwrite the finer value in m_values. A null box is skipped, and setValue()
// keeps to the range, so 300 appears as 255 in a colour box.
void setSpinBoxValue(QSpinBox* box, int value)
{
    if (!box) return;
    const QSignalBlocker block(box);
    box->setValue(value);
}

}  // namespace

// Builds only the widgets the mode needs, which is why later code tests pointers such as
// m_pDisplay. The cast between the two EMode types goes by number, so both enumerations have to
// give the modes the same values.
HDRPositionPicker::HDRPositionPicker(EMode mode, const QString& name, QWidget* parent, ESplineMode splineMode)
    : QWidget(parent), m_values(static_cast<CPickerValues::EMode>(mode)), m_eSplineFamily(splineMode)
{
    auto* main = new QVBoxLayout(this);
    main->setSpacing(0);
    main->setContentsMargins(0, 0, 0, 0);
    main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    main->setSizeConstraint(QLayout::SetFixedSize);
    auto* row = new QHBoxLayout();
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    main->addLayout(row);
    if (mode != eGEOMETRY) {
        m_pTitle = new QLabel(this);
        m_pTitle->setTextFormat(Qt::PlainText);  // the name may come from an add-on's definition file
        m_pTitle->setText(name);
        m_pTitle->setStyleSheet("font-size: 11px;");
        row->addWidget(m_pTitle, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }
    m_pValueStack = new QStackedWidget(this);
    m_pValueStack->setMaximumWidth(160);
    row->addWidget(m_pValueStack, 2);
    // Added first, so this page is index 0 of the stack; the preset combo of spline mode becomes
    // index 1. SetMode() selects by these numbers.
    m_pValuePage = new QWidget(m_pValueStack);
    m_pValueStack->addWidget(m_pValuePage);
    auto* values = new QHBoxLayout(m_pValuePage);
    values->setSpacing(0);
    values->setContentsMargins(2, 2, 2, 2);
    values->setAlignment(Qt::AlignRight);
    if (mode == ePOSITION || mode == eLINE || mode == eCOLOR) {
        const auto button = [this, values](const char* icon, const QString& tip) {
            auto* b = new QPushButton(m_pValuePage);
            b->setIcon(QIcon::fromTheme(icon));
            b->setToolTip(pickerToolTip(tip));
            b->setCheckable(true);
            b->setFixedSize(22, 22);
            // Both buttons start hidden; SetMode() shows the position button for ePOSITION and the
            // pipette for eCOLOR.
            b->hide();
            values->addWidget(b);
            return b;
        };
        m_pPipetteButton = button("Pipette", tr("Pipette"));
        m_pPositionButton = button("PositionPicker", tr("tooltip Position Picker Position Pick Button"));
        connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
        connect(m_pPositionButton, &QPushButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
    }
    if (mode == ePOSITION || mode == eCOLOR) {
        for (int i = 0; i < 3; ++i) {
            m_apSpinLabels[i] = new QLabel("#:", m_pValuePage);
            m_apSpinLabels[i]->setFixedWidth(20);
            m_apSpinLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            values->addWidget(m_apSpinLabels[i]);
            m_apSpinBoxes[i] = new QSpinBox(m_pValuePage);
            m_apSpinBoxes[i]->setFixedWidth(45);
            m_apSpinBoxes[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
            // The range of a colour channel. In position mode UpdateExposureSeries() replaces the
            // maximum by the picture's width or height.
            m_apSpinBoxes[i]->setRange(0, 255);
            m_apSpinBoxes[i]->setContextMenuPolicy(Qt::NoContextMenu);
            // Typing 120 then reports one change on Enter or loss of focus, not 1, 12 and 120 in
            // turn, each with its own valueUpdated.
            m_apSpinBoxes[i]->setKeyboardTracking(false);
            values->addWidget(m_apSpinBoxes[i]);
            connect(m_apSpinBoxes[i], &QSpinBox::valueChanged, this, &HDRPositionPicker::spinboxEditingFinished);
        }
    }
    if (mode == eSPLINE) {
        m_pPresetCombo = new GUI::CComboBox(m_pValueStack);
        // The table holds bare keys, translated here in the context they were marked with. The
        // filling comes before the connect, so it does not touch the curve.
        for (const char* key : kSplinePresetKeys[splineMode == eEFFECT ? 1 : 0])
            m_pPresetCombo->addItem(QCoreApplication::translate("HDRPositionPicker", key));
        m_pValueStack->addWidget(m_pPresetCombo);
        connect(m_pPresetCombo, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
    }
    if (mode != eGEOMETRY) {
        m_pDisplay = new HDRPositionPickerLabel(this);
        main->addWidget(m_pDisplay);
        // Without tracking, moves would arrive only while a button is held, and no point could be
        // selected by hovering before the press.
        m_pDisplay->setMouseTracking(true);
        m_pDisplay->setFixedSize(kBoxSize, kBoxSize);
        m_pDisplay->setScaledContents(false);
        connect(m_pDisplay, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
        connect(m_pDisplay, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
        connect(m_pDisplay, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
        connect(m_pDisplay, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
    }
    if (mode == eSPLINE) {
        auto* buttons = new QHBoxLayout();
        main->addLayout(buttons);
        const char* const curve[4][2] = {
            {"Spline_toClipboard", QT_TR_NOOP("tooltip SplineToClipboard")},
            {"Spline_fromClipboard", QT_TR_NOOP("tooltip SplineFromClipboard")},
            {"Spline_save", QT_TR_NOOP("tooltip SaveSpline")},
            {"Spline_load", QT_TR_NOOP("tooltip LoadSpline")}};
        // Belongs to the table above by index: copy, paste, save, load. A change of order in one
        // needs the same change in the other.
        void (HDRPositionPicker::*const handlers[4])() = {
            &HDRPositionPicker::toClipboardButtonClicked, &HDRPositionPicker::fromClipboardButtonClicked,
            &HDRPositionPicker::saveButtonClicked, &HDRPositionPicker::loadButtonClicked};
        for (int i = 0; i < 4; ++i) {
            auto* b = new QPushButton(QIcon::fromTheme(curve[i][0]), QString(), this);
            b->setToolTip(pickerToolTip(tr(curve[i][1])));
            b->setFixedSize(32, 24);
            connect(b, &QPushButton::clicked, this, handlers[i]);
            m_apCurveButtons[i] = b;
        }
        buttons->addWidget(m_apCurveButtons[0], 0, Qt::AlignLeft | Qt::AlignVCenter);
        buttons->addSpacing(8);
        buttons->addWidget(m_apCurveButtons[1], 0, Qt::AlignLeft | Qt::AlignVCenter);
        buttons->addStretch(1);
        buttons->addWidget(m_apCurveButtons[2], 0, Qt::AlignRight | Qt::AlignVCenter);
        buttons->addSpacing(8);
        buttons->addWidget(m_apCurveButtons[3], 0, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Comes last, because SetMode() uses the widgets built above without testing them.
    SetMode(mode);
    // False means not shown yet; showEvent() sets it to true once the first show has been dealt
    // with.
    m_bFirstShow = false;
}

HDRPositionPicker::~HDRPositionPicker()
{
    // A picker that goes while its pick runs must not stay the routing's receiver.
    if (s_ePickingMode != ePICK_NONE && CGlobalState::s_pInstance) {
        // The picking mode is shared, so it may have been set by another picker; a checked button
        // tells that it is this one.
        const bool checked = (m_pPipetteButton && m_pPipetteButton->isChecked()) ||
                             (m_pPositionButton && m_pPositionButton->isChecked());
        if (checked) CGlobalState::Deactivate();
    }
}

// Adapts the widgets made by the constructor; it creates none and leaves the mode kept in m_values
// alone. It therefore needs the mode the picker was built with: ePOSITION on a spline picker would
// reach for spin boxes that were not made.
void HDRPositionPicker::SetMode(EMode mode)
{
    switch (mode) {
    case ePOSITION:
        for (int i = 0; i < 3; ++i) {
            m_apSpinBoxes[i]->setStyleSheet(kHideArrows);
            m_apSpinLabels[i]->setStyleSheet("font-size: 11px;");
        }
        m_pValueStack->setCurrentIndex(0);
        m_apSpinLabels[0]->setText(" X:");
        m_apSpinLabels[1]->setText(" Y:");
        m_apSpinLabels[2]->hide();
        m_apSpinBoxes[2]->hide();
        m_pPositionButton->show();
        break;
    case eCOLOR: {
        m_pValueStack->setCurrentIndex(0);
        m_pValueStack->setMinimumWidth(180);
        m_pPipetteButton->show();
        m_apSpinLabels[0]->setText(" ");
        m_apSpinLabels[0]->setStyleSheet("font-size: 11px;");
        m_apSpinLabels[1]->hide();
        m_apSpinLabels[2]->hide();
        const char* colours[] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i)
            m_apSpinBoxes[i]->setStyleSheet(
                QString("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ").arg(colours[i]) +
                kHideArrows);
        break;
    }
    case eSPLINE:
        m_pValueStack->setCurrentIndex(1);
        break;
    case eLINE:
    case eGEOMETRY:
        m_pValueStack->hide();
        break;
    }
}

// dst needs room for kValueCount floats; the same holds for GetDefaultValues().
void HDRPositionPicker::GetValues(float* dst) const
{
    std::copy(m_values.Values(), m_values.Values() + CPickerValues::kValueCount, dst);
}

void HDRPositionPicker::GetDefaultValues(float* dst) const
{
    std::copy(m_values.Defaults(), m_values.Defaults() + CPickerValues::kValueCount, dst);
}

// Shows the colour or point 0; the other modes have no spin boxes. Positions are scaled by the
// maximum of their box, so what is shown depends on the size set by UpdateExposureSeries().
void HDRPositionPicker::showInSpinBoxes()
{
    if (Mode() == eCOLOR) {
        int r = 0, g = 0, b = 0;
        m_values.Color(r, g, b);
        setSpinBoxValue(m_apSpinBoxes[0], r);
        setSpinBoxValue(m_apSpinBoxes[1], g);
        setSpinBoxValue(m_apSpinBoxes[2], b);
    } else if (Mode() == ePOSITION) {
        float x = 0, y = 0;
        m_values.GetPos(&x, &y, 0);
        setSpinBoxValue(m_apSpinBoxes[0], CPickerValues::SpinValue(x, m_apSpinBoxes[0]->maximum()));
        setSpinBoxValue(m_apSpinBoxes[1], CPickerValues::SpinValue(y, m_apSpinBoxes[1]->maximum()));
    }
}

// Stores the point as given and refreshes the spin boxes, without drawing and without
// valueUpdated.
void HDRPositionPicker::SetPos(float x, float y, unsigned i)
{
    m_values.SetPos(x, y, i);
    showInSpinBoxes();
}

// Differs from SetPos() in name only by its first letter: here ClampMinDist() sees the point first
// and the box is redrawn afterwards. The handlers of user input call this one.
void HDRPositionPicker::setPos(float x, float y, unsigned i)
{
    m_values.ClampMinDist(x, y, i);
    SetPos(x, y, i);
    UpdateDisplay();
}

void HDRPositionPicker::SetColor(int r, int g, int b)
{
    if (Mode() != eCOLOR) return;
    m_values.SetColor(r, g, b);
    showInSpinBoxes();
}

// Expects 0 to 1 and cuts off the fraction: 0.5 gives 127.5 and is passed on as 127. Values
// outside that range are not limited here.
void HDRPositionPicker::SetColor(float r, float g, float b)
{
    SetColor(static_cast<int>(r * 255.0f), static_cast<int>(g * 255.0f), static_cast<int>(b * 255.0f));
}

void HDRPositionPicker::setColor(int r, int g, int b)
{
    SetColor(r, g, b);
    UpdateDisplay();
}

void HDRPositionPicker::ResetToDefaultValues(bool redraw)
{
    m_values.ResetToDefaultValues();
    showInSpinBoxes();
    if (redraw) UpdateDisplay();
}

// When GetSet() finds no set for the index, out is left untouched, so a caller should fill it
// beforehand.
void HDRPositionPicker::GetGeometry(float* out, unsigned index) const
{
    CGeometryPresets::SSet set{};
    if (CGeometryPresets::GetSet(m_values.Values(), index, set)) std::copy(set.begin(), set.end(), out);
}

// A set is four points, given as eight floats in the order x, y. Set 2 fills points 8 to 11, the
// last of them from values[6] and values[7]. An index out of range is ignored, and redrawing is
// left to the caller.
void HDRPositionPicker::SetGeometry(unsigned index, const float* values)
{
    if (index >= CGeometryPresets::kSets) return;
    for (unsigned p = 0; p < 4; ++p) m_values.SetPos(values[2 * p], values[2 * p + 1], 4 * index + p);
}

// Selects the preset that fits the stored curve. Without the blocker the selection would write
// that preset into m_values and emit valueUpdated, although only the display should follow.
void HDRPositionPicker::RefreshComboBox()
{
    if (!m_pPresetCombo) return;
    const QSignalBlocker block(m_pPresetCombo);
    m_pPresetCombo->setCurrentIndex(
        static_cast<int>(CSplineCurve::MatchingPreset(m_eSplineFamily == eEFFECT ? 1u : 0u, m_values.Values())));
}

// Hands Read() an array already filled with the current values and then stores the points from it.
// The combo goes to custom without a blocker, since comboBoxIndexChanged() ignores index 0. The
// callers redraw and report the change themselves.
void HDRPositionPicker::SplineFromSettings(const QString& path)
{
    float values[CPickerValues::kValueCount];
    GetValues(values);
    CSplineCurve::Read(path, values);
    for (unsigned i = 0; i < CSplineCurve::kPoints; ++i) m_values.SetPos(values[2 * i], values[2 * i + 1], i);
    if (m_pPresetCombo) m_pPresetCombo->setCurrentIndex(0);
}

void HDRPositionPicker::SplineToSettings(const QString& path)
{
    CSplineCurve::Write(path, m_values.Values(), std::cout);
    std::cout << std::flush;
}

// The chooser is called with true for saving and false for loading; an empty path from it, or no
// chooser at all, counts as cancelled. With an empty clipboardPath both clipboard buttons do
// nothing.
void HDRPositionPicker::SetCurveFiles(const QString& clipboardPath, std::function<QString(bool)> chooseFile)
{
    m_sCurveClipboard = clipboardPath;
    m_chooseCurveFile = std::move(chooseFile);
}

void HDRPositionPicker::toClipboardButtonClicked()
{
    if (!m_sCurveClipboard.isEmpty()) SplineToSettings(m_sCurveClipboard);
}

void HDRPositionPicker::fromClipboardButtonClicked()
{
    if (m_sCurveClipboard.isEmpty()) return;
    SplineFromSettings(m_sCurveClipboard);
    UpdateDisplay();
    ForceValueUpdate();
}

void HDRPositionPicker::saveButtonClicked()
{
    const QString path = m_chooseCurveFile ? m_chooseCurveFile(true) : QString();
    if (!path.isEmpty()) SplineToSettings(path);
}

void HDRPositionPicker::loadButtonClicked()
{
    const QString path = m_chooseCurveFile ? m_chooseCurveFile(false) : QString();
    if (path.isEmpty()) return;
    SplineFromSettings(path);
    UpdateDisplay();
    ForceValueUpdate();
}

// Sets family and preset from code, without redrawing and without valueUpdated. The labels cover
// entries 0 to 11; a higher one such as 12 is still passed to m_values but shown as custom.
void HDRPositionPicker::SetSplineMode(ESplineMode family, unsigned entry)
{
    m_eSplineFamily = family;
    m_uiSplinePreset = entry;
    m_values.SetSplinePreset(family, entry);
    if (m_pPresetCombo) {
        const QSignalBlocker block(m_pPresetCombo);
        m_pPresetCombo->setCurrentIndex(entry < 12 ? static_cast<int>(entry) : 0);
    }
}

// Draws m_values into the box, with the merged picture handed to Render() as well. In colour mode
// or without a session Render() gets a null picture of size 0 by 0.
void HDRPositionPicker::UpdateDisplay()
{
    if (!m_pDisplay) return;
    const int w = m_pDisplay->width(), h = m_pDisplay->height();
    int pw = 0, ph = 0;
    const unsigned short* picture = nullptr;
    if (m_pSession && Mode() != eCOLOR) picture = m_pSession->MergedBuffer(&pw, &ph);
    std::vector<unsigned> box = m_values.Render(w, h, picture, pw, ph, m_uiPositionType, m_uiDisplayColorMode,
                                                m_eSplineFamily == eGRADATION);
    // An empty result leaves the pixmap shown so far in place.
    if (box.empty()) return;
    // QImage only refers to the pixels in box and does not own them. Each pixel is one 32-bit
    // value, hence w * 4 bytes to a row.
    const QImage image(reinterpret_cast<const uchar*>(box.data()), w, h, w * 4, QImage::Format_ARGB32);
    m_pDisplay->setPixmap(QPixmap::fromImage(image));  // fromImage copies the pixels before box goes
}

// Adapts the picker to the size of the merged picture: the spin boxes of a position get its width
// and height as maximum, and the box height follows from both. Without a session or a series
// nothing changes. Redrawing is left to the caller.
void HDRPositionPicker::UpdateExposureSeries()
{
    if (!m_pSession || !m_pSession->Series()) return;
    int w = 0, h = 0;
    m_pSession->MergedBuffer(&w, &h);
    if (Mode() == ePOSITION) {
        m_apSpinBoxes[0]->setMaximum(w);
        m_apSpinBoxes[1]->setMaximum(h);
    }
    if (m_pDisplay) m_pDisplay->setFixedHeight(CPickerValues::BoxHeight(w, h));
}

void HDRPositionPicker::showEvent(QShowEvent* event)
{
    // The colour code is replaced on every show and not only on the first, so the page takes the
    // colour valid at that moment.
    m_pValuePage->setStyleSheet(GUI::CStyleSheetCodes::Replace(".QWidget { background-color: #STYLE_BOXCOLOR+1; }"));
    if (!m_bFirstShow) {
        adjustSize();
        m_bFirstShow = true;
        // Pages are built without drawing their pickers: a box is drawn when it is first seen.
        if (m_pDisplay && m_pDisplay->pixmap().isNull()) UpdateDisplay();
    }
    QWidget::showEvent(event);
}

// Runs on each committed change of a spin box, despite its name. For a position only the edited
// axis is converted back from its whole number; the other one keeps its stored fraction and does
// not drift by rounding. For a colour all three boxes are read.
void HDRPositionPicker::spinboxEditingFinished()
{
    QObject* s = sender();
    if (Mode() == ePOSITION) {
        float x = 0, y = 0;
        m_values.GetPos(&x, &y, 0);
        if (s == m_apSpinBoxes[0]) x = CPickerValues::SpinFraction(m_apSpinBoxes[0]->value(), m_apSpinBoxes[0]->maximum());
        if (s == m_apSpinBoxes[1]) y = CPickerValues::SpinFraction(m_apSpinBoxes[1]->value(), m_apSpinBoxes[1]->maximum());
        setPos(x, y, 0);
        emit valueUpdated();
    } else if (Mode() == eCOLOR) {
        setColor(m_apSpinBoxes[0]->value(), m_apSpinBoxes[1]->value(), m_apSpinBoxes[2]->value());
        emit valueUpdated();
    }
}

// Puts the chosen preset into m_values, redraws and reports it. An index of -1, an empty
// selection, is turned away together with 0.
void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    if (Mode() != eSPLINE || index <= 0) return;  // entry 0 is "custom": the curve stays as the user drew it
    m_values.SetSplinePreset(m_eSplineFamily, static_cast<unsigned>(index));
    m_uiSplinePreset = static_cast<unsigned>(index);
    UpdateDisplay();
    emit valueUpdated();
}

// Hovering decides which point is selected; mouseDrag() and mouseRelease() then go by that
// selection.
void HDRPositionPicker::mouseMove(float fx, float fy)
{
    if (m_pDisplay) m_values.HitTest(fx, fy, m_pDisplay->width(), m_pDisplay->height());
}

// Moves the selected point and redraws, but valueUpdated waits for mouseRelease(), so receivers
// need not recalculate at every step of the mouse. With nothing selected the drag is ignored.
void HDRPositionPicker::mouseDrag(float fx, float fy)
{
    const int selected = m_values.Selected();
    if (selected < 0) return;
    // The label counts y downwards, the curve upwards: a pointer at 0.25 from the top means a
    // curve value of 0.75.
    if (Mode() == eSPLINE) fy = 1.0f - fy;
    float oldX = 0, oldY = 0;
    m_values.GetPos(&oldX, &oldY, static_cast<unsigned>(selected));
    setPos(fx, fy, static_cast<unsigned>(selected));
    // A dragged curve is no longer the preset, so the combo goes to custom. A drag that stays on
    // the old position keeps the preset's label.
    if (Mode() == eSPLINE && m_pPresetCombo && (fx != oldX || fy != oldY)) {
        const QSignalBlocker block(m_pPresetCombo);
        m_pPresetCombo->setCurrentIndex(0);
    }
}

// In position and colour mode the point jumps to the cursor; in the other modes a press moves
// nothing and a point has to be grabbed where it is. The hit test comes after the move, so it
// looks at the new place.
void HDRPositionPicker::mousePress(float fx, float fy)
{
    if (Mode() != ePOSITION && Mode() != eCOLOR) return;
    setPos(fx, fy, 0);
    mouseMove(fx, fy);
    // Selects point 0 whatever the hit test found, so the colour can be dragged on and
    // mouseRelease() emits valueUpdated.
    if (Mode() == eCOLOR) m_values.Select(0);
}

void HDRPositionPicker::mouseRelease(float, float)
{
    if (m_values.Selected() >= 0) emit valueUpdated();
}

// Starts a pick if the click has checked the button. A set underMouse means that eventDeactivate()
// ran with the cursor over this button: the click that ended the pick has checked the button
// again, so it is unchecked here and no new pick begins. Clearing the flag lets the next click
// work normally.
void HDRPositionPicker::pickButtonClicked(QPushButton* button, bool& underMouse)
{
    if (underMouse) {
        underMouse = false;
        button->setChecked(false);
        return;
    }
    if (button->isChecked()) CGlobalState::Activate(this);
}

void HDRPositionPicker::pipetteButtonClicked() { pickButtonClicked(m_pPipetteButton, m_bPipetteUnderMouse); }

void HDRPositionPicker::OnPositionButtonClicked() { pickButtonClicked(m_pPositionButton, m_bPositionUnderMouse); }

// Takes the kind of pick from the checked button and pushes the cursor that goes with it. With
// neither button checked, cursor and mode stay as they are.
void HDRPositionPicker::eventActivate()
{
    m_bPreviewPress = false;
    if (m_pPipetteButton && m_pPipetteButton->isChecked()) {
        QApplication::setOverrideCursor(HDRCursor::Pipette);
        s_ePickingMode = ePICK_COLOR;
    } else if (m_pPositionButton && m_pPositionButton->isChecked()) {
        QApplication::setOverrideCursor(HDRCursor::Cross);
        s_ePickingMode = ePICK_POSITION;
    }
}

// Ends a pick. The cursor's place is noted for pickButtonClicked(), and as setChecked() does not
// emit clicked, unchecking the buttons does not run that method.
void HDRPositionPicker::eventDeactivate()
{
    m_bPipetteUnderMouse = m_pPipetteButton && m_pPipetteButton->underMouse();
    m_bPositionUnderMouse = m_pPositionButton && m_pPositionButton->underMouse();
    if (m_pPipetteButton && m_pPipetteButton->isChecked()) m_pPipetteButton->setChecked(false);
    if (m_pPositionButton && m_pPositionButton->isChecked()) m_pPositionButton->setChecked(false);
    // Override cursors form a stack. Popping only while a mode is set matches the push in
    // eventActivate(), so the mode has to be tested before it is reset below.
    if (s_ePickingMode != ePICK_NONE) QApplication::restoreOverrideCursor();
    s_ePickingMode = ePICK_NONE;
}

// s_pPreviewTarget takes precedence over the global preview image. The result can be null, which
// eventFilter() tests.
QLabel* HDRPositionPicker::previewTarget() const
{
    return s_pPreviewTarget ? s_pPreviewTarget : static_cast<QLabel*>(g_pPreviewImage);
}

bool HDRPositionPicker::colourUnder(const QLabel* label, const QPointF& at, int& r, int& g, int& b) const
{
    // The pixmap may be missing, empty or of another size than the label: no pick without a picture, and the
    // scaled position is kept inside the pixmap.
    const QPixmap pixmap = label->pixmap();
    if (pixmap.isNull() || pixmap.width() <= 0 || pixmap.height() <= 0 || label->width() <= 0) return false;
    // One factor taken from the widths serves both axes, so label and pixmap need the same
    // proportions. A pixmap 800 wide in a label 400 wide gives 2, and a click at 100, 50 reads
    // pixel 200, 100.
    const float s = static_cast<float>(pixmap.width()) / static_cast<float>(label->width());
    const int x = std::clamp(static_cast<int>(at.x() * s), 0, pixmap.width() - 1);
    const int y = std::clamp(static_cast<int>(at.y() * s), 0, pixmap.height() - 1);
    // Cutting out a single pixel first avoids converting the whole pixmap to an image for each
    // pick.
    const QRgb c = pixmap.copy(x, y, 1, 1).toImage().pixel(0, 0);
    r = qRed(c);
    g = qGreen(c);
    b = qBlue(c);
    return true;
}

// A result of true stops the event. Only a left press on the preview label and the release that
// follows it return false and travel on; everything else that comes through this filter is held
// back.
bool HDRPositionPicker::eventFilter(QObject* watched, QEvent* event)
{
    QLabel* target = previewTarget();
    if (event->type() == QEvent::MouseButtonPress && target && watched == target) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() & Qt::LeftButton) {
            // Remembered so that the release after this press is let through as well.
            m_bPreviewPress = true;
            if (Mode() == eCOLOR) {
                int r = 0, g = 0, b = 0;
                // Without a readable picture the colour stays and valueUpdated is not emitted, but
                // the press is still passed on.
                if (colourUnder(target, mouse->position(), r, g, b)) {
                    setColor(r, g, b);
                    emit valueUpdated();
                }
            } else if (Mode() == ePOSITION && target->width() > 0 && target->height() > 0) {
                // The spot is stored as a fraction of the label's size, so it does not depend on
                // how large the preview is shown: x = 100 in a label 400 wide gives 0.25.
                // Positions outside the label end at its edge.
                const float x = std::clamp(static_cast<float>(mouse->position().x()) / target->width(), 0.0f, 1.0f);
                const float y = std::clamp(static_cast<float>(mouse->position().y()) / target->height(), 0.0f, 1.0f);
                setPos(x, y, 0);
                emit valueUpdated();
            }
            return false;
        }
    }
    if (event->type() == QEvent::MouseButtonRelease && m_bPreviewPress) {
        m_bPreviewPress = false;
        return false;
    }
    return true;
}
