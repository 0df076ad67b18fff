/*
 * Keeps a picker's points as x, y pairs in one flat array, point i at 2 * i and 2 * i + 1, and
 * limits proposed positions to what the picker's kind allows. HitTest records the selected point;
 * MovePoint checks a proposal against the stored points before SetPos writes it. A colour picker
 * shares the array: its first pair is the wheel position and the next three floats are the colour,
 * which the setters write together. Render hands the same array to the drawing call.
 */
#include "CPickerValues.h"

#include <algorithm>
#include <cmath>

#include "MP_Display.h"
#include "MP_PositionBox.h"

namespace {

constexpr unsigned kPoints = CPickerValues::kValueCount / 2;
constexpr float kHitPixels = 6.0f;

// [family][entry - 1]: y of the six points; x is 0, 0.2, 0.4, 0.6, 0.8, 1 except where kPresetX says otherwise.
constexpr float kPresetY[2][11][6] = {
    {{0, 0.2f, 0.4f, 0.6f, 0.8f, 1},
     {0, 0.27f, 0.52f, 0.74f, 0.9f, 1},
     {0, 0.08f, 0.2f, 0.39f, 0.7f, 1},
     {0, 0.26f, 0.45f, 0.55f, 0.75f, 1},
     {0, 0.1f, 0.35f, 0.65f, 0.9f, 1},
     {0, 0.4f, 0.49f, 0.51f, 0.6f, 1},
     {0.2f, 0, 0.3f, 0.7f, 1, 0.8f},
     {0, 0.2f, 0.4f, 0.65f, 0.88f, 1},
     {0, 0.12f, 0.35f, 0.6f, 0.8f, 1},
     {0, 0.16f, 0.33f, 0.67f, 0.84f, 1},
     {1, 0.8f, 0.6f, 0.4f, 0.2f, 0}},
    {{1, 1, 1, 1, 1, 1},
     {0, 0.02f, 0.04f, 0.2f, 0.8f, 1},
     {0, 0.15f, 0.85f, 0.85f, 0.15f, 0},
     {1, 0.8f, 0.2f, 0.04f, 0.02f, 0},
     {1, 0.8f, 0.3f, 0.3f, 0.8f, 1},
     {0, 0.1f, 0.35f, 0.65f, 0.9f, 1},
     {1, 0.9f, 0.65f, 0.35f, 0.1f, 0},
     {1, 1, 1, 1, 0.8f, 0},
     {0, 0.8f, 1, 1, 1, 1},
     {0, 0.8f, 1, 1, 0.8f, 0},
     {0.5f, 0.9f, 1, 1, 0.9f, 0.5f}}};
constexpr float kEvenX[6] = {0, 0.2f, 0.4f, 0.6f, 0.8f, 1};
constexpr float kArtworkX[6] = {0, 0.2f, 0.27f, 0.73f, 0.8f, 1};   // gradation entry 10
constexpr float kExtremesX[6] = {0, 0.15f, 0.3f, 0.7f, 0.85f, 1};  // effect entry 5

}  // namespace

void CPickerValues::GetPos(float* x, float* y, unsigned i) const
{
    if (i >= kPoints) return;
    if (x) *x = m_afValues[2 * i];
    if (y) *y = m_afValues[2 * i + 1];
}

void CPickerValues::SetPos(float x, float y, unsigned i)
{
    // Tested before the index, which a colour picker ignores: its one point is slot 0, and writing
    // i = 1 as a pair would overwrite the red and green floats.
    if (m_eMode == eMODE_COLOR) {
        m_afValues[0] = x;
        m_afValues[1] = y;
        int r = 0, g = 0, b = 0;
        PosToColor(x, y, r, g, b);
        m_afValues[2] = static_cast<float>(r) / 255.0f;
        m_afValues[3] = static_cast<float>(g) / 255.0f;
        m_afValues[4] = static_cast<float>(b) / 255.0f;
        return;
    }
    if (i >= kPoints) return;
    m_afValues[2 * i] = x;
    m_afValues[2 * i + 1] = y;
}

void CPickerValues::MovePoint(float x, float y, unsigned i)
{
    ClampMinDist(x, y, i);
    SetPos(x, y, i);
}

void CPickerValues::SetDefaultValue(float x, float y, unsigned i)
{
    if (i >= kPoints) return;
    m_afDefaults[2 * i] = x;
    m_afDefaults[2 * i + 1] = y;
}

void CPickerValues::SetColor(int r, int g, int b)
{
    if (m_eMode != eMODE_COLOR) return;
    // The colour floats come from the given channels, not from the wheel position found for them,
    // so a colour between the wheel's positions is still kept.
    ColorToPos(r, g, b, m_afValues[0], m_afValues[1]);
    m_afValues[2] = static_cast<float>(r) / 255.0f;
    m_afValues[3] = static_cast<float>(g) / 255.0f;
    m_afValues[4] = static_cast<float>(b) / 255.0f;
}

