#pragma once
// Window sums of the radius window (MP_RadiusWindow.h) for a run of neighbouring pixels of one row at
// once: the bilateral members (local white balance, fringe correction, edge-preserving smoothing,
// focus, variance denoise, the bilateral mean of the contrast family, the local tone-mapping members)
// weigh each sample by the spatial weight times the luminance-difference weight 1 / (|Ln - L0| / 65535
// + floor); the spatial-only members (bloom, tilt-shift) by the spatial weight alone.
//
// Every pixel adds its samples in the order of MP_RadiusWindow::walk (rows, then columns), with the
// luminance-difference weight computed in single precision as MP_LuminanceWeights holds it, so its
// sums equal those of its own walk exactly (the file is built without fused multiply-adds). A sample
// outside the picture adds nothing; in panorama mode columns wrap modulo the width. A pixel whose
// window holds no sample gets W = 0.
#include "MP_OperatorTail.h"
#include "MP_RadiusWindow.h"

// What is summed besides W = sum(w):
//   Colour       S[0..2] = sum(w C) of the three channels (raw 16-bit values);
//   Distances    S[0] = sum(w D), D = |R - Rn| + |G - Gn| + |B - Bn| to the centre pixel;
//   ColourPower  S[0..2] as Colour and S[3] = sum(w power[|Ln - L0|]);
//   Luminance    S[0] = sum(w Ln) of the plane values;
//   SignedColour S[0..2] as Colour and S[3] = sum(w table[Ln - L0]), the weight taken from the signed
//                difference (k = Ln - L0 when Ln >= L0, else L0 - Ln - 1, as MP_SignedDifferenceTable
//                reads it) and table the centre of such a table (entries -65536 .. 65535).
//   Tone         S[0] = sum(w Ln) and S[1] = sum(w |Ln - L0|), the local tone-mapping statistics;
//   ToneGradient as Tone and S[2] = sum(w (L0 - Ln));
//   ToneRoot     as Tone and S[2] = sum(w root[|Ln - L0|]), the product negated where Ln > L0;
//   ToneColour   as Tone and S[2..4] = sum(w C) of the three channels.
// The tone terms always weigh the difference (floor > 0): by the weights table when given.
enum class MP_LaneTerms {
    Colour,
    Distances,
    ColourPower,
    Luminance,
    SignedColour,
    Tone,
    ToneGradient,
    ToneRoot,
    ToneColour
};

struct MP_LaneQuery {
    const MP_RadiusWindow* window = nullptr;
    const unsigned short* plane = nullptr;   // luminance plane (width x height); null: Colour without floor only
    const unsigned short* source = nullptr;  // the picture, stride 16-bit values a pixel
    int stride = 3;
    MP_LaneTerms terms = MP_LaneTerms::Colour;
    // The luminance-difference weight 1 / (d + floor); 0: the spatial weight alone (Colour and Luminance
    // only: Distances and ColourPower always weigh the difference).
    float floor = 0.0f;
    // With floor > 0 (Colour and Luminance): the luminance-difference weights to take instead of
    // 1 / (d + floor), 65,536 entries indexed by |Ln - L0| (a table such as MP_LuminanceWeights holds).
    const float* weights = nullptr;
    const float* power = nullptr;  // ColourPower: 65,536 entries indexed by |Ln - L0|; ToneRoot: root
    const float* table = nullptr;  // SignedColour: the centre of a signed-difference table
    // The centre values L0 of the run (index x - x0, 0..65535) where they are not the plane's.
    const int* centres = nullptr;
};

// The sums of the pixels x0 .. x0 + n - 1 of row y (n at most MP_OPERATOR_SPAN), index x - x0.
struct MP_LaneSums {
    float W[MP_OPERATOR_SPAN];
    float S[5][MP_OPERATOR_SPAN];
};

// Fills z for the pixels x0 .. x0 + n - 1 of row y. Reads only what the query names; thread-safe.
void MP_windowLaneSums(const MP_LaneQuery& query, int x0, int n, int y, MP_LaneSums& z);
