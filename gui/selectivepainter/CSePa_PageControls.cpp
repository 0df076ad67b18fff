/*
 * Lays out a single close button in a fixed-width frame and passes its click on to the panel's
 * owner, which ends the window.
 */
#include "CSePa_PageControls.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "SePa_PanelStyle.h"

namespace {

constexpr const char* kContext = "CSePa_PageControls";

}  // namespace

// The German label is the translation key and is shown as it stands when no translation is loaded.
// Without an owner the click does nothing.
CSePa_PageControls::CSePa_PageControls(ISePa_PanelOwner* owner, QWidget* parent)
    : CSePa_ControlBase<GUI::CSectionFrame>(owner, parent)
{
    setFixedWidth(250);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto* layout = new QVBoxLayout(this);
    // This build keeps the layout's default margins.
    if (!Platform::kWindowsSizes) layout->setContentsMargins(12, 14, 12, 18);
    m_pClose = new QPushButton(QCoreApplication::translate(kContext, "Schließen"), this);
    m_pClose->setFixedSize(230, 34);
    m_pClose->setToolTip(SePa::ToolTip(kContext, "tooltip Selective Painter Window Close"));
    layout->addWidget(m_pClose, 0, Qt::AlignHCenter);
    connect(m_pClose, &QPushButton::clicked, this, [this] {
        if (m_pOwner) m_pOwner->AcceptWindow();
    });
}
