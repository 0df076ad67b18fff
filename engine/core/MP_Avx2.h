#pragma once
// AVX2 versions of the engine's hottest per-pixel loops: the operator frame's full store
// (MP_OperatorTail.cpp) and the selective-geometry accumulation (MP_Geometry.cpp). Engine-internal.
// They are chosen at run time when the processor has AVX2 and give exactly the results of the
// narrow paths. Built with GCC on x86-64 only; elsewhere MP_HAVE_AVX2_PATH is 0.
#include <cstdint>

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define MP_HAVE_AVX2_PATH 1
#else
#define MP_HAVE_AVX2_PATH 0
#endif

// Whether the AVX2 paths are used: on by default when the processor has AVX2. MP_setUseAvx2
// (tests, benchmarks) cannot switch them on without it; returns the previous state.
bool MP_useAvx2();
bool MP_setUseAvx2(bool enable);

// Full store of whole groups of eight three-channel pixels (layer blend, geometry blend when g is
// given, 16-bit store); returns how many pixels it wrote (n rounded down to a multiple of 8).
using MP_FusedFullFunc = int (*)(const unsigned short* src, const float* o, const float* e, const float* g, int n,
                                 float opacity, unsigned short* dst);

#if MP_HAVE_AVX2_PATH
// mode 0..31; mix when the layer opacity is below 1; geometry when an opacity row is given.
MP_FusedFullFunc MP_fusedFullAvx2(int mode, bool mix, bool geometry);

// For columns x = 0 .. n - 1 of one set at one row (terms: the set's column terms starting at
// the first column, two values per column; rowTerm: its row term): v[x] = max(v[x], curve[sum >>
// 14]) where sum = column term + rowTerm is inside. Returns the columns done (a multiple of 8).
int MP_geoAccumulateAvx2(const std::int32_t* terms, std::int32_t rowTerm, const float* curve, int n, float* v);

// out[x] = the geometry opacity from the largest additive (a) and subtractive (s, null: none)
// falloffs, -1 meaning no set, for x = 0 .. n - 1; uncovered is the value of a pixel that no
// additive set covers. some / full: whether a written value is above 0 / every one is 1 or more.
// Returns the pixels done (a multiple of 8).
int MP_geoFinishAvx2(const float* a, const float* s, int n, float uncovered, float* out, bool* some, bool* full);
#endif
