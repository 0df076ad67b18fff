#pragma once
// CAspectRatio: the aspect preset chosen in the crop window, one of 72 presets, each a width and a
// height value, and the table that names them (translation key, suffix, separators before groups).
// Stored values are clamped to fASPECT_VALUE_MIN..fASPECT_VALUE_MAX.
#include <QMetaType>
#include <QVector>

class CAspectRatio {
public:
    enum ERatios : int {
        eFREE = 0,           // free crop
        eFREE_AB_FIXED = 1,  // the picture's own proportions (SetFixedAB)
        eFREE_AB = 2,        // the ratio the user types
        eCOUNT = 72
    };
    static constexpr float fASPECT_VALUE_MIN = 1.0f;
    static constexpr float fASPECT_VALUE_MAX = 999.99f;

    // One row of the preset table. key: translation key (context "CCropWindow"); suffix: appended
    // after a space, untranslated; upright: " (hoch)" (translated) follows; width and height: the
    // values Set stores (-1 for the free preset; preset 1 takes the fixed values instead).
    struct SPreset {
        const char* key;
        const char* suffix;
        bool upright;
        float width;
        float height;
    };
    static const SPreset& Preset(int kind);
    // Whether the preset list has a separator before this preset (3, 19, 26, 32, 38, 46, 48, 56).
    static bool SeparatorBefore(int kind);
    // The list the crop window shows: preset kinds in order, -1 for a separator. A picture too small
    // for cropping gets preset 0 alone.
    static QVector<int> ListEntries(bool croppingEnabled);

    CAspectRatio() { Reset(); }
    void Reset() { Set(eFREE); }
    // Both values to -1, then, for a kind of the table, its values and the kind; a kind outside the
    // table leaves the kind as it was.
    void Set(ERatios kind);
    void Set(float width, float height, ERatios kind);
    // Index 0 (width) or 1 (height), clamped to 1.0..999.99 (NaN stores the minimum); other indices
    // change nothing.
    void SetValue(int index, float value);
    float GetValue(int index) const;
    ERatios Kind() const { return m_eKind; }
    // -1 for the free preset or an unset value; else width / height.
    float Ratio() const;
    // The values can be typed (presets 2 and above).
    bool InputAvailable() const { return m_eKind > eFREE_AB_FIXED; }
    void SetFixedAB(float width, float height);

private:
    ERatios m_eKind = eFREE;
    float m_fFixedA = 1.0f;
    float m_fFixedB = 1.0f;
    float m_afValues[2] = {-1.0f, -1.0f};
};

Q_DECLARE_METATYPE(CAspectRatio::ERatios)
