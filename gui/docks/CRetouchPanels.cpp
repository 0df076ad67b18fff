/*
 * Builds the two retouch sections from the same parts: a wide open button and small square
 * switches side by side in one row. The file-local helpers make the buttons and swap the section's
 * layout, and each constructor then fills the row from left to right. No click is connected here:
 * the buttons go out through the getters, and their user connects them and reads the checked
 * states.
 */
#include "CRetouchPanels.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include "PostProcessingPanelTexts.h"

namespace {

// Either pointer may be null: a null icon gives a button without a picture, a null text one
// without a caption.
QPushButton* button(const char* icon, const char* text, const char* toolTipKey, QWidget* parent)
{
    auto* b = new QPushButton(icon ? QIcon::fromTheme(QString::fromLatin1(icon)) : QIcon(),
                              text ? PanelText(text) : QString(), parent);
    b->setToolTip(PanelToolTip(toolTipKey));
    return b;
}

QPushButton* switchButton(const char* icon, const char* toolTipKey, bool checked, QWidget* parent)
{
    QPushButton* b = button(icon, nullptr, toolTipKey, parent);
    b->setFixedSize(22, 22);
    b->setCheckable(true);
    b->setChecked(checked);
    return b;
}

QHBoxLayout* column(QWidget* panel)
{
    // A widget that already has a layout refuses a second one, so the old one has to go first;
    // deleting null does nothing.
    delete panel->layout();
    auto* layout = new QVBoxLayout(panel);
    // Callers get this inner row, not the vertical layout, so what they add lines up horizontally.
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    return row;
}

}  // namespace

CSelectivePainterPanel::CSelectivePainterPanel(QWidget* parent)
    : CPanelSection(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "lokale Anpassungen"), "tooltip SelectivePainter",
                    false, parent)
{
    QHBoxLayout* row = column(this);
    // This switch starts off, while the on/off switch further down starts on.
    m_pSelectivePainterOptimizerButton = switchButton(
        "SP_optimize", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip SelectivePainter Optimizer an/aus"),
        false, this);
    m_pSelectivePainterOpenButton =
        button("SP_open", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Lokale Anpassungen öffnen"),
               QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip SelectivePainter Öffnen"), this);
    m_pSelectivePainterOpenButton->setFixedHeight(32);
    m_pSelectivePainterActiveButton = switchButton(
        "StencilView", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip SelectivePainter an/aus"), true, this);
    for (QPushButton* b :
         {m_pSelectivePainterOptimizerButton, m_pSelectivePainterOpenButton, m_pSelectivePainterActiveButton})
        row->addWidget(b);
}

CStencilPanel::CStencilPanel(QWidget* parent)
    : CPanelSection(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Kratzer/Sensorverunreinigungen"),
                    "tooltip Kratzer & Sensorfehler", false, parent)
{
    QHBoxLayout* row = column(this);
    m_pStencilOpenButton =
        button(nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Korrekturfenster Öffnen"),
               QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Korrekturfenster Öffnen"), this);
    m_pStencilOpenButton->setFixedHeight(22);
    m_pStencilActiveButton = switchButton(
        "StencilView", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Stencil an/aus"), true, this);
    row->addWidget(m_pStencilOpenButton);
    row->addWidget(m_pStencilActiveButton);
}