void CPickerValues::SetDefaultColor(int r, int g, int b)
{
    if (m_eMode != eMODE_COLOR) return;
    ColorToPos(r, g, b, m_afDefaults[0], m_afDefaults[1]);
    m_afDefaults[2] = static_cast<float>(r) / 255.0f;
    m_afDefaults[3] = static_cast<float>(g) / 255.0f;
    m_afDefaults[4] = static_cast<float>(b) / 255.0f;
}

void CPickerValues::Color(int& r, int& g, int& b) const
{
    // Rounds because channel / 255 * 255 can land just below the whole number, and truncation
    // would then lose 1.
    r = static_cast<int>(std::lround(m_afValues[2] * 255.0f));
    g = static_cast<int>(std::lround(m_afValues[3] * 255.0f));
    b = static_cast<int>(std::lround(m_afValues[4] * 255.0f));
}

void CPickerValues::ResetToDefaultValues()
{
    switch (m_eMode) {
    case eMODE_POSITION:
        SetPos(m_afDefaults[0], m_afDefaults[1], 0);
        break;
    case eMODE_COLOR:
        // The default colour itself, not the wheel's colour at its nearest position: most colours lie between
        // the wheel's positions, and an operator's default must reach its parameter row unchanged.
        std::copy(m_afDefaults.begin(), m_afDefaults.begin() + 5, m_afValues.begin());
        break;
    case eMODE_LINE:
        // Uses SetPos rather than MovePoint: the first default end would otherwise be tested
        // against the second end's old place and could be refused.
        for (unsigned i = 0; i < 2; ++i) SetPos(m_afDefaults[2 * i], m_afDefaults[2 * i + 1], i);
        break;
    case eMODE_GEOMETRY:
        for (unsigned i = 0; i < kPoints; ++i) SetPos(m_afDefaults[2 * i], m_afDefaults[2 * i + 1], i);
        break;
    case eMODE_SPLINE:
        break;  // curves take their presets, never a reset
    }
}

void CPickerValues::ClampMinDist(float& x, float& y, unsigned i) const
{
    switch (m_eMode) {
    case eMODE_COLOR: {
        const float dx = x - 0.5f, dy = y - 0.5f;
        const float d = std::sqrt(dx * dx + dy * dy);
        // The centre has d = 0 but never reaches the division. A proposal of (1.5, 0.5) has dx = 1
        // and d = 1 and lands on the rim at (1, 0.5).
        if (d > 0.5f) {
            x = 0.5f + 0.5f * dx / d;
            y = 0.5f + 0.5f * dy / d;
        }
        break;
    }
    case eMODE_LINE: {
        if (i > 1) break;
        const unsigned other = i == 0 ? 1 : 0;
        const float dx = x - m_afValues[2 * other], dy = y - m_afValues[2 * other + 1];
        if (std::sqrt(dx * dx + dy * dy) <= kMinDistance) {
            x = m_afValues[2 * i];
            y = m_afValues[2 * i + 1];
        }
        break;
    }
    case eMODE_SPLINE: {
        if (i > 5) break;
        // Only x is held back; y stays as proposed. With neighbours at 0.2 and 0.6 and the point
        // stored at 0.4, a proposal of 0.22 is below 0.25 and returns to 0.4, not to 0.25.
        if (i > 0 && x < m_afValues[2 * (i - 1)] + kMinDistance) x = m_afValues[2 * i];
        if (i <= 4 && x > m_afValues[2 * (i + 1)] - kMinDistance) x = m_afValues[2 * i];
        // Comes after the neighbour tests so that the curve spans the full width whatever they
        // left in x.
        if (i == 0) x = 0.0f;
        if (i == 5) x = 1.0f;
        break;
    }
    case eMODE_POSITION:
    case eMODE_GEOMETRY:
        break;
    }
}

int CPickerValues::HitTest(float x, float y, int boxWidth, int boxHeight)
{
    // Cleared first, so a miss or an empty box also drops the earlier selection.
    m_iSelected = -1;
    const int candidates = m_eMode == eMODE_LINE ? 2 : m_eMode == eMODE_SPLINE ? 6
                           : m_eMode == eMODE_GEOMETRY                       ? 0
                                                                             : 1;
    if (boxWidth <= 0 || boxHeight <= 0) return m_iSelected;
    // The 6 pixels become a fraction per axis, since the box's height can differ from its width: 6
    // / 262 is about 0.023 across, 6 / 196 about 0.031 down.
    const float hx = kHitPixels / static_cast<float>(boxWidth), hy = kHitPixels / static_cast<float>(boxHeight);
    for (int i = 0; i < candidates; ++i) {
        const float px = m_afValues[2 * i];
        // Curve values grow upwards while box coordinates grow downwards, so a stored y of 0.8 is
        // hit at 0.2.
        const float py = m_eMode == eMODE_SPLINE ? 1.0f - m_afValues[2 * i + 1] : m_afValues[2 * i + 1];
        if (px - hx < x && x < px + hx && py - hy < y && y < py + hy) {
            m_iSelected = i;
            break;
        }
    }
    return m_iSelected;
}

