/*
 * Shows one exposure with its thumbnails, marks and sliders, or else serves as the slot for adding
 * a synthetic one, or is empty and hidden. SetExposure and MakeSyntheticClickable switch between
 * these states, and the slots read m_pExposure to know which applies, null standing for no
 * exposure. User actions leave as signals carrying that pointer; the box does not change the
 * exposure itself. Enabled states follow the group box's own tick.
 */
#include "CExposureGroupBox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "CDisplayPicture.h"
#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureLabel.h"
#include "CExposureSeries.h"
#include "CStyleSheetCodes.h"
#include "HDRPixmapCreator.h"
#include "HDRSlider.h"

namespace {

QString tip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

// Puts the width in place of %1 before the STYLE_ codes are replaced: kMasterBorder with 2
// contains "border-width: 2px".
QString themed(const char* style, int width) { return GUI::CStyleSheetCodes::Replace(QString(style).arg(width)); }

const char* const kRoundBorder = "QGroupBox { border-radius: STYLE_BORDERRADIUS-2; border-style: dotted; "
                                 "border-width: %1px; border-color: #STYLE_BACKGROUND+9; }";
const char* const kMasterBorder =
    "QGroupBox { border-radius: 0px; border-style: dotted; border-width: %1px; border-color: #STYLE_BACKGROUND+9; }";
const char* const kSwatchStyle = "QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; "
                                 "border-width: %1px; border-color: #STYLE_BORDERCOLOR; background: #STYLE_BACKGROUND; }";

// Created without a parent; the button gets one when its row is added to the box's layout.
QPushButton* smallButton(const char* icon, const QString& tooltip)
{
    auto* b = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon)), QString());
    b->setMaximumSize(18, 18);
    b->setToolTip(tip(tooltip));
    return b;
}

}  // namespace

CExposureGroupBox::CExposureGroupBox(CDocumentSession& session, QWidget* parent)
    : QGroupBox(parent), m_session(session)
{
    setMaximumWidth(260);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setContentsMargins(4, 5, 4, 5);
    layout->setSpacing(5);

    auto* thumbnails = new QHBoxLayout;
    thumbnails->setContentsMargins(0, 1, 0, 1);
    thumbnails->setSpacing(2);
    m_pExposureLabel = new CExposureLabel;
    m_pExposureLabel->setToolTip(tip(tr("tooltip Belichtungsreihenbild")));
    m_pWeightmapLabel = new CExposureLabel;
    m_pWeightmapLabel->setToolTip(tip(tr("tooltip Gewichtungsbild")));
    m_pSwatch = new CExposureLabelWeightColor;
    m_pSwatch->setToolTip(tip(tr("tooltip Gewichtungsfarbe")));
    thumbnails->addWidget(m_pExposureLabel);
    thumbnails->addWidget(m_pWeightmapLabel);
    thumbnails->addWidget(m_pSwatch);
    layout->addLayout(thumbnails);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    m_pSetMasterButton = smallButton("ExposureSetMaster", tr("Tooltip Als Master setzen"));
    m_pMasterCaption = new QLabel(tr("Master"));
    m_pMasterCaption->hide();
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"));
    m_pSyntheticCheckBox->setToolTip(tip(tr("tooltip Synthetisch checkbox")));
    m_pDeleteButton = smallButton("ExposureDelete", tr("Bild entfernen"));
    buttons->addWidget(m_pSetMasterButton, 0, Qt::AlignLeft);
    buttons->addWidget(m_pMasterCaption);
    buttons->addWidget(m_pSyntheticCheckBox);
    buttons->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    buttons->addWidget(m_pDeleteButton, 0, Qt::AlignRight);
    layout->addLayout(buttons);

    m_pWeightSlider = new HDRSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), "%", 0, 100, 5, 1, false,
                                    "stop:0 #3f3f3f, stop:1 #bfbfbf", false);
    m_pWeightSlider->SetCenterValueInt(50);
    m_pWeightSlider->setToolTip(tip(tr("tooltip Global weight slider")));
    m_pExposureSlider = new HDRSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), "%", -100, 100, 10, 1,
                                      false, "stop:0 #0f0f0f, stop:1 #efefef", false);
    m_pExposureSlider->SetCenterValueInt(0);
    m_pExposureSlider->setToolTip(tip(tr("tooltip EV slider")));
    layout->addWidget(m_pWeightSlider);
    layout->addWidget(m_pExposureSlider);
    // Shown only in the slot state, where it fills space left by the hidden rows. It is also the
    // flag for that state, so its visibility must not be changed for looks alone.
    m_pSlotPlaceholder = new QWidget;
    m_pSlotPlaceholder->setFixedHeight(80);
    m_pSlotPlaceholder->hide();
    layout->addWidget(m_pSlotPlaceholder);

    // Starts out disabled and without a tick; SetExposure or MakeSyntheticClickable makes the box
    // usable.
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
    // QGroupBox emits clicked for user actions but not for setChecked, so filling the box in
    // SetExposure does not report a switch. The same holds for the synthetic check box below.
    connect(this, &QGroupBox::clicked, this, &CExposureGroupBox::activateClicked);
    for (CExposureLabel* l : {m_pExposureLabel, m_pWeightmapLabel, static_cast<CExposureLabel*>(m_pSwatch)})
        connect(l, &CExposureLabel::clicked, this, &CExposureGroupBox::labelClicked);
    connect(m_pSetMasterButton, &QPushButton::clicked, this, &CExposureGroupBox::setMasterClicked);
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &CExposureGroupBox::syntheticClicked);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CExposureGroupBox::deleteClicked);
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &CExposureGroupBox::sliderWeightValueChanged);
    connect(m_pExposureSlider, &HDRSlider::valueUpdated, this, &CExposureGroupBox::sliderSynExposureValueChanged);
}

