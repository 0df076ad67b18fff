#pragma once
// What the colour-space panel of the post-processing dock sets in the options window: its two hidden check boxes
// "SCA (Smart Colorspace Adaption) verwenden" and "Supersampling (erhöhte Berechnungszeit)", without their click
// handlers; with the first on the window takes the luminance preset "Linear" and locks the manual luminance
// controls. The options window implements it; tests install a recording fake. GUI thread only.
class ILuminanceAutoMode {
public:
    virtual ~ILuminanceAutoMode() = default;
    virtual void SetLuminanceAutoMode(bool useSca, bool supersampling) = 0;
};
