#include "MP_ToneCurves.h"

#include <cmath>

#include "MP_Settings.h"
#include "MP_Task.h"

float MP_litemp_table[MP_TONE_TABLE_SIZE];
float MP_eptemp_table[MP_TONE_TABLE_SIZE];

namespace {

// Parameters of the current tables; NaN marks a table that must be built on the next request
// (no value compares equal to it). Touched only by the driver's thread.
float licompAct = NAN;
float exponentAct = NAN;
float multiplierAct = NAN;

// Fills table[i] = f(i) over the index range in bands on the task pool; false when a cancel
// request dropped bands.
template <class F>
bool fillTable(float* table, F&& f)
{
    MP_ForEachBand(MP_TONE_TABLE_SIZE, [&](int i0, int i1, int) {
        for (int i = i0; i < i1; ++i) table[i] = f(static_cast<float>(i) * MP_UNIT);
    });
    return MP_UI_GetIsCalculatingCancelRequest() == 0;
}

}  // namespace

bool MP_Pre_calcPixelLItable(float v)
{
    if (v == licompAct) return true;
    const float q = v * 0.999f + 1.0f + 0.001f;
    const bool complete = fillTable(MP_litemp_table, [q](float x) { return std::pow(x, q); });
    licompAct = complete ? v : NAN;
    return complete;
}

bool MP_Pre_calcPixelEPtable(float x, float m)
{
    bool complete = true;
    if ((x != exponentAct || m != multiplierAct) && m >= 0.001f)
        complete = fillTable(MP_eptemp_table, [x, m](float u) { return 1.0f - std::pow(u, x) * m; });
    exponentAct = complete ? x : NAN;
    multiplierAct = complete ? m : NAN;
    return complete;
}

void MP_ResetToneTables()
{
    licompAct = NAN;
    exponentAct = NAN;
    multiplierAct = NAN;
}