void CExposureGroupBox::setBorder(bool master)
{
    // The master gets a dotted frame 2 pixels wide with square corners; for the others the width 0
    // leaves no frame.
    setStyleSheet(master ? themed(kMasterBorder, 2) : themed(kRoundBorder, 0));
}

// isHidden() asks for the placeholder's own state, so the answer is right even while the dock is
// closed; isVisible() would be false then.
bool CExposureGroupBox::IsSyntheticSlot() const { return !m_pSlotPlaceholder->isHidden(); }

// Has two modes. With refreshOnly it redraws the two thumbnails and leaves all else alone,
// including m_pExposure, and null does nothing. Otherwise it sets up the whole box again, for an
// exposure or, with null, as empty and hidden.
void CExposureGroupBox::SetExposure(CExposure* exposure, bool refreshOnly)
{
    if (refreshOnly) {
        if (!exposure) return;
        // Both pictures are made for the present size of their labels.
        m_pExposureLabel->setPixmap(HDRPixmapCreator::FromPicture(
            CDisplayPicture::Colour(*exposure, m_pExposureLabel->width(), m_pExposureLabel->height())));
        m_pWeightmapLabel->setPixmap(HDRPixmapCreator::FromPicture(
            CDisplayPicture::Weightmap(*exposure, m_pWeightmapLabel->width(), m_pWeightmapLabel->height())));
        return;
    }
    // The slot state hides most of these, so they are all shown first and the branches below hide
    // what does not fit. The caption of the check box is put back for the same reason.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pMasterCaption, m_pSyntheticCheckBox, m_pDeleteButton,
                                                      m_pExposureLabel, m_pWeightmapLabel, m_pSwatch, m_pWeightSlider,
                                                      m_pExposureSlider})
        w->show();
    m_pSyntheticCheckBox->setText(tr("Synthetisch"));
    if (exposure) {
        show();
        // Must precede setChecked, which Qt ignores on a group box that is not checkable. The tick
        // also enables or disables the child widgets, so their own states are set afterwards.
        setCheckable(true);
        setChecked(exposure->m_bActive);
        setEnabled(true);
        setBorder(exposure->m_bMaster);
        setTitle(exposure->m_sFileName);
        m_pMasterCaption->setVisible(exposure->m_bMaster);
        m_pSyntheticCheckBox->setVisible(exposure->m_bSynthetic);
        m_pSyntheticCheckBox->setChecked(exposure->m_bSynthetic);
        m_pDeleteButton->setVisible(!exposure->m_bMaster);
        m_pDeleteButton->setEnabled(isChecked());
        const bool masterButtonWasVisible = !m_pSetMasterButton->isHidden();
        m_pSetMasterButton->setVisible(!exposure->m_bMaster);
        // When a button with the focus is hidden, Qt passes the focus to another widget; the box
        // takes it instead, so it stays with this exposure.
        if (masterButtonWasVisible != !m_pSetMasterButton->isHidden()) setFocus(Qt::OtherFocusReason);
        // A synthetic exposure cannot be made master: its button is visible but disabled.
        m_pSetMasterButton->setEnabled(!exposure->m_bMaster && !exposure->m_bSynthetic);
        m_pExposureLabel->setEnabled(isChecked());
        m_pWeightmapLabel->setEnabled(isChecked());
        // Calls itself in refresh mode for the thumbnails only; that path returns early, so the
        // recursion is one level deep.
        SetExposure(exposure, true);
        m_pSwatch->setEnabled(isChecked());
        m_pWeightSlider->SetEnabled(isChecked());
        m_pWeightSlider->SetValueF(exposure->m_fGlobalWeight);
        m_pExposureSlider->SetEnabled(isChecked());
        m_pExposureSlider->SetValueF(exposure->m_fExposureValue);
    } else {
        if (isVisible()) setBorder(false);
        hide();
        setCheckable(false);
        setChecked(false);
        setEnabled(false);
        setTitle(QString());
        m_pMasterCaption->hide();
        m_pSyntheticCheckBox->setChecked(false);
        m_pDeleteButton->setEnabled(true);
        m_pSetMasterButton->hide();
        m_pSetMasterButton->setEnabled(false);
        m_pExposureLabel->clear();
        m_pWeightmapLabel->clear();
    }
    // Ends the slot state in both branches, so IsSyntheticSlot() is false after every full call.
    m_pSlotPlaceholder->hide();
    m_pExposure = exposure;
}

