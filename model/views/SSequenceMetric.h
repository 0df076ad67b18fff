#pragma once
// SSequenceMetric: turns the sequence player's position (0..1) into the pair of neighbouring
// exposures shown and the blend weight between them. The number of exposures N of the series is
// passed to every call that needs it. A plain value, copied by value.

struct SSequenceMetric {
    SSequenceMetric() { Reset(); }

    void Reset();
    // Reset(); for n > 1: fPosPerMs = 0.001 / n and uiSteps = 255 n - 254.
    void Init(int n);
    bool IsIdxValid(unsigned int i, int n) const { return n > 0 && i < static_cast<unsigned int>(n); }
    // uiIdxA < uiIdxB, both below n.
    bool IsValid(int n) const { return uiIdxA < uiIdxB && IsIdxValid(uiIdxA, n) && IsIdxValid(uiIdxB, n); }
    // uiIdxA = clamp(i, 0, n - 1), uiIdxB = clamp(i + 1, 0, n - 1).
    void SetImageIdx(unsigned int i, int n);
    // a = trunc(uiSteps * posRel) in 0..uiSteps; the pair a / 255 and a / 255 + 1 with the blend
    // (a mod 255) / 256 (0 .. 254/256 within a pair); past the last pair the last pair at blend 1.
    // Nothing changes for n < 2 or before Init.
    void Update(float posRel, int n);

    unsigned int uiIdxA;
    unsigned int uiIdxB;
    float fBlend;      // towards uiIdxB, 0..1
    float fPosPerMs;   // position per ms at speed 1
    unsigned int uiSteps;
};
