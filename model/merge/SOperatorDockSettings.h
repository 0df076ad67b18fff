#pragma once
// The merge settings of the operator dock as one record: what fusion profiles and projects store and
// restore. Slider values are fractions of their range, (value - min) / (max - min).
#include <QString>
#include <array>
#include <vector>

// The six de-ghosting settings, shared by the dock and the load-options dialog.
struct SDeGhostSettings {
    bool on = true;                  // automatic de-ghosting
    bool local = false;              // local (tile-wise) bitmaps
    int method = 2;                  // local method 0..3
    float blend = 0.5f;              // blend slider 0..200
    float strength = 49.0f / 99.0f;  // strength slider 1..100
    bool panorama = false;
};

struct SOperatorDockSettings {
    int preset = 4;  // preset table row of the preset combo
    int op = 1;      // operator list row
    // Per operator row, the fraction of each of the 11 parameter slots (slots without a slider unused).
    std::vector<std::array<float, 11>> parameters;
    QString profileName;  // projects only: the profile combo's entry text
    float sigmoid = 0.5f;
    float depthSmooth = 0.5f;
    bool depthInverted = false;
    bool bwMode = true;
    int fusion = 1;  // 0 discrete, 1 integral fusion
    int metric = 0;  // integral fusion metric 0..6
    SDeGhostSettings deGhost;
};
