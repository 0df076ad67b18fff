#include "SSequenceMetric.h"

#include <algorithm>

void SSequenceMetric::Reset()
{
    uiIdxA = 0;
    uiIdxB = 0;
    fBlend = 0.0f;
    fPosPerMs = 0.0f;
    uiSteps = 0;
}

void SSequenceMetric::Init(int n)
{
    Reset();
    if (n <= 1) return;
    fPosPerMs = (1.0f / static_cast<float>(n)) * 0.001f;
    uiSteps = 255u * static_cast<unsigned int>(n) - 254u;
}

void SSequenceMetric::SetImageIdx(unsigned int i, int n)
{
    const unsigned int last = n > 0 ? static_cast<unsigned int>(n) - 1u : 0u;
    uiIdxA = std::min(i, last);
    uiIdxB = std::min(i + 1u, last);
}

void SSequenceMetric::Update(float posRel, int n)
{
    if (n < 2 || uiSteps == 0) return;
    // A NaN or negative position counts as 0; the float product is clamped before the conversion,
    // which would be undefined for a value outside the unsigned range.
    const float product = static_cast<float>(uiSteps) * posRel;
    const unsigned int a =
        product > 0.0f ? std::min(static_cast<unsigned int>(std::min(product, static_cast<float>(uiSteps))), uiSteps)
                       : 0u;
    const unsigned int i = a / 255u;
    SetImageIdx(i, n);
    if (uiIdxA < uiIdxB) {
        fBlend = static_cast<float>(a - 255u * i) / 256.0f;
    } else {
        SetImageIdx(static_cast<unsigned int>(n) - 2u, n);
        fBlend = 1.0f;
    }
}
