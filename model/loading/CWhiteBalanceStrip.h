#pragma once
// CWhiteBalanceStrip: the colour strip of the load-options dialog's white balance, 1000 K at its left end to
// 16500 K at its right end, and the light colours of its list rows. Position p on the strip and kelvin K
// relate as p = (K - 1000) / 15500; a position left of the strip (the automatic choice, K < 1000) has no marker.
#include <vector>

class CWhiteBalanceStrip {
public:
    CWhiteBalanceStrip() = delete;

    static constexpr int kWidth = 100;
    static constexpr int kHeight = 30;

    // The strip as kWidth x kHeight opaque 0xAARRGGBB pixels, rows top down, with its marker at kelvin (column
    // int(kWidth x p), at most the last). marked receives the kelvin of the marker's position, 1000 + 15500 p.
    static std::vector<unsigned int> Paint(float kelvin, float* marked);
    // Kelvin at x pixels from the left of a strip shown width pixels wide, not clamped.
    static float KelvinAt(float x, float width);
    // The colour of a light of kelvin as 0xRRGGBB, each channel x 255 truncated.
    static unsigned int LightColor(float kelvin);
};
