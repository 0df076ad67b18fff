/*
 * Builds a row of nine small buttons above three sliders and then hides the whole group. No
 * control is kept in a member; they live as children of the panel and are deleted with it.
 */
#include "CColourTonesPanel.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include "HDRSlider.h"
#include "PostProcessingPanelTexts.h"

CColourTonesPanel::CColourTonesPanel(QWidget* parent) : QGroupBox(PanelText("Farbtonungen"), parent)
{
    setMaximumWidth(285);
    setToolTip(PanelToolTip("tooltip Farbtonungen Groupbox"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    auto* reset = new QPushButton(QIcon::fromTheme(QStringLiteral("FarbfilterToDefault")), QString(), this);
    reset->setFixedSize(18, 18);
    row->addWidget(reset);
    // Runs from 1 because the theme icons are named Farbtonung1 to Farbtonung8.
    for (int i = 1; i <= 8; ++i) {
        auto* b = new QPushButton(QIcon::fromTheme(QStringLiteral("Farbtonung%1").arg(i)), QString(), this);
        b->setFixedSize(18, 18);
        row->addWidget(b);
    }
    layout->addWidget(new HDRSlider(this, PanelText("Farbton"), QStringLiteral("-180°"), QStringLiteral("180°"),
                                    QStringLiteral("°"), 0, 360, false));
    layout->addWidget(new HDRSlider(this, PanelText("Sättigung"), QStringLiteral("-"), QStringLiteral("+"),
                                    QStringLiteral("%"), 0, 100, false));
    layout->addWidget(new HDRSlider(this, PanelText("Deckkraft"), QStringLiteral("-"), QStringLiteral("+"),
                                    QStringLiteral("%"), 0, 100, false));
    // An explicit hide outlasts showing the dock: Qt leaves such a child hidden until it is shown
    // itself.
    hide();
}
