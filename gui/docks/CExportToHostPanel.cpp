/*
 * Offers four buttons that pass a click on to the host interface, and decides from two strings
 * which of them are visible. The constructor builds them hidden from a table;
 * SetExportAreaByImportApplication shows them later. Styling is left to a callback, which may
 * arrive after the buttons exist and can be applied again at will.
 */
#include "CExportToHostPanel.h"

#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

#include "CEngineState.h"
#include "IHostHandBack.h"
#include "PostProcessingPanelTexts.h"

CExportToHostPanel::CExportToHostPanel(QWidget* parent) : QWidget(parent)
{
    struct SRow {
        const char* icon;
        const char* text;
        const char* toolTip;
        int height;
        const char* name;
    };
    // In EButton order: the loop index chooses both the slot to connect and the place in
    // m_apButtons.
    const SRow rows[eButtonCount] = {
        {"PluginSendTo", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Export -> Lightroom"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Abschließen and Export to LR"), 46, "exportLR"},
        {"PluginSendTo", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Export -> Photoshop"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Abschließen and Export to Photoshop"), 46,
         "exportPS"},
        {"PluginSendTo", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Export -> Photoshop Elements"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Abschließen and Export to Photoshop Elements"), 46,
         "exportPSE"},
        {"PluginCancel", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Abbrechen"),
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Export Abbrechen"), 36, "exportCancel"},
    };
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < eButtonCount; ++i) {
        const SRow& r = rows[i];
        auto* b =
            new QPushButton(QIcon::fromTheme(QLatin1String(r.icon)), QStringLiteral("  ") + PanelText(r.text), this);
        b->setObjectName(QLatin1String(r.name));
        b->setFlat(true);
        b->setToolTip(PanelToolTip(r.toolTip));
        b->setFixedHeight(r.height);
        layout->addWidget(b);
        connect(
            b, &QPushButton::clicked, this,
            i == eCancel ? &CExportToHostPanel::exportCancelButtonClicked : &CExportToHostPanel::exportButtonClicked);
        // An explicit hide keeps the button hidden when the panel itself is shown; only a later
        // setVisible(true) or show brings it up.
        b->hide();
        m_apButtons[static_cast<size_t>(i)] = b;
    }
}

void CExportToHostPanel::SetButtonStyler(ButtonStyler styler)
{
    m_styler = std::move(styler);
    SetDynamicStyleSheets();
}

void CExportToHostPanel::SetDynamicStyleSheets()
{
    // Without a styler the buttons keep their default look, so this may be called before
    // SetButtonStyler.
    if (!m_styler) return;
    for (int i = 0; i < eButtonCount; ++i) m_styler(m_apButtons[static_cast<size_t>(i)], i != eCancel);
}

void CExportToHostPanel::SetExportAreaByImportApplication(const QString& application, const QString& pluginType)
{
    // Each call sets all four buttons, so those of an earlier host disappear. Whole strings are
    // compared: "Photoshop Elements" does not also show the "Photoshop" button, and an unknown
    // name shows none of the three.
    m_apButtons[eLightroom]->setVisible(application == QLatin1String("Lightroom"));
    m_apButtons[ePhotoshop]->setVisible(application == QLatin1String("Photoshop"));
    m_apButtons[ePhotoshopElements]->setVisible(application == QLatin1String("Photoshop Elements"));
    // Depends on the plug-in type alone, whatever the application is.
    m_apButtons[eCancel]->setVisible(pluginType == QLatin1String("FILTER"));
}

void CExportToHostPanel::exportButtonClicked()
{
    if (m_pHost) m_pHost->SendToImportApplication();
}

void CExportToHostPanel::exportCancelButtonClicked()
{
    // The hand-over is abandoned without the offer to save the project; a close that was refused keeps the offer.
    const bool asked = CEngineState::AskForSaveProject();
    // Lowered before the close begins, so that the question is already off while the window
    // closes. Afterwards the value read above is put back, not simply true: a flag that was false
    // before stays false.
    CEngineState::SetAskForSaveProject(false);
    if (!m_pHost || !m_pHost->CloseMainWindow()) CEngineState::SetAskForSaveProject(asked);
}
