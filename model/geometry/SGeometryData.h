#pragma once
// One shape area of an operator's geometry row: mode (0 unused, 1 positive: the area adds the
// effect, 2 negative: it removes it) and seven values, each a float held in 0..1 on every
// assignment. A row of 256 floats holds 32 areas of eight floats each: mode (as 1.0, 2.0 or 0.0),
// half width and half height relative to the picture, sharpness (0 soft .. 1 sharp), exponent
// (0 diamond, 0.5 ellipse, 1 rectangle), intensity, centre x and centre y relative to the picture.
#include <cmath>

struct SGeometryData {
    // A value kept in 0..1. A value that is not finite (NaN, infinity, as a damaged preset or
    // project file may hold) becomes 0 rather than reaching the pixel arithmetic.
    class CValue {
    public:
        CValue(float v = 0.0f) { *this = v; }
        CValue& operator=(float v)
        {
            m_f = std::isfinite(v) ? (v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v)) : 0.0f;
            return *this;
        }
        operator float() const { return m_f; }

    private:
        float m_f = 0.0f;
    };

    static constexpr int kFloats = 8;

    int m_iMode = 0;
    CValue m_fRadiusX, m_fRadiusY, m_fSharpness, m_fExponent, m_fIntensity, m_fCenterX, m_fCenterY;

    void Reset() { *this = SGeometryData(); }
    // The mode read from a row: the rounded value, 1 or 2, anything else (NaN included) 0.
    static int ModeFromFloat(float v)
    {
        if (!std::isfinite(v)) return 0;
        const float r = std::round(v);
        return r == 1.0f ? 1 : (r == 2.0f ? 2 : 0);
    }
    void FromFloats(const float* v)
    {
        m_iMode = ModeFromFloat(v[0]);
        m_fRadiusX = v[1];
        m_fRadiusY = v[2];
        m_fSharpness = v[3];
        m_fExponent = v[4];
        m_fIntensity = v[5];
        m_fCenterX = v[6];
        m_fCenterY = v[7];
    }
    void ToFloats(float* v) const
    {
        v[0] = static_cast<float>(m_iMode);
        v[1] = m_fRadiusX;
        v[2] = m_fRadiusY;
        v[3] = m_fSharpness;
        v[4] = m_fExponent;
        v[5] = m_fIntensity;
        v[6] = m_fCenterX;
        v[7] = m_fCenterY;
    }
};
