#include "CRawModuleValueControls.h"

CRawModuleSlider::CRawModuleSlider(const SRawModuleSliderDesc& desc, QWidget* parent)
    : CRawModuleControl(desc, parent, desc.m_strLabel, desc.m_strLeft, desc.m_strRight, desc.m_strUnit,
                        desc.m_ValueDesc.m_iMin, desc.m_ValueDesc.m_iMax, kValueBoxWidth)
{}

CRawModuleSpinBox::CRawModuleSpinBox(const SRawModuleSpinBoxDesc& desc, QWidget* parent)
    : CRawModuleControl(desc, parent, desc.m_ValueDesc.m_iMin, desc.m_ValueDesc.m_iMax)
{}

CRawModuleCheckBox::CRawModuleCheckBox(const SRawModuleCheckBoxDesc& desc, QWidget* parent)
    : CRawModuleControl(desc, parent)
{
    setText(desc.m_strLabel);
}