void CExposureGroupBox::MakeSyntheticClickable()
{
    // Coming from another state, the box is emptied first, which also sets m_pExposure to null;
    // the slots depend on that. A box that is already the slot skips this.
    if (m_pSlotPlaceholder->isHidden()) SetExposure(nullptr, false);
    show();
    setCheckable(false);
    setChecked(true);
    setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pExposureLabel, m_pWeightmapLabel, m_pSwatch,
                                                      m_pSetMasterButton, m_pDeleteButton})
        w->setEnabled(false);
    m_pWeightSlider->SetEnabled(false);
    m_pExposureSlider->SetEnabled(false);
    m_pMasterCaption->hide();
    m_pSyntheticCheckBox->setText(tr("synthetisches Bild hinzufügen"));
    // No tick, since the check box acts as a button here: a click reaches syntheticClicked with no
    // exposure.
    m_pSyntheticCheckBox->setChecked(false);
    m_pSyntheticCheckBox->show();
    m_pSetMasterButton->hide();
    setBorder(false);
    for (QWidget* w : std::initializer_list<QWidget*>{m_pDeleteButton, m_pExposureLabel, m_pWeightmapLabel, m_pSwatch,
                                                      m_pWeightSlider, m_pExposureSlider})
        w->hide();
    // Shown last, because SetExposure above hides it; from here on the box counts as the slot.
    m_pSlotPlaceholder->show();
}

void CExposureGroupBox::SetWeightColor(EWeightColor::EWeightColor color)
{
    QString style = themed(kSwatchStyle, 1);
    // Without a colour the swatch shows the theme background. Otherwise the value is an index into
    // the table: 1 gives "rgb(0, 255, 0)", and a value outside 0 to 2 gives black.
    if (color == EWeightColor::eNONE) {
        m_pSwatch->clear();
    } else {
        static const char* const kColours[] = {"rgb(255, 0, 0)", "rgb(0, 255, 0)", "rgb(0, 0, 255)"};
        const QString background = color >= 0 && color < 3 ? kColours[color] : "rgb(0, 0, 0)";
        style = GUI::CStyleSheetCodes::Replace(
            QString("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: 1px; "
                    "border-color: #STYLE_BORDERCOLOR; background: %1; }")
                .arg(background));
    }
    m_pSwatch->setStyleSheet(style);
    m_eWeightColor = color;
}

