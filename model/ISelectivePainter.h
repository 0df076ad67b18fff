#pragma once
// What the document model reads of the selective painter: the mask resolution and the pointers to
// its masks and composite layer images, which a geometric RAW adjustment resamples in place. The
// painter implements ISelectivePainter; until one is installed there are no masks. Read and used
// on the GUI thread only.

// The painter's buffers. Every mask holds one 16-bit value per pixel at the mask resolution, every
// composite image 16-bit RGB at that resolution; any pointer may be null.
struct SSePa_Data {
    static constexpr int kStandardMasks = 12;
    static constexpr int kCompositeMasks = 4;
    int iMaskWidth = 0;
    int iMaskHeight = 0;
    unsigned short* apusMask[kStandardMasks] = {};
    unsigned short* apusCompositeMask[kCompositeMasks] = {};
    unsigned short* apusCompositeImage[kCompositeMasks] = {};
};

class ISelectivePainter {
public:
    virtual ~ISelectivePainter() = default;
    // A copy of the painter's record (its pointers address the painter's own buffers).
    virtual SSePa_Data GetData() const { return {}; }

    // The installed painter, or one without masks when none is installed.
    static const ISelectivePainter& Get();
    // Installs the painter (null restores the default); returns the previous one.
    static ISelectivePainter* Set(ISelectivePainter* painter);
};
