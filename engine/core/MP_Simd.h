#pragma once
// Four-wide single-precision vectors for the per-pixel loops of the operator frame (layer blends,
// stores), with the same operations on plain floats so one template serves both: every operation
// is a correctly rounded IEEE operation, so vector and scalar paths give identical results.
//
// Comparisons give a mask (bool for floats); MP_select(mask, a, b) picks a where the mask holds.
// MP_vmax(a, b) is a < b ? b : a and MP_vmin(a, b) is b < a ? b : a in both forms (NaN behaviour
// included). On targets without SSE2 MP_SIMD is 0 and only the float forms exist.
#include <cmath>

inline float MP_select(bool m, float a, float b) { return m ? a : b; }
inline float MP_vsqrt(float a) { return std::sqrt(a); }
inline float MP_vabs(float a) { return std::fabs(a); }
inline float MP_vmax(float a, float b) { return a < b ? b : a; }
inline float MP_vmin(float a, float b) { return b < a ? b : a; }

#if defined(__SSE2__)
#include <emmintrin.h>
#define MP_SIMD 1

struct MP_f4 {
    __m128 v;
};
struct MP_m4 {
    __m128 v;
};

inline MP_f4 MP_load4(const float* p) { return {_mm_loadu_ps(p)}; }
inline void MP_store4(float* p, MP_f4 a) { _mm_storeu_ps(p, a.v); }

inline MP_f4 operator+(MP_f4 a, MP_f4 b) { return {_mm_add_ps(a.v, b.v)}; }
inline MP_f4 operator-(MP_f4 a, MP_f4 b) { return {_mm_sub_ps(a.v, b.v)}; }
inline MP_f4 operator*(MP_f4 a, MP_f4 b) { return {_mm_mul_ps(a.v, b.v)}; }
inline MP_f4 operator/(MP_f4 a, MP_f4 b) { return {_mm_div_ps(a.v, b.v)}; }
inline MP_f4 operator+(MP_f4 a, float b) { return a + MP_f4{_mm_set1_ps(b)}; }
inline MP_f4 operator-(MP_f4 a, float b) { return a - MP_f4{_mm_set1_ps(b)}; }
inline MP_f4 operator*(MP_f4 a, float b) { return a * MP_f4{_mm_set1_ps(b)}; }
inline MP_f4 operator/(MP_f4 a, float b) { return a / MP_f4{_mm_set1_ps(b)}; }
inline MP_f4 operator+(float a, MP_f4 b) { return MP_f4{_mm_set1_ps(a)} + b; }
inline MP_f4 operator-(float a, MP_f4 b) { return MP_f4{_mm_set1_ps(a)} - b; }
inline MP_f4 operator*(float a, MP_f4 b) { return MP_f4{_mm_set1_ps(a)} * b; }
inline MP_f4 operator/(float a, MP_f4 b) { return MP_f4{_mm_set1_ps(a)} / b; }

inline MP_m4 operator<(MP_f4 a, MP_f4 b) { return {_mm_cmplt_ps(a.v, b.v)}; }
inline MP_m4 operator<=(MP_f4 a, MP_f4 b) { return {_mm_cmple_ps(a.v, b.v)}; }
inline MP_m4 operator>(MP_f4 a, MP_f4 b) { return {_mm_cmpgt_ps(a.v, b.v)}; }
inline MP_m4 operator<(MP_f4 a, float b) { return a < MP_f4{_mm_set1_ps(b)}; }
inline MP_m4 operator<=(MP_f4 a, float b) { return a <= MP_f4{_mm_set1_ps(b)}; }
inline MP_m4 operator>(MP_f4 a, float b) { return a > MP_f4{_mm_set1_ps(b)}; }
inline MP_m4 operator>=(MP_f4 a, float b) { return {_mm_cmpge_ps(a.v, _mm_set1_ps(b))}; }
inline MP_m4 operator<(float a, MP_f4 b) { return MP_f4{_mm_set1_ps(a)} < b; }

inline MP_f4 MP_select(MP_m4 m, MP_f4 a, MP_f4 b) { return {_mm_or_ps(_mm_and_ps(m.v, a.v), _mm_andnot_ps(m.v, b.v))}; }
inline MP_f4 MP_select(MP_m4 m, float a, MP_f4 b) { return MP_select(m, MP_f4{_mm_set1_ps(a)}, b); }
inline MP_f4 MP_select(MP_m4 m, MP_f4 a, float b) { return MP_select(m, a, MP_f4{_mm_set1_ps(b)}); }
inline MP_f4 MP_select(MP_m4 m, float a, float b) { return MP_select(m, MP_f4{_mm_set1_ps(a)}, MP_f4{_mm_set1_ps(b)}); }
inline MP_f4 MP_vsqrt(MP_f4 a) { return {_mm_sqrt_ps(a.v)}; }
inline MP_f4 MP_vabs(MP_f4 a) { return {_mm_andnot_ps(_mm_set1_ps(-0.0f), a.v)}; }
// maxps(x, y) is x > y ? x : y and minps(x, y) is x < y ? x : y, so with the operands swapped they
// are exactly the float forms above.
inline MP_f4 MP_vmax(MP_f4 a, MP_f4 b) { return {_mm_max_ps(b.v, a.v)}; }
inline MP_f4 MP_vmin(MP_f4 a, MP_f4 b) { return {_mm_min_ps(b.v, a.v)}; }
inline MP_f4 MP_vmax(float a, MP_f4 b) { return MP_vmax(MP_f4{_mm_set1_ps(a)}, b); }
inline MP_f4 MP_vmax(MP_f4 a, float b) { return MP_vmax(a, MP_f4{_mm_set1_ps(b)}); }
inline MP_f4 MP_vmin(MP_f4 a, float b) { return MP_vmin(a, MP_f4{_mm_set1_ps(b)}); }

#else
#define MP_SIMD 0
#endif
