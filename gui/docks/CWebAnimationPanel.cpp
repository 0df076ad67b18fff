#include "CWebAnimationPanel.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "HDRSlider.h"
#include "PostProcessingPanelTexts.h"

CWebAnimationPanel::CWebAnimationPanel(QWidget* parent) : QGroupBox(PanelText("Web-Animationen"), parent)
{
    setMaximumWidth(285);
    setToolTip(PanelToolTip("tooltip Web-Animationen"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    layout->addLayout(fields);
    fields->addWidget(new QLabel(PanelText("Titel:"), this), 0, 0);
    fields->addWidget(new QLineEdit(this), 0, 1);
    fields->addWidget(new QLabel(PanelText("Autor:"), this), 1, 0);
    fields->addWidget(new QLineEdit(this), 1, 1);
    auto* quality = new HDRSlider(this, PanelText("Jpg-Qualität"), PanelText("gering"), PanelText("hoch"),
                                  QStringLiteral("%"), 10, 100, false);
    quality->setValue(80);
    layout->addWidget(quality);
    layout->addWidget(
        new QPushButton(QIcon::fromTheme(QStringLiteral("AnimWeb")), PanelText("Web-Animation speichern"), this));
    hide();
}
