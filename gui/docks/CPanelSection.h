#pragma once
// CPanelSection: a titled section of the post-processing dock's panel column whose controls another panel
// class fills in; until then it holds only its title, tool tip and, where its panel has one, the variants
// button (theme icon "HDRBrowser", 32 x 26), which is built hidden and never shown.
#include <QGroupBox>

class QPushButton;

class CPanelSection : public QGroupBox {
    Q_OBJECT
public:
    // title and toolTipKey: translation keys of the dock's context.
    CPanelSection(const char* title, const char* toolTipKey, bool variantsButton, QWidget* parent);
    // The hidden variants button; null when the section has none.
    QPushButton* VariantsButton() const { return m_pVariantsButton; }

private:
    QPushButton* m_pVariantsButton = nullptr;
};
