#include "COptionsWindowSettings.h"

#include "COptionsStore.h"

SOptionsWindowState COptionsWindowSettings::OptionsWindow() const
{
    SOptionsWindowState state;
    state.hdrGammaDisplay = m_options.m_bHDRGammaView;
    // "SCA (Smart Colorspace Adaption) verwenden" decides for the conversions and the master's weights.
    state.smartColorspace = m_options.m_bLuminanceAuto;
    state.autoLuminance = m_options.m_bLuminanceAuto;
    return state;
}

void COptionsWindowSettings::SetLuminanceRGBBySliderValues() const { m_options.SetLuminanceRGBBySliderValues(); }
