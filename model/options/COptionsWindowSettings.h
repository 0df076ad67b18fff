#pragma once
// COptionsWindowSettings: the options store as the model's view of the options window
// (IWindowSettings): the gamma display switch, the luminance conversion switch, the luminance
// sliders and the file-format page, read from the store each time they are asked for. The load-options dialog's settings stay
// at their defaults.
//
// Threading: read on the GUI thread, as IWindowSettings says.
#include "IWindowSettings.h"

class COptionsStore;

class COptionsWindowSettings : public IWindowSettings {
public:
    COptionsWindowSettings(const COptionsStore& options, const IWindowSettings& outer)
        : m_options(options), m_outer(outer)
    {}

    SLoadOptions LoadOptions() const override { return m_outer.LoadOptions(); }
    SOptionsWindowState OptionsWindow() const override;
    void SetLuminanceRGBBySliderValues() const override;

private:
    const COptionsStore& m_options;
    const IWindowSettings& m_outer;
};