void CPickerValues::PosToColor(float x, float y, int& r, int& g, int& b)
{
    float fr = 0, fg = 0, fb = 0;
    MP_UI_PostoRGB(&fr, &fg, &fb, x, y);
    // Truncates where Color rounds: a channel of 0.5 is 127.5 and gives 127.
    r = static_cast<int>(fr * 255.0f);
    g = static_cast<int>(fg * 255.0f);
    b = static_cast<int>(fb * 255.0f);
}

void CPickerValues::ColorToPos(int r, int g, int b, float& x, float& y)
{
    MP_UI_RGBtoPos(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, &x,
                   &y);
}

int CPickerValues::SpinValue(float f, int maximum)
{
    // The extra 1 makes up for truncation on the way back from SpinFraction: 50 of 99 is about
    // 0.505, times 100 is 50.5, and the result is 50 again.
    return static_cast<int>(static_cast<float>(maximum + 1) * f);
}

float CPickerValues::SpinFraction(int value, int maximum)
{
    // A maximum of 0 (no picture yet) would divide by zero: the point then stays at the left or top.
    return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
}

int CPickerValues::BoxHeight(int pictureWidth, int pictureHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0) return kBoxSize;
    // A 3000 x 2000 picture gives 174, is lifted to 196.5 and returns 196; a square or upright one
    // returns 262.
    const float h = static_cast<float>(static_cast<int>(static_cast<float>(pictureHeight) /
                                                        static_cast<float>(pictureWidth) * kBoxSize));
    return static_cast<int>(std::clamp(h, 196.5f, static_cast<float>(kBoxSize)));
}

bool CPickerValues::SplinePreset(unsigned family, unsigned entry, float points[12])
{
    if (family > 1 || entry < 1 || entry > 11) return false;
    const float* xs = family == 0 && entry == 10 ? kArtworkX : family == 1 && entry == 5 ? kExtremesX : kEvenX;
    for (int i = 0; i < 6; ++i) {
        points[2 * i] = xs[i];
        points[2 * i + 1] = kPresetY[family][entry - 1][i];
    }
    return true;
}

void CPickerValues::SetSplinePreset(unsigned family, unsigned entry)
{
    float points[12];
    // SplinePreset fills points as part of this test, so a wrong kind or unknown entry leaves
    // values and defaults alone.
    if (m_eMode != eMODE_SPLINE || !SplinePreset(family, entry, points)) return;
    m_afValues.fill(0.0f);
    m_afDefaults.fill(0.0f);
    std::copy(points, points + 12, m_afValues.begin());
    std::copy(points, points + 12, m_afDefaults.begin());
}

std::vector<unsigned> CPickerValues::Render(int width, int height, const unsigned short* picture, int pictureWidth,
                                            int pictureHeight, unsigned positionType, unsigned colorMode,
                                            bool gradation) const
{
    if (width <= 0 || height <= 0 || m_eMode == eMODE_GEOMETRY) return {};
    std::vector<unsigned> box(static_cast<size_t>(width) * height);
    // The document's picture under positions, lines and curves; the plain background otherwise.
    int flags = 0;
    switch (m_eMode) {
    case eMODE_POSITION: flags = MP_BOX_POSITION_MODE; break;
    case eMODE_LINE: flags = MP_BOX_LINE_MODE; break;
    case eMODE_SPLINE: flags = MP_BOX_CURVE_MODE; break;
    case eMODE_COLOR: flags = MP_BOX_COLOR_MODE; break;
    default: break;
    }
    // A colour picker gets the plain background even when a picture is passed, and so does a
    // picture with an empty size.
    const bool image = picture && pictureWidth > 0 && pictureHeight > 0 && m_eMode != eMODE_COLOR;
    flags |= image ? MP_BOX_DRAW_IMAGE : MP_BOX_FILL_BACKGROUND;
    constexpr unsigned short kBackground = 0x2E00;
    // A nonzero status discards the box, so callers get either a finished picture or an empty
    // vector.
    if (MP_UI_positionBox(pictureWidth, pictureHeight, image ? picture : nullptr, width, height, box.data(),
                          m_afValues.data(), kBackground, kBackground, kBackground, flags,
                          static_cast<int>(positionType), static_cast<int>(colorMode), gradation ? 1 : 0) != 0)
        return {};
    return box;
}
