/*
 * Keeps the table of crop presets and the pair of values behind the current choice. Choosing a
 * preset looks up its pair, or takes the stored fixed pair, and sends both numbers through the
 * same clamp; the ratio is worked out from them on demand. A preset's kind is its row in the
 * table, so the enum, the separator positions and the rows must change together. If eCOUNT grows
 * without new rows, the table still compiles and ends in rows with null keys and zero values.
 */
#include "CAspectRatio.h"

#include <array>

namespace {

using P = CAspectRatio::SPreset;
// Keys shared by a whole group of rows; there the suffix tells the entries apart.
constexpr const char* kFoto = "ItemDesc_Aspect_Foto";
constexpr const char* kPortraet = "ItemDesc_Aspect_Portraet";
constexpr const char* kMonitor = "ItemDesc_Aspect_Monitor";

// clang-format off
const std::array<P, CAspectRatio::eCOUNT> kPresets = {{
    {"ItemDesc_Aspect_Free", nullptr, false, -1, -1},
    {"ItemDesc_Aspect_Free_AB_Fixed", nullptr, false, 0, 0},
    {"ItemDesc_Aspect_Free_AB", nullptr, false, 1, 1},
    {kFoto, "(10 x 7)", false, 10, 7}, {kFoto, "(7 x 10)", false, 7, 10},
    {kFoto, "(13 x 9)", false, 13, 9}, {kFoto, "(9 x 13)", false, 9, 13},
    {kFoto, "(13 x 10)", false, 13, 10}, {kFoto, "(10 x 13)", false, 10, 13},
    {kFoto, "(15 x 10)", false, 15, 10}, {kFoto, "(10 x 15)", false, 10, 15},
    {kFoto, "(18 x 13)", false, 18, 13}, {kFoto, "(13 x 18)", false, 13, 18},
    {kFoto, "(19 x 13)", false, 19, 13}, {kFoto, "(13 x 19)", false, 13, 19},
    {kFoto, "(24 x 18)", false, 24, 18}, {kFoto, "(18 x 24)", false, 18, 24},
    {kFoto, "(30 x 20)", false, 30, 20}, {kFoto, "(20 x 30)", false, 20, 30},
    {"ItemDesc_Aspect_Mittelformat_Kleinst", nullptr, false, 4, 3},
    {"ItemDesc_Aspect_Mittelformat_Kleinst", nullptr, true, 3, 4},
    {"ItemDesc_Aspect_Mittelformat_Klassisch", nullptr, false, 6, 6},
    {"ItemDesc_Aspect_Mittelformat_Rechteckig", nullptr, false, 7, 6},
    {"ItemDesc_Aspect_Mittelformat_Rechteckig", nullptr, true, 6, 7},
    {"ItemDesc_Aspect_Mittelformat_Gross", nullptr, false, 9, 6},
    {"ItemDesc_Aspect_Mittelformat_Gross", nullptr, true, 6, 9},
    {"ItemDesc_Aspect_Pocket_Film", nullptr, false, 17, 13},
    {"ItemDesc_Aspect_Pocket_Film", nullptr, true, 13, 17},
    {"ItemDesc_Aspect_Instamatic_Filme", nullptr, false, 28, 28},
    {"ItemDesc_Aspect_Kleinbild_Halbformate", nullptr, false, 24, 24},
    {"ItemDesc_Aspect_Minox_Filme", nullptr, false, 11, 8},
    {"ItemDesc_Aspect_Minox_Filme", nullptr, true, 8, 11},
    {kPortraet, "2:1", false, 2, 1}, {kPortraet, "1:2", false, 1, 2},
    {kPortraet, "3:2", false, 3, 2}, {kPortraet, "2:3", false, 2, 3},
    {kPortraet, "4:3", false, 4, 3}, {kPortraet, "3:4", false, 3, 4},
    {"ItemDesc_Aspect_Din_A4", nullptr, false, 29.7f, 21}, {"ItemDesc_Aspect_Din_A4", nullptr, true, 21, 29.7f},
    {"ItemDesc_Aspect_Din_B4", nullptr, false, 35.3f, 25}, {"ItemDesc_Aspect_Din_B4", nullptr, true, 25, 35.3f},
    {"ItemDesc_Aspect_Din_C4", nullptr, false, 32.4f, 22.9f}, {"ItemDesc_Aspect_Din_C4", nullptr, true, 22.9f, 32.4f},
    {"ItemDesc_Aspect_Din_D4", nullptr, false, 27.2f, 19.2f}, {"ItemDesc_Aspect_Din_D4", nullptr, true, 19.2f, 27.2f},
    {"ItemDesc_Aspect_Goldener_Schnitt", nullptr, false, 16.18f, 10},
    {"ItemDesc_Aspect_Goldener_Schnitt", nullptr, true, 10, 16.18f},
    {"ItemDesc_Aspect_Postkarte", nullptr, false, 14.8f, 10}, {"ItemDesc_Aspect_Postkarte", nullptr, true, 10, 14.8f},
    {"ItemDesc_Aspect_Postkarte_Gross", nullptr, false, 23.5f, 12.5f},
    {"ItemDesc_Aspect_Postkarte_Gross", nullptr, true, 12.5f, 23.5f},
    {"ItemDesc_Aspect_Postkarte_US", nullptr, false, 15.24f, 10.16f},
    {"ItemDesc_Aspect_Postkarte_US", nullptr, true, 10.16f, 15.24f},
    {"ItemDesc_Aspect_Postkarte_US_Gross", nullptr, false, 17.78f, 12.7f},
    {"ItemDesc_Aspect_Postkarte_US_Gross", nullptr, true, 12.7f, 17.78f},
    {kMonitor, "3:2", false, 3, 2}, {kMonitor, "2:3", true, 2, 3},
    {kMonitor, "4:3", false, 4, 3}, {kMonitor, "3:4", true, 3, 4},
    {kMonitor, "5:3", false, 5, 3}, {kMonitor, "3:5", true, 3, 5},
    {kMonitor, "5:4", false, 5, 4}, {kMonitor, "4:5", true, 4, 5},
    {kMonitor, "16:9", false, 16, 9}, {kMonitor, "9:16", true, 9, 16},
    {kMonitor, "16:10", false, 16, 10}, {kMonitor, "10:16", true, 10, 16},
    {kMonitor, "17:10", false, 17, 10}, {kMonitor, "10:17", true, 10, 17},
    {kMonitor, "25:16", false, 25, 16}, {kMonitor, "16:25", true, 16, 25},
}};
// clang-format on

}  // namespace

