/*
 * Passes each question straight on to the static functions of CSePa_MaskDescription and keeps no
 * state, so type and index are handled by the catalogue.
 */
#include "CSePa_MaskTable.h"

int CSePa_MaskTable::Slots(EType type) { return CSePa_MaskDescription::sMaxSubTypes(type); }

int CSePa_MaskTable::Offered(EType type) { return CSePa_MaskDescription::sNumEnabled(type); }

bool CSePa_MaskTable::IsOffered(EType type, unsigned int index)
{
    return CSePa_MaskDescription::sIsEnabled(type, index);
}

const char* CSePa_MaskTable::NameKey(EType type, unsigned int index)
{
    return CSePa_MaskDescription::sNameKey(type, index);
}
