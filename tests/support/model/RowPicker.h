#pragma once
// A geometry picker over one 256-float geometry row, as the shape-area editor sees it: areas are
// read and stored unclamped, and resets and value updates are counted.
#include <array>

#include "IGeometryPicker.h"

class RowPicker : public IGeometryPicker {
public:
    void GetGeometry(float* out, unsigned index) const override
    {
        for (unsigned i = 0; i < 8; ++i) out[i] = row[index * 8 + i];
    }
    void SetGeometry(unsigned index, const float* values) override
    {
        if (index >= 32) return;
        for (unsigned i = 0; i < 8; ++i) row[index * 8 + i] = values[i];
    }
    void ResetToDefaultValues(bool) override
    {
        row.fill(0.0f);
        ++resets;
    }
    void ForceValueUpdate() override { ++updates; }
    // Sets the eight floats of one area.
    void Area(unsigned slot, const std::array<float, 8>& v)
    {
        for (unsigned i = 0; i < 8; ++i) row[slot * 8 + i] = v[i];
    }

    std::array<float, 256> row{};
    int resets = 0;
    int updates = 0;
};
