#pragma once
// CRawModuleSliderDescContainer: the 72 sliders of the RAW adjust dialog in the order the panel
// places them (not id order: "Trapez L-R" comes before "Trapez O-U", "Strecken L-R" before
// "Strecken O-U"). Labels, end words and tooltips are translated in the context
// "CRawModuleSliderDescContainer" when the table is built; units and stop lists are not.
// The rows are CRawModuleSliderRows.inc, typed in once by scripts/make_raw_slider_table.py.
#include "CRawModuleDescContainer.h"
#include "SRawModuleSliderDesc.h"

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc> {
public:
    CRawModuleSliderDescContainer();
};
