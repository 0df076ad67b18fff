#pragma once
// Shared maths of the kernels (single precision unless stated), sorting of 16-bit values for
// medians, and two debug facilities (test-mode bits and nine counters).
#include <cmath>
#include <cstdint>

// Three floats of one colour (or vector).
struct float3 {
    float r, g, b;
};

// ---------------------------------------------------------------------------------------------
// Float and integer helpers

inline float MP_fabs(float x) { return std::fabs(x); }

// Rounds halves away from zero: 2.5 -> 3, -2.5 -> -3.
inline int MP_f2int(float x) { return x >= 0.0f ? static_cast<int>(x + 0.5f) : static_cast<int>(x - 0.5f); }

inline void MP_swapf(float* a, float* b)
{
    const float t = *a;
    *a = *b;
    *b = t;
}

inline float MP_min(float a, float b) { return a <= b ? a : b; }
inline float MP_max(float a, float b) { return b <= a ? a : b; }
inline int MP_imin(int a, int b) { return a < b ? a : b; }
inline int MP_imax(int a, int b) { return a > b ? a : b; }

// 0 for +0 and -0, 1 above 0, -1 otherwise (NaN included).
inline float MP_sign(float x)
{
    if (x == 0.0f) return 0.0f;
    return x > 0.0f ? 1.0f : -1.0f;
}

inline float MP_clamp(float v, float low, float high)
{
    if (v < low) return low;
    if (high < v) return high;
    return v;
}

inline int MP_iclamp(int v, int low, int high)
{
    if (v < low) return low;
    if (v < high) return v;
    return high;
}

inline float MP_pow(float x, float y) { return std::pow(x, y); }
inline float MP_sqrt(float x) { return std::sqrt(x); }
inline float MP_exp(float x) { return std::exp(x); }
inline float MP_log(float x) { return std::log(x); }
inline float MP_log10(float x) { return std::log10(x); }
inline float MP_sin(float x) { return std::sin(x); }
inline float MP_cos(float x) { return std::cos(x); }
inline float MP_tan(float x) { return std::tan(x); }
inline float MP_asin(float x) { return std::asin(x); }
inline float MP_acos(float x) { return std::acos(x); }
inline float MP_atan(float x) { return std::atan(x); }
inline float MP_sinh(float x) { return std::sinh(x); }
inline float MP_cosh(float x) { return std::cosh(x); }
inline float MP_tanh(float x) { return std::tanh(x); }
inline float MP_ceil(float x) { return std::ceil(x); }
inline float MP_log2(float x) { return MP_log(x) / MP_log(2.0f); }
inline float MP_logb(float a, float b) { return MP_log(a) / MP_log(b); }

inline float MP_length(float3 v) { return MP_sqrt(v.r * v.r + v.g * v.g + v.b * v.b); }

// v / |v|; the zero vector (or any without positive length) becomes the unit diagonal.
inline float3 MP_normalize(float3 v)
{
    const float len = MP_length(v);
    if (len > 0.0f) return float3{v.r / len, v.g / len, v.b / len};
    return float3{0.57735f, 0.57735f, 0.57735f};
}

inline float MP_dot(float3 a, float3 b) { return a.r * b.r + a.g * b.g + a.b * b.b; }

// Luminance of c with the current luminance weights (MP_LuminanzConv).
float MP_dotLum(float3 c);

// ---------------------------------------------------------------------------------------------
// Sorting of unsigned 16-bit arrays, ascending

// Quicksort with the middle value as pivot; ranges of 16 or fewer values are finished by
// insertion sort. Both ends inclusive.
void MP_UI_quickSortInsertion_ushort_single(unsigned short* values, int first, int last);
// Insertion sort of values[first] .. values[end - 1].
void MP_UI_insertionSort_ushort_single(unsigned short* values, int first, int end);
// Plain quicksort with the first value as pivot; both ends inclusive.
void MP_UI_quickSort_ushort_single(unsigned short* values, int low, int high);
// Partitions values[low..high] around values[low]; returns the pivot's final index.
int MP_partition_ushort_single(unsigned short* values, int low, int high);

// ---------------------------------------------------------------------------------------------
// Debug facilities (nothing in the program relies on them)

extern std::uint32_t MP_testmode;
extern long long MP_c1, MP_c2, MP_c3, MP_c4, MP_c5, MP_c6, MP_c7, MP_c8, MP_c9;

void MP_UI_SetTestMode(unsigned bit);           // sets the bit when bit < 32
void MP_UI_SetTestModeAbsolut(int mask);        // replaces the whole mask
std::uint32_t MP_UI_GetTestMode(unsigned bit);  // mask & (1 << bit); 0 for bit >= 32
void MP_C1C9_CLEAR();
void MP_C1C9_PRINT();  // "c1:%lld\r\n" .. "c9:%lld\r\n"
