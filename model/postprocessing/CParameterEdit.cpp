/*
 * Ties the widgets of a parameter page to the operator's rows and judges their edits: RowOf finds
 * the row, and IsChange compares its values, taking the count for the exactly compared kinds from
 * ComparedValues.
 */
#include "CParameterEdit.h"

#include <cmath>

int CParameterEdit::RowOf(const SOperator& op, EParameterType kind, int k)
{
    if (k < 0) return -1;
    int seen = 0;
    // The counter moves only on rows of the kind: with rows slider, colour, slider, k = 1 returns
    // row 2.
    for (int r = 0; r < op.m_vParameters.size(); ++r)
        if (op.m_vParameters[r].m_eType == kind && seen++ == k) return r;
    return -1;
}

int CParameterEdit::ComparedValues(EParameterType kind)
{
    switch (kind) {
    case eSLIDER: return 1;
    case ePOS: return 2;
    case eLINE: return 4;
    case eSPLINE: return 12;
    case eCOLOR: return 5;
    case eCOMBO: return 2;
    case eGEO: return 256;
    }
    return 0;
}

bool CParameterEdit::IsChange(EParameterType kind, const float* stored, const float* now)
{
    if (kind == eSLIDER) return std::fabs(now[0] - stored[0]) >= kSliderThreshold;
    if (kind == eCOMBO)
        return std::fabs(now[0] - stored[0]) >= kBlendThreshold || std::fabs(now[1] - stored[1]) >= kOpacityThreshold;
    for (int i = 0; i < ComparedValues(kind); ++i)
        if (!(now[i] == stored[i])) return true;
    return false;
}