void CExposureGroupBox::SetLabelHighlights(bool exposure, bool weightmap)
{
    m_pExposureLabel->SetChecked(exposure);
    m_pWeightmapLabel->SetChecked(weightmap);
}

void CExposureGroupBox::showEvent(QShowEvent* event)
{
    // The styles are set once, at the first show. adjustSize follows them because the bold caption
    // changes the size the box needs.
    if (!m_bStyled) {
        m_pSwatch->setStyleSheet(GUI::CStyleSheetCodes::Replace(
            "border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: 1px; border-color: black; "
            "background: #STYLE_BACKGROUND;"));
        m_pMasterCaption->setStyleSheet(
            GUI::CStyleSheetCodes::Replace("font-weight: bold; color: #STYLE_TEXTCOLOR+2;"));
        m_pSlotPlaceholder->setStyleSheet("QWidget { background: transparent; }");
        adjustSize();
        m_bStyled = true;
    }
    QWidget::showEvent(event);
}

void CExposureGroupBox::activateClicked(bool checked)
{
    const CExposureSeries* series = m_session.Series();
    if (!checked && series && series->GetNumActive() == 1) {
        // The last active exposure cannot be switched off: the merge would have nothing to work on.
        const bool blocked = blockSignals(true);
        // Qt has already removed the tick when clicked arrives, so it is put back here. Blocking
        // the signals keeps that correction from being reported as a further change.
        setChecked(true);
        blockSignals(blocked);
        return;
    }
    emit activateExposure(m_pExposure, checked);
    // The controls follow the tick at once, without waiting for the dock to rebuild the box.
    m_pDeleteButton->setEnabled(checked);
    m_pWeightSlider->SetEnabled(checked);
    m_pExposureSlider->SetEnabled(checked);
}

void CExposureGroupBox::setMasterClicked()
{
    if (m_pExposure) emit masterChosen(m_pExposure);
}

void CExposureGroupBox::syntheticClicked()
{
    // No exposure means the click came from the slot. The null pointer is passed on, which lets
    // receivers tell adding an exposure from a click on an existing one.
    if (!m_pExposure) emit clearSelections();
    emit syntheticExposure(m_pExposure);
}

void CExposureGroupBox::deleteClicked()
{
    // Goes out before the deletion because the dock clears as many boxes as the series has
    // exposures: with 4 it reaches all four, after a removal only three.
    emit clearSelections();
    emit deleteExposure(m_pExposure);
}

void CExposureGroupBox::labelClicked()
{
    if (!m_pExposure) return;
    QObject* s = sender();
    if (s == m_pExposureLabel || s == m_pWeightmapLabel) {
        // Sent before m_bSelected is set, since the dock answers by calling ClearSelected on its
        // boxes, this one included.
        emit clearSelections();
        // A click on a thumbnail without highlight selects the box; on a highlighted one it does
        // not.
        m_bSelected = !static_cast<CExposureLabel*>(s)->m_bChecked;
        if (s == m_pExposureLabel)
            emit displayExposureColour(m_pExposure);
        else
            emit displayExposureWeightmap(m_pExposure);
    } else if (s == m_pSwatch) {
        // The signal carries no exposure: the dock takes it from the box that sent it.
        emit clearSelections();
        emit selectWeightColor();
    }
}

// The dock also calls this directly to report a preset's weight, so sender() is not checked here,
// unlike in the slot below.
void CExposureGroupBox::sliderWeightValueChanged()
{
    if (m_pExposure) emit globalWeightChanged(m_pExposure, m_pWeightSlider->GetValueF());
}

// Reports only when the slider itself triggered the slot; a direct call has no sender and emits
// nothing.
void CExposureGroupBox::sliderSynExposureValueChanged()
{
    if (m_pExposure && sender() == m_pExposureSlider)
        emit synExposureValueChanged(m_pExposure, m_pExposureSlider->GetValueF());
}
