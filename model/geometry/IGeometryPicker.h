#pragma once
// What the shape-area editor needs of the position picker that holds an operator's geometry row:
// the eight floats of one area, storing them back, the picker's defaults and the notice that the
// operator must take the new values.
class IGeometryPicker {
public:
    virtual ~IGeometryPicker() = default;
    // The eight floats of area index (mode, half width, half height, sharpness, exponent,
    // intensity, centre x, centre y), as stored: nothing is clamped.
    virtual void GetGeometry(float* out, unsigned index) const = 0;
    // Stores them for index < 32, unclamped.
    virtual void SetGeometry(unsigned index, const float* values) = 0;
    // Back to the picker's defaults (in geometry mode: every area unused); redraw as asked.
    virtual void ResetToDefaultValues(bool redraw) = 0;
    // The operator takes the values and the post-processing is recalculated.
    virtual void ForceValueUpdate() = 0;
};
