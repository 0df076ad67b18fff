/*
 * Answers and changes which exposure holds red, green or blue, through one array whose index is
 * the colour's enum value. Manual changes keep an exposure in at most one slot: Set empties its
 * old slot first, and Select fills a slot only for an exposure without a colour. AutoSelect starts
 * from an empty array.
 */
#include "CWeightColors.h"

#include "CExposure.h"

EWeightColor::EWeightColor CWeightColors::Of(const CExposure* exposure) const
{
    if (!exposure) return EWeightColor::eNONE;
    for (int c = 0; c < 3; ++c)
        if (m_carriers[c] == exposure) return EWeightColor::EWeightColor(c);
    return EWeightColor::eNONE;
}

CExposure* CWeightColors::ExposureOf(EWeightColor::EWeightColor color) const
{
    return color >= 0 && color < 3 ? m_carriers[color] : nullptr;
}

void CWeightColors::Set(CExposure* exposure, EWeightColor::EWeightColor color)
{
    // A null exposure matches only slots that are already empty, so Set(null, eRED) leaves red's
    // carrier in place.
    for (CExposure*& e : m_carriers)
        if (e == exposure) e = nullptr;
    if (exposure && color >= 0 && color < 3) m_carriers[color] = exposure;
}

void CWeightColors::Select(CExposure* exposure)
{
    if (!exposure) return;
    if (Of(exposure) != EWeightColor::eNONE) {
        Set(exposure, EWeightColor::eNONE);
        return;
    }
    for (int c = 0; c < 3; ++c)
        if (!m_carriers[c]) {
            m_carriers[c] = exposure;
            return;
        }
    m_carriers[EWeightColor::eBLUE] = exposure;
}

void CWeightColors::AutoSelect(const QVector<CExposure*>& exposures)
{
    ClearAll();
    const int n = exposures.size();
    const auto active = [&](int i) { return exposures[i] && exposures[i]->m_bActive; };
    int master = -1;
    for (int i = 0; i < n && master < 0; ++i)
        if (exposures[i] && exposures[i]->m_bMaster) master = i;
    if (master < 0) {
        for (int i = n - 1; i >= 0; --i)
            if (active(i)) {
                m_carriers[EWeightColor::eRED] = exposures[i];
                return;
            }
        return;
    }
    int g = master;
    while (g < n && !active(g)) ++g;
    if (g >= n) return;
    m_carriers[EWeightColor::eGREEN] = exposures[g];
    // With exposures 0, 2 and 3 active and the master at 1, g is 2, so red goes to 0 and blue to
    // 3.
    for (int i = g - 1; i >= 0; --i)
        if (active(i)) {
            m_carriers[EWeightColor::eRED] = exposures[i];
            break;
        }
    for (int i = g + 1; i < n; ++i)
        if (active(i)) {
            m_carriers[EWeightColor::eBLUE] = exposures[i];
            break;
        }
}
