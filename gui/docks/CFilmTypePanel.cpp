/*
 * Builds the film type controls and turns each user action into two steps: first the panel's own
 * state is brought in line, then a signal goes out. A change of row in the list runs through
 * handleFilmTypIndexChanged, which resets the sliders and hands the index over, and only then is a
 * recalculation requested. ResetToFirstEntry does a similar job without that request. The pre/post
 * choice is not kept here but in CEngineState, so it is shared with whatever else reads that mode.
 */
#include "CFilmTypePanel.h"

#include <algorithm>
#include <cmath>

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "CComboBox.h"
#include "CEngineState.h"
#include "HDRSlider.h"
#include "PostProcessingPanelTexts.h"

namespace {

QPushButton* smallButton(const char* icon, const char* toolTipKey, bool checkable, QWidget* parent)
{
    auto* b = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon)), QString(), parent);
    b->setFixedSize(17, 20);
    b->setToolTip(PanelToolTip(toolTipKey));
    b->setCheckable(checkable);
    return b;
}

}  // namespace

CFilmTypePanel::CFilmTypePanel(const QString& path, std::ostream& out, QWidget* parent)
    : CPanelSection(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Filmtyp"), "Tooltip Filmtyp", true, parent)
{
    // The section's own row holds only the hidden browser button: the panel stacks a row and two sliders instead.
    delete layout();
    // A widget takes only one layout, so the old one had to be deleted first. Deleting a layout
    // leaves its widgets alive, which is why the browser button can be put into the new row below.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(11, 5, 11, 11);
    m_pFilmTypBrowserButton = VariantsButton();
    m_pFilmTypBrowserButton->setToolTip(PanelToolTip("Tooltip FilmType Browser Button"));
    m_pFilmTypResetButton =
        smallButton("FilmTypeToDefault",
                    QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Filmtyp ResetButton"), false, this);
    m_pFilmTypResetButton->setEnabled(false);
    connect(m_pFilmTypResetButton, &QPushButton::clicked, this, &CFilmTypePanel::filmTypResetButtonClicked);

    m_pFilmTypComboBox = new GUI::CComboBox(this);
    m_pFilmTypComboBox->setToolTip(PanelToolTip("Tooltip Filmtyp"));
    m_FilmTypes.Read(path, out);
    // The names are shown as the file writes them, untranslated.
    for (const CFilmTypes::SEntry& e : m_FilmTypes.Entries()) {
        // A negative index marks a separator. Separators take up rows too, so row and film type
        // index differ: entries with the indices 0, -1, 5 fill rows 0 to 2, and row 2 stands for
        // type 5. The index therefore travels as the item's user data.
        if (e.index < 0)
            m_pFilmTypComboBox->insertSeparator(m_pFilmTypComboBox->count());
        else
            m_pFilmTypComboBox->addItem(e.name, e.index);
    }
    m_pFilmTypComboBox->setMaxVisibleItems(30);
    m_pFilmTypComboBox->setFixedHeight(26);
    m_pFilmTypComboBox->setStyleSheet(QStringLiteral("font: 10px;"));
    // Connected only after the list is filled: the first item added becomes the current row and
    // signals, and the slot would then use sliders that do not exist yet.
    connect(m_pFilmTypComboBox, &QComboBox::currentIndexChanged, this, &CFilmTypePanel::filmTypIndexChanged);

    auto* row = new QHBoxLayout;
    column->addLayout(row);
    row->addWidget(m_pFilmTypBrowserButton);
    row->addWidget(m_pFilmTypResetButton);
    row->addWidget(m_pFilmTypComboBox);
    const bool after = CEngineState::FilmTypeAfterMode() == 1;
    m_pFilmTypPreButton = smallButton(
        "FilmTypPre", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Filmtyp PreButton"), true, this);
    // Mode 0 checks the pre button and mode 1 the post button; any other value leaves both
    // unchecked.
    m_pFilmTypPreButton->setChecked(CEngineState::FilmTypeAfterMode() == 0);
    m_pFilmTypPostButton = smallButton(
        "FilmTypPost", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip Filmtyp PostButton"), true, this);
    m_pFilmTypPostButton->setChecked(after);
    row->addWidget(m_pFilmTypPreButton);
    row->addWidget(m_pFilmTypPostButton);
    m_pFilmTypPostButton->hide();
    connect(m_pFilmTypPreButton, &QPushButton::clicked, this, &CFilmTypePanel::filmTypPreButtonClicked);
    connect(m_pFilmTypPostButton, &QPushButton::clicked, this, &CFilmTypePanel::filmTypPostButtonClicked);

    const QString percent = QStringLiteral("%");
    m_pFilmTypIntensitySlider =
        new HDRSlider(this, PanelText("Intensität"), PanelText("schwach"), PanelText("stark"), percent, 0, 100, 10, 1,
                      false, QStringLiteral("stop:0 #1f1f1f, stop:1 #dfdfdf"), false);
    m_pFilmTypIntensitySlider->setToolTip(PanelToolTip("tooltip Filmtype Intensity Slider"));
    // The F calls take fractions of the slider's range: 1.0 is 100 %, and the 0.2 of the graining
    // slider below is 20 %. That 20 % lasts only until a film type is applied, which moves the
    // centre.
    m_pFilmTypIntensitySlider->SetCenterValueF(1.0f);
    m_pFilmTypGrainingSlider = new HDRSlider(
        this, PanelText("Körnung"), PanelText("gering"), PanelText("hoch"), percent, 0, 100, 10, 1, false,
        QStringLiteral("stop:0 #6f6f6f, stop:0.1 #8f8f8f, stop:0.2 #5f5f5f, stop:0.3 #9f9f9f, stop:0.4 #5f5f5f, "
                       "stop:0.5 #afafaf, stop:0.6 #4f4f4f, stop:0.7 #bfbfbf, stop:0.8 #3f3f3f, stop:0.9 #cfcfcf, "
                       "stop:1 #2f2f2f"),
        false);
    m_pFilmTypGrainingSlider->setToolTip(PanelToolTip("tooltip Filmtype Graining Slider"));
    m_pFilmTypGrainingSlider->SetCenterValueF(0.2f);
    for (HDRSlider* s : {m_pFilmTypIntensitySlider, m_pFilmTypGrainingSlider}) {
        // Done before the two connections below, so setting the start values cannot request a
        // recalculation.
        s->SetToCenterValue();
        s->InnerSlider()->m_dKeyInterval = 400.0;
        s->hide();
        column->addWidget(s);
    }
    connect(m_pFilmTypIntensitySlider, &HDRSlider::valueUpdated, this, &CFilmTypePanel::filmTypIntensitySliderChanged);
    connect(m_pFilmTypGrainingSlider, &HDRSlider::valueUpdated, this, &CFilmTypePanel::filmTypGrainingSliderChanged);
    hide();
}

int CFilmTypePanel::FilmTypeIndex() const
{
    const QVariant data = m_pFilmTypComboBox->currentData(Qt::UserRole);
    // A row without user data, or no current row, counts as type 0.
    return data.isValid() ? data.toInt() : 0;
}

float CFilmTypePanel::Intensity() const { return m_pFilmTypIntensitySlider->GetValueF(); }

float CFilmTypePanel::Graining() const { return m_pFilmTypGrainingSlider->GetValueF(); }

// filmTypeChosen goes out last, so a receiver that reads Intensity() or Graining() finds the
// values of the new type.
void CFilmTypePanel::handleFilmTypIndexChanged()
{
    const int t = FilmTypeIndex();
    m_pFilmTypResetButton->setEnabled(t != 0);
    m_pFilmTypIntensitySlider->SetValueF(1.0f);
    grainingToTypeStrength(t);
    emit filmTypeChosen(t);
}

void CFilmTypePanel::ResetToFirstEntry()
{
    int t = 0;
    {
        // The blocker silences the list just for the change of row, which keeps
        // filmTypIndexChanged and its recalculation from running. The rest is therefore done by
        // hand below, and filmTypeChosen is emitted even if row 0 was already current.
        const QSignalBlocker block(m_pFilmTypComboBox);
        m_pFilmTypComboBox->setCurrentIndex(0);
        t = FilmTypeIndex();
    }
    m_pFilmTypResetButton->setEnabled(t != 0);
    grainingToTypeStrength(t);
    emit filmTypeChosen(t);
}

void CFilmTypePanel::grainingToTypeStrength(int type)
{
    // The graining slider's default is the type's grain strength: whole percent, held within 0..100.
    const CFilmTypes::Record* record = m_FilmTypes.Find(type);
    const float strength = record ? (*record)[CFilmTypes::kGrainStrength] : 0.0f;
    // The cast cuts off the fraction: 0.258 gives 25, and 1.5 gives 150, held to 100. NaN and
    // infinity are sorted out first because converting them to int is undefined. A type without a
    // record gets 0.
    const int percent = std::isfinite(strength) ? std::clamp(static_cast<int>(100.0f * strength), 0, 100) : 0;
    // The centre must be set before the slider is sent to it, or it would go to the previous
    // type's strength.
    m_pFilmTypGrainingSlider->SetCenterValueInt(percent);
    m_pFilmTypGrainingSlider->SetToCenterValue();
}

void CFilmTypePanel::filmTypIndexChanged()
{
    handleFilmTypIndexChanged();
    emit recalculationRequested(true);
}

// From any other row the list's own signal does the work, by way of filmTypIndexChanged.
void CFilmTypePanel::filmTypResetButtonClicked()
{
    // Row 0 already current: the list does not signal, and nothing happens.
    m_pFilmTypComboBox->setCurrentIndex(0);
}

void CFilmTypePanel::filmTypPreButtonClicked()
{
    // The button has already toggled when clicked() arrives. Setting the other one to its opposite
    // emits no clicked(), so the two slots do not call each other. With the post button hidden,
    // the pre button alone switches both ways: unchecking it selects mode 1.
    m_pFilmTypPostButton->setChecked(!m_pFilmTypPreButton->isChecked());
    SetFilmTypPrePost();
}

void CFilmTypePanel::filmTypPostButtonClicked()
{
    m_pFilmTypPreButton->setChecked(!m_pFilmTypPostButton->isChecked());
    SetFilmTypPrePost();
}

// Reads only the pre button, so a slot must bring the pair in line before calling this. The mode
// is stored even when no film type is chosen; only the recalculation is left out, as type 0 has no
// look to move.
void CFilmTypePanel::SetFilmTypPrePost()
{
    CEngineState::SetFilmTypeAfterMode(m_pFilmTypPreButton->isChecked() ? 0 : 1);
    if (FilmTypeIndex() >= 1) emit recalculationRequested(true);
}

// Asks for a recalculation whatever the current type is, type 0 included, as does the graining
// slider below.
void CFilmTypePanel::filmTypIntensitySliderChanged() { emit recalculationRequested(true); }

void CFilmTypePanel::filmTypGrainingSliderChanged() { emit recalculationRequested(true); }
