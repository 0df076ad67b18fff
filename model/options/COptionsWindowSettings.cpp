#include "COptionsWindowSettings.h"

#include "COptionsStore.h"

SOptionsWindowState COptionsWindowSettings::OptionsWindow() const
{
    SOptionsWindowState state;
    state.hdrGammaDisplay = m_options.m_bHDRGammaView;
    // "SCA (Smart Colorspace Adaption) verwenden" decides for the conversions and the master's weights.
    state.smartColorspace = m_options.m_bLuminanceAuto;
    state.autoLuminance = m_options.m_bLuminanceAuto;
    // The file-format page, which the result writer reads at every save.
    state.fileFormats.jpgQuality = m_options.m_iJpgQuality;
    state.fileFormats.jpgOptimize = m_options.m_bJpgOptimize;
    state.fileFormats.jpgProgressive = m_options.m_bJpgProgressive;
    state.fileFormats.tifCompression = m_options.m_iTifCompression;
    state.fileFormats.pngCompression = m_options.m_iPngCompression;
    state.fileFormats.pngInterlace = m_options.m_bPngInterlace;
    return state;
}

void COptionsWindowSettings::SetLuminanceRGBBySliderValues() const { m_options.SetLuminanceRGBBySliderValues(); }
