/*
 * Forwards the sequence player's cross-fade and film strip to the engine and returns its status
 * unchanged. Nothing is checked or kept here, so the picture and weight buffers need to stay valid
 * only as the engine functions require.
 */
#include "CSequenceViewLink.h"

#include "MP_SequenceView.h"

namespace {
constexpr int kPlayerMode = 1;  // the player's display mode of the blend renderer
}

int CSequenceViewLink::Blend(int sourceWidth, int sourceHeight, const unsigned short* imageA,
                             const unsigned short* autoWeightsA, const short* manualWeightsA,
                             const unsigned short* imageB, const unsigned short* autoWeightsB,
                             const short* manualWeightsB, float blend, float weightBlend, bool imageBlend, int width,
                             int height, unsigned int* output)
{
    // The engine takes both blend values between picture B and its weight maps, unlike this
    // method's own order; blend and weightBlend are both float, so swapping them would go
    // unnoticed.
    return MP_UI_previewSequenceBlend(sourceWidth, sourceHeight, imageA, autoWeightsA, manualWeightsA, imageB, blend,
                                      weightBlend, autoWeightsB, manualWeightsB, width, height, output, kPlayerMode,
                                      imageBlend ? 1 : 0);
}

int CSequenceViewLink::Timeline(int sourceWidth, int sourceHeight, int width, int height, int count,
                                const unsigned short* const* exposures, bool imageBlend, unsigned int* output)
{
    // Here output comes before imageBlend, the reverse of this method's parameters.
    return MP_UI_previewSequenceTimeline(sourceWidth, sourceHeight, width, height, count, exposures, output,
                                         imageBlend);
}
