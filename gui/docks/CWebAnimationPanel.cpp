/*
 * Builds the form with title, author, quality and save button and reads the values out of its
 * fields on request. The getters keep no copy, so a caller gets what the fields hold at that
 * moment. The save button is not connected here; its user does that through SaveButton().
 */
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
    m_pTitle = new QLineEdit(this);
    fields->addWidget(m_pTitle, 0, 1);
    fields->addWidget(new QLabel(PanelText("Autor:"), this), 1, 0);
    m_pAuthor = new QLineEdit(this);
    fields->addWidget(m_pAuthor, 1, 1);
    // The range starts at 10, not 0, so the lowest choice still is a usable quality number.
    m_pQuality = new HDRSlider(this, PanelText("Jpg-Qualität"), PanelText("gering"), PanelText("hoch"),
                               QStringLiteral("%"), 10, 100, false);
    // The starting value, given by Quality() until something changes the slider.
    m_pQuality->setValue(80);
    layout->addWidget(m_pQuality);
    m_pSave =
        new QPushButton(QIcon::fromTheme(QStringLiteral("AnimWeb")), PanelText("Web-Animation speichern"), this);
    layout->addWidget(m_pSave);
    hide();
}

QString CWebAnimationPanel::Title() const { return m_pTitle->text(); }

QString CWebAnimationPanel::Author() const { return m_pAuthor->text(); }

int CWebAnimationPanel::Quality() const { return m_pQuality->GetValueInt(); }
