#pragma once
// CRawModuleSelector: the RAW adjust dialog's row of category buttons, one for all groups at the
// left and one per value group packed at the right. A press tells the control panel which groups
// to show (SigGroupSelected: the group id, -2 for the all-groups button, -1 at every opening); a
// button is framed while its group is modified; the buttons of groups inactive for the open
// series are hidden until the next opening.
#include <QVarLengthArray>

#include "CSectionFrame.h"

class CRawModule;
class CRawModuleControls;
class CRawModuleGroupButton;

class CRawModuleSelector : public GUI::CSectionFrame {
    Q_OBJECT
public:
    // controls: the panel whose modified groups the buttons mark (may be null).
    CRawModuleSelector(CRawModule& dialog, const CRawModuleControls* controls, QWidget* parent);

    // Every opening: all groups selected, inactive groups' buttons hidden.
    void Init();
    // The modified frames from the control panel.
    void Update();
    void EnableSelectors();

    QVarLengthArray<CRawModuleGroupButton*, 256> m_vButtons;

signals:
    void SigGroupSelected(int iGroup);

public slots:
    void OnSelection(int iGroup);

private:
    CRawModule& m_Dialog;
    const CRawModuleControls* m_pControls;
};
