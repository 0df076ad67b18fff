/*
 * Copies sets of eight floats between the preset table, a geometry row and the caller's array,
 * keeping no state of its own. Rows must hold 256 floats, and values are copied as they are,
 * without clamping. A rejected index leaves the destination untouched.
 */
#include "CGeometryPresets.h"

#include <algorithm>

namespace {

// direction, radius x, radius y, softness, shape exponent, strength, centre x, centre y
constexpr float kTable[CGeometryPresets::kPresets][CGeometryPresets::kSetValues] = {
    {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 0},          {1, 1, 0.75f, 0.1f, 0.8f, 1, 0.5f, 0},
    {1, 1, 0.5f, 0.1f, 0.7f, 1, 0.5f, 0},       {1, 1, 0.25f, 0.1f, 0.6f, 1, 0.5f, 0},
    {1, 1, 0.25f, 0.1f, 0.6f, 1, 0.5f, 1},      {1, 1, 0.5f, 0.1f, 0.7f, 1, 0.5f, 1},
    {1, 1, 0.75f, 0.1f, 0.8f, 1, 0.5f, 1},      {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 1},
    {1, 1, 1, 0.1f, 0.9f, 1, 0, 0.5f},          {1, 0.75f, 1, 0.1f, 0.8f, 1, 0, 0.5f},
    {1, 0.5f, 1, 0.1f, 0.7f, 1, 0, 0.5f},       {1, 0.25f, 1, 0.1f, 0.6f, 1, 0, 0.5f},
    {1, 0.25f, 1, 0.1f, 0.6f, 1, 1, 0.5f},      {1, 0.5f, 1, 0.1f, 0.7f, 1, 1, 0.5f},
    {1, 0.75f, 1, 0.1f, 0.8f, 1, 1, 0.5f},      {1, 1, 1, 0.1f, 0.9f, 1, 1, 0.5f},
    {1, 1, 1, 0.3f, 0.5f, 1, 0, 0},             {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 0, 0},
    {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 0, 0},       {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 0, 0},
    {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 1, 0},       {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 1, 0},
    {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 1, 0},     {1, 1, 1, 0.3f, 0.5f, 1, 1, 0},
    {1, 1, 1, 0.3f, 0.5f, 1, 0, 1},             {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 0, 1},
    {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 0, 1},       {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 0, 1},
    {1, 0.6f, 0.6f, 0.1f, 0.2f, 1, 1, 1},       {1, 0.7f, 0.7f, 0.1f, 0.3f, 1, 1, 1},
    {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 1, 1},     {1, 1, 1, 0.3f, 0.5f, 1, 1, 1},
    {1, 1, 0.5f, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {1, 1, 0.4f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 1, 0.3f, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {1, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {2, 1, 0.3f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 1, 0.4f, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {2, 1, 0.5f, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 0.5f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {1, 0.4f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 0.3f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {1, 0.2f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 0.2f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {2, 0.3f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {2, 0.4f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},    {2, 0.5f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f},
    {1, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {1, 0.65f, 0.65f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
    {1, 0.5f, 0.5f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {1, 0.35f, 0.35f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
    {2, 0.35f, 0.35f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {2, 0.5f, 0.5f, 0.1f, 0.5f, 1, 0.5f, 0.5f},
    {2, 0.65f, 0.65f, 0.1f, 0.5f, 1, 0.5f, 0.5f}, {2, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f}};

}  // namespace

// The table is grouped by centre: presets 0 to 15 sit on the middle of an edge, 16 to 31 in a
// corner and 32 to 55 in the middle of the picture. Direction 2 occurs only in 36 to 39, 44 to 47
// and 52 to 55.
bool CGeometryPresets::Preset(int i, SSet& set)
{
    if (i < 0 || i >= kPresets) return false;
    std::copy(kTable[i], kTable[i] + kSetValues, set.begin());
    return true;
}

int CGeometryPresets::SetsInUse(const float* values)
{
    int used = 0;
    // Each comparison adds 0 or 1. The raw float is tested without rounding, so a direction of 0.3
    // counts as in use here although SGeometryData::ModeFromFloat() reads it as 0.
    for (int a = 0; a < kSets; ++a) used += values[a * kSetValues] != 0.0f;
    return used;
}

bool CGeometryPresets::GetSet(const float* values, unsigned a, SSet& set)
{
    // The index is unsigned, so a negative int passed in turns into a huge value and is refused as
    // well.
    if (a >= kSets) return false;
    // Set 3, for example, is floats 24 to 31 of the row.
    std::copy(values + a * kSetValues, values + (a + 1) * kSetValues, set.begin());
    return true;
}

bool CGeometryPresets::PutSet(float* values, unsigned a, const SSet& set)
{
    if (a >= kSets) return false;
    // The other 31 sets stay as they are; set 31 ends at float 255, the last of the row.
    std::copy(set.begin(), set.end(), values + a * kSetValues);
    return true;
}
