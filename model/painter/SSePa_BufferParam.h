#pragma once
// The record of one stored mask or layer image buffer: whether it holds user content (and so is
// written with the project).
#include "SSePa_ParamBase.h"

struct SSePa_BufferParam : SSePa_ParamBase {
    SSePa_BufferParam(EType kind, unsigned int index) : SSePa_ParamBase(kind, index) { Reset(); }

    void Reset() { bOccupied = false; }
    // "bOccupied" in the record's own group; a record without a group writes and reads nothing. Load
    // resets first, so a missing group or key reads as not occupied.
    void Save(QSettings& settings) const;
    void Load(QSettings& settings);

    bool bOccupied = false;
};
