#pragma once
// CGeometryPresets: the geometry parameter of an operator as 32 shape-area sets of 8 floats (set a = floats 8a
// to 8a+7: direction 0 unused / 1 adds / 2 removes, radius x, radius y, softness, shape exponent, strength,
// centre x, centre y), and the 56 gradient presets of the gradient window, each applied as set 0 after all sets
// were cleared (preset i is the window's button "Gradient%02d" of i + 1).
#include <array>

class CGeometryPresets {
public:
    static constexpr int kSets = 32;
    static constexpr int kSetValues = 8;
    static constexpr int kPresets = 56;
    using SSet = std::array<float, kSetValues>;

    // The eight values of preset i; false (set untouched) for an index outside 0..55.
    static bool Preset(int i, SSet& set);
    // The number of sets whose direction is not 0 in a 256-float geometry row.
    static int SetsInUse(const float* values);
    // Set a of a geometry row into set, and back; an index of 32 or more reads and changes nothing.
    static bool GetSet(const float* values, unsigned a, SSet& set);
    static bool PutSet(float* values, unsigned a, const SSet& set);
};
