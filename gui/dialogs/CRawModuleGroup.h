#pragma once
// CRawModuleGroup: one collapsible value group of the RAW adjust control panel, with its group id
// (0 white balance ... 9 general; -1 until the panel sets it).
#include "HDRCollapsible.h"

class CRawModuleGroup : public HDRCollapsible {
    Q_OBJECT
public:
    using HDRCollapsible::HDRCollapsible;
    int m_iGroupId = -1;
};
