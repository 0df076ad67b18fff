#pragma once
// CPickerValues: the state of one parameter picker without its widgets: the kind, the 256 values of the parameter
// row (128 points of x, y in 0..1), the defaults, the selected point, the constraint of a proposed point by kind
// and the hit test of the picker's box, the colour of a wheel position and back, the spin-box scales and the
// box height for a picture, and the box picture itself.
//
// Kinds: 0 position (point 0), 1 line (points 0, 1), 3 spline (points 0..5, y upwards), 4 colour (point 0 on the
// wheel, floats 2..4 red, green, blue as channel / 255), 5 geometry (points 0..127, no box).
#include <array>
#include <vector>

class CPickerValues {
public:
    enum EMode { eMODE_POSITION = 0, eMODE_LINE = 1, eMODE_SPLINE = 3, eMODE_COLOR = 4, eMODE_GEOMETRY = 5 };
    static constexpr int kValueCount = 256;
    static constexpr float kMinDistance = 0.05f;  // the closest two line ends or curve points come
    static constexpr int kBoxSize = 262;           // the box's width and its largest height

    explicit CPickerValues(EMode mode) : m_eMode(mode) {}
    EMode Mode() const { return m_eMode; }

    const float* Values() const { return m_afValues.data(); }
    const float* Defaults() const { return m_afDefaults.data(); }
    void GetPos(float* x, float* y, unsigned i) const;
    // Stores point i unchanged; a colour picker stores the wheel position and recomputes its colour.
    void SetPos(float x, float y, unsigned i);
    // ClampMinDist, then SetPos.
    void MovePoint(float x, float y, unsigned i);
    void SetDefaultValue(float x, float y, unsigned i);
    // Colour pickers only (other kinds ignore them): channels 0..255.
    void SetColor(int r, int g, int b);
    void SetDefaultColor(int r, int g, int b);
    void Color(int& r, int& g, int& b) const;
    // Position: point 0; line: points 0 and 1; colour: point 0 and the default colour; geometry: all 128 points.
    void ResetToDefaultValues();

    // The constraint of a proposed point i: colour onto the wheel's rim when outside, a line end back to its place
    // when within 0.05 of the other end, a curve point's x back when within 0.05 of a neighbour (the first x 0, the
    // last 1); positions and geometry are free.
    void ClampMinDist(float& x, float& y, unsigned i) const;
    // Selects the first point within 6 pixels of (x, y) on a box of the given size (strictly inside); -1 for none.
    int HitTest(float x, float y, int boxWidth, int boxHeight);
    int Selected() const { return m_iSelected; }
    void Select(int point) { m_iSelected = point; }

    static void PosToColor(float x, float y, int& r, int& g, int& b);
    static void ColorToPos(int r, int g, int b, float& x, float& y);
    // The spin box value of a coordinate for a maximum of max: trunc((max + 1) x f); and back: value / max.
    static int SpinValue(float f, int maximum);
    static float SpinFraction(int value, int maximum);
    // The box height for a picture: trunc(height / width x 262) limited to 196.5..262, truncated again.
    static int BoxHeight(int pictureWidth, int pictureHeight);

    // Curve presets: family 0 gradation, 1 effect; entries 1..11 (0 is "custom"). Writes the six points as
    // x0, y0 .. x5, y5 and returns true; false for an entry outside the table.
    static bool SplinePreset(unsigned family, unsigned entry, float points[12]);
    // Sets values and defaults to a preset (curves only); points 6 to 127 become 0.
    void SetSplinePreset(unsigned family, unsigned entry);

    // The box picture, width x height ARGB values row by row, over the given 16-bit RGB picture (null: a grey
    // fill); empty for geometry pickers and empty boxes.
    std::vector<unsigned> Render(int width, int height, const unsigned short* picture, int pictureWidth,
                                 int pictureHeight, unsigned positionType, unsigned colorMode, bool gradation) const;

private:
    EMode m_eMode;
    std::array<float, kValueCount> m_afValues{};
    std::array<float, kValueCount> m_afDefaults{};
    int m_iSelected = -1;
};
