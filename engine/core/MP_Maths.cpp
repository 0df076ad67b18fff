/*
 * Holds the out-of-line part of the shared maths: a luminance sum, two in-place quicksorts and the
 * debug state. Both quicksorts recurse into the left side of a split and loop on the right; the
 * middle-pivot version hands short ranges to the insertion sort, while the first-pivot version
 * splits down to single values through MP_partition_ushort_single. The insertion sort takes an
 * exclusive end and the quicksorts an inclusive last index, so the hand-over adds 1. The test-mode
 * bits and counters are plain globals without a lock.
 */
#include "MP_Maths.h"

#include <cstdio>

#include "MP_Settings.h"

std::uint32_t MP_testmode = 0;
long long MP_c1 = 0, MP_c2 = 0, MP_c3 = 0, MP_c4 = 0, MP_c5 = 0, MP_c6 = 0, MP_c7 = 0, MP_c8 = 0, MP_c9 = 0;

float MP_dotLum(float3 c) { return MP_LuminanzConv[0] * c.r + MP_LuminanzConv[1] * c.g + MP_LuminanzConv[2] * c.b; }

// ---------------------------------------------------------------------------------------------
// Sorting

namespace {

inline void swapValues(unsigned short* values, int i, int j)
{
    const unsigned short t = values[i];
    values[i] = values[j];
    values[j] = t;
}

}  // namespace

void MP_UI_insertionSort_ushort_single(unsigned short* values, int first, int end)
{
    if (!values) return;
    for (int i = first + 1; i < end; ++i) {
        const unsigned short v = values[i];
        int j = i - 1;
        // The index test comes first, so values[first - 1] is not read. The strict > stops at an
        // equal value, which saves moves.
        while (j >= first && values[j] > v) {
            values[j + 1] = values[j];
            --j;
        }
        values[j + 1] = v;
    }
}

void MP_UI_quickSortInsertion_ushort_single(unsigned short* values, int first, int last)
{
    if (!values || first >= last) return;
    while (last - first > 15) {
        const unsigned short pivot = values[(first + last) / 2];
        int i = first;
        int j = last;
        for (;;) {
            // The pivot value itself stops both scans, so they never leave [first, last].
            while (values[i] < pivot) ++i;
            while (values[j] > pivot) --j;
            if (j < i) break;
            swapValues(values, i, j);
            ++i;
            --j;
            if (j < i) break;
        }
        if (j > first) MP_UI_quickSortInsertion_ushort_single(values, first, j);
        // At most one value is left on the right here, and it is already in place.
        if (i >= last) return;
        first = i;
    }
    MP_UI_insertionSort_ushort_single(values, first, last + 1);
}

int MP_partition_ushort_single(unsigned short* values, int low, int high)
{
    const unsigned short pivot = values[low];
    int i = low;
    int j = high;
    // Example {5, 3, 8, 1} with pivot 5: 8 and 1 are swapped, i stops at 3 and j at 2, then the
    // pivot moves to index 2, giving {1, 3, 5, 8}.
    while (i < j) {
        while (i < high && values[i] <= pivot) ++i;
        while (values[j] > pivot)  // stops at latest on values[low] == pivot
            --j;
        if (i < j) swapValues(values, i, j);
    }
    swapValues(values, low, j);
    return j;
}

void MP_UI_quickSort_ushort_single(unsigned short* values, int low, int high)
{
    if (!values) return;
    while (low < high) {
        const int p = MP_partition_ushort_single(values, low, high);
        MP_UI_quickSort_ushort_single(values, low, p - 1);
        low = p + 1;
    }
}

// ---------------------------------------------------------------------------------------------
// Debug facilities

void MP_UI_SetTestMode(unsigned bit)
{
    // Shifting a 32-bit value by 32 or more is undefined, so larger bit numbers are ignored.
    if (bit < 32) MP_testmode |= (1u << bit);
}

void MP_UI_SetTestModeAbsolut(int mask) { MP_testmode = static_cast<std::uint32_t>(mask); }

// Gives the masked bit, not 0 or 1: bit 3 answers 8 when it is set.
std::uint32_t MP_UI_GetTestMode(unsigned bit) { return bit < 32 ? (MP_testmode & (1u << bit)) : 0u; }

void MP_C1C9_CLEAR() { MP_c1 = MP_c2 = MP_c3 = MP_c4 = MP_c5 = MP_c6 = MP_c7 = MP_c8 = MP_c9 = 0; }

void MP_C1C9_PRINT()
{
    const long long counters[9] = {MP_c1, MP_c2, MP_c3, MP_c4, MP_c5, MP_c6, MP_c7, MP_c8, MP_c9};
    for (int i = 0; i < 9; ++i) std::printf("c%d:%lld\r\n", i + 1, counters[i]);
}
