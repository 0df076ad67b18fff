#pragma once
// CParameterEdit: how a change made on an operator's parameter page reaches the operator's parameter rows:
// which row belongs to the k-th widget of a kind, and whether the new values differ enough from the stored ones
// to set the preset's recalculation flag. Thresholds: a slider position by at least 0.0002 of the range, a blend
// mode id by at least 0.002 or an opacity by at least 0.001 percent; picker values compared exactly (any
// difference, or a not-a-number, counts) over the values their kind uses.
#include "SOperator.h"

class CParameterEdit {
public:
    static constexpr float kSliderThreshold = 0.0002f;
    static constexpr float kBlendThreshold = 0.002f;
    static constexpr float kOpacityThreshold = 0.001f;

    // The index of the parameter row of the k-th widget of kind, counted along the operator's rows (the same
    // running counter per kind by which a row is loaded into its page); -1 when the operator has no such row.
    static int RowOf(const SOperator& op, EParameterType kind, int k);
    // Whether the values now (of a widget of kind) set the recalculation flag against the stored row values.
    static bool IsChange(EParameterType kind, const float* stored, const float* now);
    // The number of values of a row that the comparison looks at.
    static int ComparedValues(EParameterType kind);
};
