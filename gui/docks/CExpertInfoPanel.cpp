/*
 * Turns a table of texts into rows of two buttons and a label, and shows or hides each row by
 * asking a callback. The callbacks come from outside through Watch, so the panel knows nothing of
 * the functions behind them. RecalcExpertInfoArea puts the question to the rows; a click on a
 * clear button runs that row's second callback and then asks again. The table, m_rows and ERow
 * share one index.
 */
#include "CExpertInfoPanel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "PostProcessingPanelTexts.h"

namespace {

struct SRowTexts {
    const char* featureIcon;
    const char* featureToolTip;
    const char* label;
    const char* clearIcon;
    const char* clearToolTip;
};

// Indexed by ERow, so a new row needs its entry at the matching place: eOptimizer is 1 and takes
// the second entry. The texts are only marked for translation here; the constructor passes them
// through PanelText and PanelToolTip.
const SRowTexts kRows[CExpertInfoPanel::eRows] = {
    {"InfoArea_Fotofilm", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FilmType Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Fotofilm aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea FilmType Clear Button")},
    {"InfoArea_Optimizer", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea Optimizer Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Optimierungs-Assistent aktiv"), "InfoArea_Clear",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea Optimizer Clear Button")},
    {"InfoArea_Grain", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainAnalog Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Natürliches Korn aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainAnalog Clear Button")},
    {"InfoArea_GrainFraktal", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainFraktal Button"),
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Fraktales Korn aktiv"), "InfoArea_Default",
     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip InfoArea GrainFraktal Clear Button")},
};

QPushButton* flatButton(const char* icon, const char* toolTipKey, QWidget* parent)
{
    auto* b = new QPushButton(QIcon::fromTheme(QString::fromLatin1(icon)), QString(), parent);
    b->setFlat(true);
    b->setFixedSize(20, 20);
    b->setToolTip(PanelToolTip(toolTipKey));
    return b;
}

}  // namespace

CExpertInfoPanel::CExpertInfoPanel(QWidget* parent)
    : CPanelSection(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Informations-Assistent"),
                    "tooltip Informations-Assistent", false, parent)
{
    // A widget holds one layout at a time, and Qt refuses a second while the first is installed,
    // so the old one goes before the column is created. Deleting null does nothing.
    delete layout();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(4);
    for (int r = 0; r < eRows; ++r) {
        SRow& row = m_rows[static_cast<size_t>(r)];
        auto* line = new QHBoxLayout;
        column->addLayout(line);
        row.feature = flatButton(kRows[r].featureIcon, kRows[r].featureToolTip, this);
        row.label = new QLabel(PanelText(kRows[r].label), this);
        row.clear = flatButton(kRows[r].clearIcon, kRows[r].clearToolTip, this);
        line->addWidget(row.feature);
        line->addWidget(row.label);
        line->addWidget(row.clear);
        connect(row.feature, &QPushButton::clicked, this, &CExpertInfoPanel::finishModeRequested);
        connect(row.clear, &QPushButton::clicked, this, &CExpertInfoPanel::infoAreaClearButtonClicked);
    }
    m_pNothingLabel = new QLabel(PanelText("keine Sonderfunktionen aktiv"), this);
    column->addWidget(m_pNothingLabel);
}

void CExpertInfoPanel::Watch(ERow row, std::function<bool()> active, std::function<void()> clear)
{
    // Replaces both callbacks without refreshing: the row changes on screen at the next
    // RecalcExpertInfoArea.
    m_rows[row].active = std::move(active);
    m_rows[row].switchOff = std::move(clear);
}

void CExpertInfoPanel::RecalcExpertInfoArea()
{
    bool any = false;
    for (SRow& row : m_rows) {
        // Calling an empty std::function throws, so a row that was never watched counts as off.
        const bool on = row.active && row.active();
        for (QWidget* w :
             {static_cast<QWidget*>(row.feature), static_cast<QWidget*>(row.label), static_cast<QWidget*>(row.clear)})
            w->setVisible(on);
        any = any || on;
    }
    m_pNothingLabel->setVisible(!any);
}

void CExpertInfoPanel::infoAreaClearButtonClicked()
{
    // sender() names the clicked button only while a signal is being delivered. Called directly,
    // the slot matches no row and just refreshes.
    for (SRow& row : m_rows)
        if (sender() == row.clear && row.switchOff) row.switchOff();
    RecalcExpertInfoArea();
}
