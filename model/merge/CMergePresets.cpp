/*
 * Holds the fixed preset table and answers two questions about it: which rows to offer for a given
 * operator list, and whether the sliders have moved away from a preset. Both work on table row
 * numbers, so a caller passes the row kept as an entry's data, not its combo position. Nothing
 * changes between calls; the table is constant and handed out by reference. Inserting or moving a
 * row shifts these numbers, which affects kCount, kDefault and preset numbers stored in settings.
 */
#include "CMergePresets.h"

#include <QtGlobal>

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. More than kCount rows do not compile, but fewer leave the rest zeroed: a null label
// with operator row 0. QT_TRANSLATE_NOOP only marks a label for translation and yields the
// untranslated key, so it still has to be translated where it is shown.
const std::array<SMergePreset, CMergePresets::kCount>& CMergePresets::Table()
{
    // clang-format off
    static const std::array<SMergePreset, kCount> kTable = {{
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset custom"), -1, {0, 0, 0, 0, 0}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Durchschintt"), 0, {0.01f, 0, 0.2f, 0.5f, 0}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie scharf"), 1, {0.01f, 0.5f, 0, 0.5f, 0}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie normal"), 1, {0.01f, 0.5f, 0, 0.5f, 0.1f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie weich"), 1, {0.01f, 0.5f, 0, 0.5f, 0.2f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Entropie sehr weich"), 1, {0.01f, 0.5f, 0.1f, 0.5f, 0.5f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist scharf"), 2, {0.01f, 0.5f, 0, 0.5f, 0}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist normal"), 2, {0.01f, 0.5f, 0, 0.5f, 0.1f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist weich"), 2, {0.01f, 0.5f, 0, 0.5f, 0.2f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumDist sehr weich"), 2, {0.01f, 0.5f, 0.1f, 0.5f, 0.5f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix scharf"), 3, {0.01f, 0.2f, 0, 0.5f, 0.25f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix weich"), 3, {0.01f, 0.2f, 0, 0.5f, 0.5f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Farbmix sehr weich"), 3, {0.01f, 0.2f, 0.1f, 0.5f, 1}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr scharf"), 4, {0.01f, 0.5f, 0, 0.5f, 0.25f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr weich"), 4, {0.01f, 0.5f, 0, 0.5f, 0.5f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumEntr sehr weich"), 4, {0.01f, 0.5f, 0.1f, 0.5f, 1}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB scharf"), 5, {0.01f, 0.5f, 0, 0.5f, 0.25f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB weich"), 5, {0.01f, 0.5f, 0, 0.5f, 0.5f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset LumRGB sehr weich"), 5, {0.01f, 0.5f, 0.1f, 0.5f, 1}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum scharf"), 6, {0.01f, 0.5f, 0, 0.5f, 0.25f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum weich"), 6, {0.01f, 0.5f, 0, 0.5f, 0.5f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset linLum sehr weich"), 6, {0.01f, 0.5f, 0.1f, 0.5f, 1}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail scharf"), 7, {0.01f, 0.5f, 0, 0.5f, 0.25f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail weich"), 7, {0.01f, 0.5f, 0, 0.5f, 0.5f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset Detail sehr weich"), 7, {0.01f, 0.5f, 0.1f, 0.5f, 1}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail scharf"), 8, {0.01f, 0.5f, 0, 0.5f, 0.25f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail weich"), 8, {0.01f, 0.5f, 0, 0.5f, 0.5f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset rgbDetail sehr weich"), 8, {0.01f, 0.5f, 0.1f, 0.5f, 1}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist scharf"), 9, {0.01f, 0.5f, 0, 0.5f, 0}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist normal"), 9, {0.01f, 0.5f, 0, 0.5f, 0.25f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist weich"), 9, {0.01f, 0.5f, 0, 0.5f, 0.5f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset RGBabsDist sehr weich"), 9, {0.01f, 0.5f, 0.1f, 0.5f, 0.75f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie scharf"), 10, {0.01f, 0.5f, 0, 0.5f, 0.25f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie normal"), 10, {0.01f, 0.5f, 0, 0.5f, 0.5f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie weich"), 10, {0.01f, 0.5f, 0, 0.5f, 0.75f}},
        {QT_TRANSLATE_NOOP("HDROperatorDockWidget", "HDR Preset MaxEntropie sehr weich"), 10, {0.01f, 0.5f, 0.1f, 0.5f, 1}},
    }};
    // clang-format on
    return kTable;
}

// With 2 operators, rows 1 to 5 pass because they name operators 0 and 1, giving {0, 1, 2, 3, 4,
// 5}. With 10 operators, rows 32 to 35 drop out because they need operator 10.
std::vector<int> CMergePresets::OfferedRows(int operators)
{
    // Row 0 names no operator, so it goes in untested and the result is never empty, even for an
    // empty operator list.
    std::vector<int> rows{0};
    for (int k = 1; k < kCount; ++k)
        if (Table()[k].row < operators) rows.push_back(k);
    return rows;
}

bool CMergePresets::IsChanged(int tableRow, int currentRow, const std::array<float, 5>& values,
                              const std::array<bool, 5>& hasSlider)
{
    // This test must come before the table access; a row outside the table counts as changed.
    if (tableRow < 0 || tableRow >= kCount) return true;
    const SMergePreset& p = Table()[tableRow];
    // A different operator settles the answer before the values are looked at, since the slots
    // then belong to other parameters.
    if (p.row < 0 || p.row != currentRow) return true;
    // Row 4 holds 0.2f in slot 4: with operator 1 and the other slots equal, 0.25f there gives
    // true, unless hasSlider[4] is false.
    for (int i = 0; i < 5; ++i)
        if (hasSlider[i] && values[i] != p.values[i]) return true;
    return false;
}
