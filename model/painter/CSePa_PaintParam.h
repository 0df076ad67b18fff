#pragma once
// The selective painter's brush settings as the paint controls hold them: the brush size between
// the smallest and the largest size, opacity, edge detection, softness and pick tolerance as
// relative values within their ranges, and the two switches (ray-cast brush, pick by luminance).
// GetParam turns them into the values the painter hands to the engine.

class CSePa_PaintParam {
public:
    // What the painter reads: pick mode 1 colour, 2 luminance; brush type 1 ray cast, 2 region
    // growing; brush size in pixels and relative to 1024; the four settings within their ranges.
    struct SParam {
        int iPickMode = 0;
        int iBrushType = 0;
        int iBrushSize = 0;
        float fBrushSizeRel = 0.0f;
        float fOpacity = 0.0f;
        float fEdgeDetect = 0.0f;
        float fSoftness = 0.0f;
        float fTolerance = 0.0f;
    };

    CSePa_PaintParam() { Reset(); }

    void Reset();
    // The largest size: clamp(round(value * 1024), 2, 1024); prints the two sizes.
    void Init(float value);
    // Init with the largest size for a picture of width x height: the whole range from 24,000,000
    // pixels up, below that the range scaled by the square root of the pixel count over 24,000,000;
    // Init(0.5) for an empty picture.
    void InitForPicture(int width, int height);
    void SetBrushSizeRel(float v);
    void SetOpacityRel(float v);
    void SetEdgeDetectRel(float v);
    void SetSoftnessRel(float v);
    void SetToleranceRel(float v);
    void EnableRayCast(bool on) { m_bRayCast = on; }
    void EnablePickLuminance(bool on) { m_bPickLuminance = on; }

    float GetBrushSizeRel() const { return m_fBrushSizeRel; }
    float GetOpacityRel() const { return m_fOpacityRel; }
    float GetEdgeDetectRel() const { return m_fEdgeDetectRel; }
    float GetSoftnessRel() const { return m_fSoftnessRel; }
    float GetToleranceRel() const { return m_fToleranceRel; }
    bool IsRayCast() const { return m_bRayCast; }
    bool IsPickLuminance() const { return m_bPickLuminance; }

    int GetMinBrushSize() const { return m_iMinBrushSize; }
    int GetMaxBrushSize() const { return m_iMaxBrushSize; }
    // Between the two sizes by the relative size, rounded half away from zero.
    int GetBrushSize() const;
    SParam GetParam() const;

private:
    struct Range {
        float min = 0.0f, max = 1.0f;
        float at(float rel) const;
    };

    int m_iMinBrushSize = 2;
    int m_iMaxBrushSize = 2;
    Range m_Opacity, m_EdgeDetect, m_Softness, m_Tolerance;
    bool m_bRayCast = false;
    bool m_bPickLuminance = false;
    float m_fBrushSizeRel = 0.495f;
    float m_fOpacityRel = 0.5f;
    float m_fEdgeDetectRel = 0.5f;
    float m_fSoftnessRel = 0.5f;
    float m_fToleranceRel = 0.5f;
};
