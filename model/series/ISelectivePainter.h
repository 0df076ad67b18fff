#pragma once
// What the document model reads of the selective painter: its effect record, whose mask resolution
// and pointers to the masks and composite layer images a geometric RAW adjustment resamples in
// place. The painter implements ISelectivePainter; until one is installed there are no masks. Read
// and used on the GUI thread only.
#include "MP_SPEffectData.h"

class ISelectivePainter {
public:
    virtual ~ISelectivePainter() = default;
    // A copy of the painter's record (its pointers address the painter's own buffers).
    virtual SSePa_Data GetData() const { return {}; }
    // Applies every mask of the record to image (16-bit RGB, width x height) in place over the whole
    // picture, with original (the merged picture of the same size) as what the original blend and
    // original colour bring back; the masks are scaled to the picture nearest-neighbour. False,
    // nothing written, without masks, a picture or the original, or when the engine reports a failure.
    bool ApplyTo(unsigned short* image, int width, int height, unsigned short* original) const;

    // The installed painter, or one without masks when none is installed.
    static const ISelectivePainter& Get();
    // Installs the painter (null restores the default); returns the previous one.
    static ISelectivePainter* Set(ISelectivePainter* painter);
};
