#pragma once
// CRawModuleGroupButton: a push button standing for one value group of the RAW adjust dialog
// (-1: all groups, until its maker sets the id).
#include "CPushButton.h"

class CRawModuleGroupButton : public GUI::CPushButton {
    Q_OBJECT
public:
    using GUI::CPushButton::CPushButton;
    int m_iGroupId = -1;
};
