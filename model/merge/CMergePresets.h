#pragma once
// CMergePresets: the merge operator presets of the operator dock, one row per preset combo entry:
// the operator list row it selects (-1 for "HDR Preset custom") and the fractions 0..1 of parameter
// slots 0 to 4 of that operator (slots that hold no slider are ignored). An entry is offered only when
// its operator row exists, so combo positions and table rows part when rows are missing: the combo
// keeps each entry's table row as its data.
#include <array>
#include <vector>

struct SMergePreset {
    const char* label;  // translation key of context "HDROperatorDockWidget"
    int row;            // operator list row; -1: none
    std::array<float, 5> values;
};

class CMergePresets {
public:
    static constexpr int kCount = 36;
    // "HDR Preset Entropie weich", the entry a new dock and a reset select.
    static constexpr int kDefault = 4;

    static const std::array<SMergePreset, kCount>& Table();
    // The table rows offered with an operator list of the given length, in table order.
    static std::vector<int> OfferedRows(int operators);
    // Whether the current operator's sliders no longer show preset tableRow: true when the preset names
    // no operator or another one than currentRow, or when a slot of currentRow that holds a slider
    // (hasSlider) differs from the preset's value (exact float comparison).
    static bool IsChanged(int tableRow, int currentRow, const std::array<float, 5>& values,
                          const std::array<bool, 5>& hasSlider);
};
