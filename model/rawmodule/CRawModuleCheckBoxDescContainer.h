#pragma once
// CRawModuleCheckBoxDescContainer: the two switches of the RAW adjust dialog, the automatic fit of
// the distortion (group 7, on by default) and the 360-degree panorama mode (group 9, off). Labels
// and tooltips are translated in the context "CRawModuleCheckBoxDescContainer".
#include "CRawModuleDescContainer.h"
#include "SRawModuleCheckBoxDesc.h"

class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc> {
public:
    CRawModuleCheckBoxDescContainer();
};
