#pragma once
// CSePa_PageControls: the bottom panel of the selective painter's right column, with the button that
// closes the window, accepted. Disabled while the texture selector is shown. GUI thread only.
#include "CSePa_ControlBase.h"
#include "CSectionFrame.h"

class QPushButton;

class CSePa_PageControls : public CSePa_ControlBase<GUI::CSectionFrame> {
    Q_OBJECT
public:
    explicit CSePa_PageControls(ISePa_PanelOwner* owner, QWidget* parent = nullptr);

    QPushButton* CloseButton() const { return m_pClose; }

private:
    QPushButton* m_pClose = nullptr;
};
