#pragma once
// SPlayParam: how the sequence player plays the exposures of a series: the play mode, the speed
// with its range and default for the series' exposure count, the direction and position, and the
// two display settings (cross-fade on or off, weight blend). A plain value, copied by value.
#include <QString>

struct SPlayParam {
    enum EPlayMode : int { ePM_PINGPONG = 0, ePM_FORWARD = 1, ePM_BACKWARD = 2, ePM_NONE = 3 };

    static constexpr float fREFRESH_INTERVAL = 10.0f;  // ms between two timer ticks
    static constexpr float fIMAGE_INTERVAL = 50.0f;    // least ms between two renderings of the image
    static constexpr float fDEFAULT_WEIGHT_BLEND_REL = 0.75f;
    static constexpr float fSPEED_MIN = 0.2f;  // lowest speed minimum; a speed below it counts as unset
    static constexpr float fSPEED_MAX = 500.0f;
    static constexpr EPlayMode eDEFAULT_MODE = ePM_PINGPONG;
    static constexpr bool bDEFAULT_IMAGE_BLEND = true;

    SPlayParam() { Reset(); }

    // Ping-pong, image blend on, speed 0, direction +1, position 0, weight blend 0.75, speed range
    // 0.2 .. 500 with default 0.
    void Reset();
    // Image blend, speed and weight blend to their defaults, ping-pong; the position stays.
    void SetDefault();
    // Forward +1, backward -1, ping-pong keeps the sense of travel (+1 for a direction of 0), else 0.
    void SetPlayMode(EPlayMode mode);
    // Ping-pong, image blend on, speed within 1 % of the range of its default, weight blend within
    // 0.01 of 0.75; position and direction do not count.
    bool IsDefault() const;
    // Fits the speed range to n exposures: r = n / 2.5, minimum clamp(0.2 r, 0.2, 1), maximum
    // clamp(5 r, 5, 500), default clamp(r, minimum, maximum); a speed below 0.2 becomes the default,
    // any speed is then pulled into the range. Fewer than 2 exposures: Reset().
    void Init(int n);
    // The speed's place in the range, 0..1 (0 for an empty range), and back.
    float SpeedToPercent(float speed) const;
    float PercentToSpeed(float fraction) const;

    static QString ToString(EPlayMode mode);
    // Exact text forms; any other text gives ePM_NONE.
    static EPlayMode FromString(const QString& text);

    EPlayMode eMode;
    bool bImageBlend;
    // During play the position moves by fSpeed * 0.001 / N per ms: a pass takes N / fSpeed seconds.
    float fSpeed;
    float fDirection;  // +1, -1 or 0
    float fPosRel;     // 0..1
    float fWeightBlendRel;  // 0: the weight maps do not darken the picture, 1: fully
    float fSpeedMin;
    float fSpeedMax;
    float fSpeedDefault;
};
