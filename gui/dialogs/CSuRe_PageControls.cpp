/*
 * Lays out a discard and a save button at the right end of a row. The constructor creates them
 * without colours; showEvent builds each button's style sheet and has the style codes in it
 * replaced before Qt parses it.
 */
#include "CSuRe_PageControls.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

#include "CStyleSheetCodes.h"
#include "GuiDrawing.h"

namespace {

// The buttons' sheet; only the normal background differs (red for discard, green for save).
QString buttonSheet(const char* top, const char* bottom)
{
    // Runs from top to bottom, %1 being the upper and %2 the lower colour.
    const QString gradient = "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %1, stop: 1 %2)";
    auto rule = [&](const QString& selector, const QString& a, const QString& b, const QString& border,
                    const QString& text) {
        return QString("%1{background: %2; border: %3; border-radius: STYLE_BORDERRADIUS-1; color: %4;}")
            .arg(selector, gradient.arg(a, b), border, text);
    };
    // Still holds the gradient's two place markers, so each rule can fill in its own border
    // colours.
    const QString frame = "1px solid " + gradient;
    // The order matters: between rules of equal weight Qt takes the last, so pressed has to follow
    // hover and checked. The rule for hover and checked together is more specific and wins over
    // the single states.
    return rule("QPushButton", top, bottom, frame.arg("#1f1f1f", "#3f3f3f"), "#STYLE_TEXTCOLOR+1") +
           rule("QPushButton:disabled", "#STYLE_BACKGROUND+4", "#STYLE_BACKGROUND+5",
                frame.arg("#STYLE_BORDERCOLOR+1", "#STYLE_BORDERCOLOR+3"), "#STYLE_TEXTCOLOR-4") +
           rule("QPushButton:hover", "#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR+1", "1px solid #STYLE_MAINCOLOR+3",
                "#STYLE_TEXTCOLOR+1") +
           rule("QPushButton:hover:checked", "#STYLE_MAINCOLOR+1", "#STYLE_MAINCOLOR+3",
                "1px solid #STYLE_MAINCOLOR+3", "#STYLE_TEXTCOLOR+1") +
           rule("QPushButton:checked", "#STYLE_MAINCOLOR", "#STYLE_MAINCOLOR+1", "1px solid #STYLE_MAINCOLOR",
                "#STYLE_TEXTCOLOR+1") +
           rule("QPushButton:pressed", "#STYLE_MAINCOLOR-2", "#STYLE_MAINCOLOR-1",
                frame.arg("#STYLE_BORDERCOLOR+1", "#STYLE_BORDERCOLOR+3"), "#STYLE_TEXTCOLOR+1");
}

QPushButton* pageButton(QWidget* parent, const QString& text, const QString& tip)
{
    auto* b = new QPushButton(text, parent);
    b->setFixedSize(106, 34);
    b->setToolTip(GUI::ToolTipHeading(tip));
    return b;
}

}  // namespace

CSuRe_PageControls::CSuRe_PageControls(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto* layout = new QHBoxLayout(this);
    // The expanding spacer takes up the spare width and so pushes the buttons to the right.
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    // The tooltip text is a translation key; without a translation, tr returns the key itself.
    m_pDiscardButton = pageButton(this, tr("Verwerfen"), tr("tooltip Super Resolution Compare Window Discard"));
    m_pSaveButton = pageButton(this, tr("Speichern"), tr("tooltip Super Resolution Compare Window Save"));
    m_pDiscardButton->setObjectName("discard");
    m_pSaveButton->setObjectName("save");
    layout->addWidget(m_pDiscardButton);
    layout->addWidget(m_pSaveButton);
}

void CSuRe_PageControls::showEvent(QShowEvent* event)
{
    // Set on showing rather than in the constructor, so codes whose values changed while the row
    // was hidden take effect the next time it appears.
    m_pDiscardButton->setStyleSheet(GUI::CStyleSheetCodes::Replace(buttonSheet("#8f6f6f", "#7f5f5f")));
    m_pSaveButton->setStyleSheet(GUI::CStyleSheetCodes::Replace(buttonSheet("#6f8f6f", "#5f7f5f")));
    QWidget::showEvent(event);
}
