/*
 * Gives a group box its translated title and tool tip, a width held between 280 and 285 pixels,
 * and a horizontal row as its layout.
 */
#include "CPanelSection.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>

#include "PostProcessingPanelTexts.h"

CPanelSection::CPanelSection(const char* title, const char* toolTipKey, bool variantsButton, QWidget* parent)
    : QGroupBox(PanelText(title), parent)
{
    setMinimumWidth(280);
    setMaximumWidth(285);
    setToolTip(PanelToolTip(toolTipKey));
    auto* row = new QHBoxLayout(this);
    if (variantsButton) {
        m_pVariantsButton = new QPushButton(QIcon::fromTheme(QStringLiteral("HDRBrowser")), QString(), this);
        m_pVariantsButton->setFixedSize(32, 26);
        row->addWidget(m_pVariantsButton);
        // A hidden widget takes no room in the row.
        m_pVariantsButton->hide();
    }
}
