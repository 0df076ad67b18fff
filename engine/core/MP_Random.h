#pragma once
// The engine's reproducible pseudo-random generators (32-bit linear congruential, 15-bit results).
//
// The seeds are plain globals without a lock: kernels draw numbers on the driver's thread,
// before or between their batches of tasks, never from a task body.

inline constexpr int MP_ARRAY_RANDOM_SEEDS = 1024;

extern int MP_randomseed;                              // 2134756169 at load
extern int MP_arrayrandomseed[MP_ARRAY_RANDOM_SEEDS];  // independent sequences, 0 at load

// seed = seed * 214013 + 2531011 (wrap-around); returns (seed >> 16) & 0x7FFF, 0..32767.
int MP_rand();
void MP_UI_SetRandomSeed(int seed);
int MP_UI_GetRandomSeed();
// Seed = the next MP_rand() value (the batch run reseeds per picture).
void MP_UI_SetNewRandomSeed();

// The same generator on MP_arrayrandomseed[i]. An index outside 0..1023 draws nothing and
// gives 0; the setter ignores it and the getter answers 0.
int MP_ArrayRand(int i);
void MP_UI_SetArrayRandomSeed(int i, int seed);
int MP_UI_GetArrayRandomSeed(int i);

// Position hash mixed with the seed, 0..32767; leaves the seed unchanged.
int MP_randXY(int x, int y);
