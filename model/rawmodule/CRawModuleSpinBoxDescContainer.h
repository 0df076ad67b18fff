#pragma once
// CRawModuleSpinBoxDescContainer: the three colour spin boxes of the white balance, rows 0, 1 and
// 2 being red, green and blue (the colour picker reads them by row), each 0..255 with default 255.
// The tooltip is translated in the context "CRawModuleSpinBoxDescContainer".
#include "CRawModuleDescContainer.h"
#include "SRawModuleSpinBoxDesc.h"

class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc> {
public:
    CRawModuleSpinBoxDescContainer();
};
