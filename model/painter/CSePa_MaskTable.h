#pragma once
// The mask catalogue as the selective painter's windows read it: per kind of mask its slot count, how
// many and which of its slots the user is offered, and their name keys. The catalogue itself, and the
// mask address CSePa_MaskDescription the windows hand around, are the engine's (MP_SPMaskCatalogue.h);
// the windows reach them here. GUI thread only: the catalogue fills its lists on first use.
#include "MP_SPMaskCatalogue.h"

class CSePa_MaskTable {
public:
    using EType = CSePa_MaskDescription::EType;
    CSePa_MaskTable() = delete;

    // Slots of a kind: Standard 12, Composite 4, Texture 16, any other value 0.
    static int Slots(EType type);
    // Slots of a kind the user is offered: Standard 10, Composite 4, Texture 0.
    static int Offered(EType type);
    // True when the slot at index of a kind 0..2 is offered.
    static bool IsOffered(EType type, unsigned int index);
    // The name key of a slot ("mask_standard_sharpen", "mask_composite_2", "mask_texture_5"), empty
    // for an index beyond the kind's slots.
    static const char* NameKey(EType type, unsigned int index);
};
