#pragma once
// The three kinds of value control of the RAW adjust control panel: a slider for a value on an
// integer scale (reports when the user lets go), a colour spin box (reports every change) and a
// check box for a switch (reports every change). Each is built from its descriptor row.
#include "CCheckBox.h"
#include "CRawModuleControl.h"
#include "CSlider.h"
#include "CSpinBoxExt.h"
#include "SRawModuleCheckBoxDesc.h"
#include "SRawModuleSliderDesc.h"
#include "SRawModuleSpinBoxDesc.h"

class CRawModuleSlider : public CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc> {
    Q_OBJECT
public:
    static constexpr int kValueBoxWidth = 40;
    CRawModuleSlider(const SRawModuleSliderDesc& desc, QWidget* parent);
};

class CRawModuleSpinBox : public CRawModuleControl<GUI::CSpinBoxExt, SRawModuleSpinBoxDesc> {
    Q_OBJECT
public:
    CRawModuleSpinBox(const SRawModuleSpinBoxDesc& desc, QWidget* parent);
};

class CRawModuleCheckBox : public CRawModuleControl<GUI::CCheckBox, SRawModuleCheckBoxDesc> {
    Q_OBJECT
public:
    CRawModuleCheckBox(const SRawModuleCheckBoxDesc& desc, QWidget* parent);
};
