/*
 * Keeps the display mode, quality and radar state in members and turns button presses into update
 * signals. The state, not the buttons, is the reference: a press runs a slot that stores the new
 * value first and then emits SigUpdate with the flags. Update goes the other way and copies the
 * state into the buttons with their signals blocked. Reset changes the state alone, so the bar
 * shows it after the next Update.
 */
#include "CSuRe_TopControls.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>

#include "CSRCompareWindow.h"
#include "GuiDrawing.h"
#include "HelperLog.h"

namespace {

QPushButton* toolButton(QWidget* parent, int width, const char* icon, const QString& tip)
{
    auto* b = new QPushButton(parent);
    b->setFixedSize(width, 34);
    b->setCheckable(true);
    b->setChecked(false);
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    b->setToolTip(GUI::ToolTipHeading(tip));
    return b;
}

// One such spacer stands at each end of the row; both stretch alike, which keeps the buttons
// centred.
QSpacerItem* spacer() { return new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

}  // namespace

CSuRe_TopControls::CSuRe_TopControls(CSRCompareWindow* window) : QWidget(window), m_pWindow(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    layout->addItem(spacer());
    m_pDisplayModeGroup = new QButtonGroup(this);
    m_pDisplayModeGroup->setExclusive(true);
    static const char* const kIcons[4] = {"SRCompare_DisplayType_0", "SRCompare_DisplayType_1",
                                          "SRCompare_DisplayType_2", "SRCompare_DisplayType_3"};
    const QString tips[4] = {tr("tooltip Super Resolution Compare Window Display Mode0"),
                             tr("tooltip Super Resolution Compare Window Display Mode1"),
                             tr("tooltip Super Resolution Compare Window Display Mode2"),
                             tr("tooltip Super Resolution Compare Window Display Mode3")};
    for (int i = 0; i < 4; ++i) {
        if (i == 2) layout->addSpacing(10);
        m_pDisplayModeButton[i] = toolButton(this, 50, kIcons[i], tips[i]);
        m_pDisplayModeButton[i]->setObjectName(QString("display_mode_%1").arg(i));
        // The group id equals the EDisplayMode value, because OnDisplayModeChanged casts it
        // straight back.
        m_pDisplayModeGroup->addButton(m_pDisplayModeButton[i], i);
        layout->addWidget(m_pDisplayModeButton[i]);
    }
    layout->addSpacing(50);
    m_pQualityButton = toolButton(this, 34, "SRCompare_DisplayQuality",
                                  tr("tooltip Super Resolution Compare Window Quality Mode"));
    m_pQualityButton->setObjectName("quality");
    layout->addWidget(m_pQualityButton);
    layout->addSpacing(10);
    m_pRadarButton = toolButton(this, 34, "SRCompare_Radar", tr("tooltip Super Resolution Compare Window Radar"));
    m_pRadarButton->setObjectName("radar");
    layout->addWidget(m_pRadarButton);
    layout->addItem(spacer());

    // idPressed comes from user presses, also on the button already chosen, while toggled also
    // fires on a setChecked from code.
    connect(m_pDisplayModeGroup, &QButtonGroup::idPressed, this, &CSuRe_TopControls::OnDisplayModeChanged);
    connect(m_pQualityButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnQualityModeChanged);
    connect(m_pRadarButton, &QPushButton::toggled, this, &CSuRe_TopControls::OnRadarEnabled);
}

void CSuRe_TopControls::Reset()
{
    m_eDisplayMode = eZOOMED_LEFT;
    m_iQualityMode = 0;
    m_bRadarEnabled = true;
}

void CSuRe_TopControls::Update(unsigned int)
{
    for (int i = 0; i < 4; ++i) {
        // The group is exclusive, so unchecking its checked button is ignored; the old one goes
        // off when the loop checks the new one.
        const QSignalBlocker block(m_pDisplayModeButton[i]);
        m_pDisplayModeButton[i]->setChecked(i == m_eDisplayMode);
    }
    {
        const QSignalBlocker block(m_pQualityButton);
        m_pQualityButton->setChecked(m_iQualityMode == 1);
    }
    // Without the blocker, setChecked would run OnRadarEnabled and emit SigUpdate from inside
    // Update.
    const QSignalBlocker block(m_pRadarButton);
    // Disabling leaves m_bRadarEnabled alone, so the user's choice returns once a radar is needed
    // again.
    m_pRadarButton->setEnabled(m_pWindow && m_pWindow->IsRadarNeeded());
    m_pRadarButton->setChecked(m_bRadarEnabled);
}

void CSuRe_TopControls::OnDisplayModeChanged(int iDisplayMode)
{
    Helper::WriteLine(QString("CSuRe_TopControls::OnDisplayModeChanged() -> %1").arg(iDisplayMode));
    const auto mode = static_cast<EDisplayMode>(iDisplayMode);
    quint32 flags = 8;
    // Compare before m_eDisplayMode is overwritten. Going from mode 0 to 1 keeps the type and
    // sends 8; going from 1 to 2 changes it and sends 9.
    if (GetDisplayModeType(mode) != GetDisplayModeType(m_eDisplayMode)) flags |= 1;
    m_eDisplayMode = mode;
    emit SigDisplayModeChanged();
    emit SigUpdate(flags);
}

void CSuRe_TopControls::OnQualityModeChanged(bool bState)
{
    Helper::WriteLine(QString("CSuRe_TopControls::OnQualityModeChanged() -> %1").arg(bState ? 1 : 0));
    m_iQualityMode = bState ? 1 : 0;
    emit SigUpdate(8);
}

void CSuRe_TopControls::OnRadarEnabled(bool bState)
{
    Helper::WriteLine(QString("CSuRe_TopControls::OnRadarEnabled() -> %1").arg(bState ? 1 : 0));
    m_bRadarEnabled = bState;
    emit SigUpdate(8);
}

// Draws a one-pixel edge, dark at the right and bottom. The lighter top and left lines come later
// and win the corners they share. The inner block ends the painter before the base class paints.
void CSuRe_TopControls::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const int w = width(), h = height();
        painter.setPen(QColor(Qt::darkGray));
        painter.drawLine(w - 1, 0, w - 1, h - 1);
        painter.drawLine(0, h - 1, w - 1, h - 1);
        painter.setPen(QColor(Qt::gray));
        painter.drawLine(0, 0, w - 1, 0);
        painter.drawLine(0, 0, 0, h - 1);
    }
    QWidget::paintEvent(event);
}
