#pragma once
// The sequence player's renderers, reached here by its windows without engine headers
// (MP_SequenceView.h says what they draw): the weight-shaded cross-fade of two neighbouring
// exposures and the film strip of the whole series. GUI thread only: one render at a time.

class CSequenceViewLink {
public:
    CSequenceViewLink() = delete;

    // Exposures A and B (16-bit RGB, with their automatic and manual weight maps) of sourceWidth x
    // sourceHeight into width x height pixels 0xFFRRGGBB: blend 0..1 towards B (without imageBlend
    // B from 0.5 on), weightBlend 0..1 how strongly the merge weights shade the picture. The
    // engine's status: 0 drawn, otherwise nothing drawn.
    static int Blend(int sourceWidth, int sourceHeight, const unsigned short* imageA, const unsigned short* autoWeightsA,
                     const short* manualWeightsA, const unsigned short* imageB, const unsigned short* autoWeightsB,
                     const short* manualWeightsB, float blend, float weightBlend, bool imageBlend, int width,
                     int height, unsigned int* output);
    // The film strip width x height of count exposures (sourceWidth x sourceHeight each). 0 drawn;
    // otherwise the output is untouched.
    static int Timeline(int sourceWidth, int sourceHeight, int width, int height, int count,
                        const unsigned short* const* exposures, bool imageBlend, unsigned int* output);
};