// Takes any number: -1 and 72 both give row 0, the free preset. The reference points into the
// constant table and stays valid.
const CAspectRatio::SPreset& CAspectRatio::Preset(int kind)
{
    return kPresets[static_cast<std::size_t>(kind >= 0 && kind < eCOUNT ? kind : 0)];
}

bool CAspectRatio::SeparatorBefore(int kind)
{
    // These are table rows that start a group, for example 56 for the first monitor preset. A row
    // inserted further up shifts all later positions.
    for (int k : {3, 19, 26, 32, 38, 46, 48, 56})
        if (k == kind) return true;
    return false;
}

// With cropping enabled the list has 80 entries, 72 presets and 8 separators, so a list position
// is not a kind: position 3 holds -1 and kind 3 follows at position 4.
QVector<int> CAspectRatio::ListEntries(bool croppingEnabled)
{
    if (!croppingEnabled) return {eFREE};
    QVector<int> entries;
    for (int kind = 0; kind < eCOUNT; ++kind) {
        if (SeparatorBefore(kind)) entries.append(-1);
        entries.append(kind);
    }
    return entries;
}

void CAspectRatio::Set(ERatios kind)
{
    // Written directly because SetValue would raise -1 to 1.0. For a kind outside the table the
    // pair stays like this, and Ratio reports -1 even though the old kind remains.
    m_afValues[0] = m_afValues[1] = -1.0f;
    if (kind < 0 || kind >= eCOUNT) return;
    // The table row of this kind holds only 0 and 0, so the pair comes from SetFixedAB, which has
    // to be called first; until then it is 1 and 1.
    if (kind == eFREE_AB_FIXED)
        Set(m_fFixedA, m_fFixedB, kind);
    else
        Set(kPresets[kind].width, kPresets[kind].height, kind);
}

// Stores the kind unchecked and clamps each value by itself, so a pair with a value outside the
// range changes its proportions.
void CAspectRatio::Set(float width, float height, ERatios kind)
{
    SetValue(0, width);
    SetValue(1, height);
    m_eKind = kind;
}

void CAspectRatio::SetValue(int index, float value)
{
    if (index != 0 && index != 1) return;
    // NaN fails the first test: it stores the minimum rather than travelling into the ratio.
    if (!(value >= fASPECT_VALUE_MIN))
        value = fASPECT_VALUE_MIN;
    else if (value > fASPECT_VALUE_MAX)
        value = fASPECT_VALUE_MAX;
    m_afValues[index] = value;
}

float CAspectRatio::GetValue(int index) const { return index == 0 || index == 1 ? m_afValues[index] : -1.0f; }

float CAspectRatio::Ratio() const
{
    // The free preset has 1.0 and 1.0 stored, so without this test it would report a square
    // instead of no ratio.
    if (m_eKind == eFREE) return -1.0f;
    // Values of 16 and 9 give about 1.78. The test also catches the -1 pair left by an unknown
    // kind.
    if (m_afValues[0] > 0.0f && m_afValues[1] > 0.0f) return m_afValues[0] / m_afValues[1];
    return -1.0f;
}

// Only remembers the pair, unclamped. A fixed preset that is already chosen keeps its old values
// until Set is called again, and both numbers must lie within 1 to 999.99 for their ratio to
// survive the clamp there.
void CAspectRatio::SetFixedAB(float width, float height)
{
    m_fFixedA = width;
    m_fFixedB = height;
}
