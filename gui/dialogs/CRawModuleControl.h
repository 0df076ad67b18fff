#pragma once
// CRawModuleControl: a value control of the RAW adjust control panel (a kit slider, spin box or
// check box) with its own copy of its descriptor row. While its value is inactive for the open
// series the control refuses to be shown: every attempt hides it and logs the value id.
#include <iostream>
#include <utility>

template <class TControl, class TDesc>
class CRawModuleControl : public TControl {
public:
    template <class... Args>
    explicit CRawModuleControl(const TDesc& desc, Args&&... args) : TControl(std::forward<Args>(args)...), m_Desc(desc)
    {}

    void setVisible(bool visible) override
    {
        if (visible && !m_bActive) {
            std::cout << "CRawModuleControl::setVisible() -> Disable control: "
                      << static_cast<int>(m_Desc.m_ValueDesc.m_eValue) << std::endl;
            visible = false;
        }
        TControl::setVisible(visible);
    }

    TDesc m_Desc;
    bool m_bActive = false;  // the value is active for the open series
};
