#pragma once
// The two retouch sections of the post-processing dock, shown in finalise mode: "lokale Anpassungen" (the
// selective painter's open button, its on/off switch and whether the painting comes before the optimizer's
// final pass) and "Kratzer/Sensorverunreinigungen" (the clone-stencil window's open button and its on/off
// switch). They hold no painting data; the dock runs their slots.
#include "CPanelSection.h"

class QPushButton;

class CSelectivePainterPanel : public CPanelSection {
    Q_OBJECT
public:
    explicit CSelectivePainterPanel(QWidget* parent);
    QPushButton* OptimizerButton() const { return m_pSelectivePainterOptimizerButton; }
    QPushButton* OpenButton() const { return m_pSelectivePainterOpenButton; }
    QPushButton* ActiveButton() const { return m_pSelectivePainterActiveButton; }

private:
    QPushButton* m_pSelectivePainterOptimizerButton = nullptr;
    QPushButton* m_pSelectivePainterOpenButton = nullptr;
    QPushButton* m_pSelectivePainterActiveButton = nullptr;
};

class CStencilPanel : public CPanelSection {
    Q_OBJECT
public:
    explicit CStencilPanel(QWidget* parent);
    QPushButton* OpenButton() const { return m_pStencilOpenButton; }
    QPushButton* ActiveButton() const { return m_pStencilActiveButton; }

private:
    QPushButton* m_pStencilOpenButton = nullptr;
    QPushButton* m_pStencilActiveButton = nullptr;
};
