/*
 * Draws 15-bit numbers by stepping a seed in place: the global seed and the 1,024 array seeds
 * share one step function, while MP_randXY just reads the global seed. A draw changes its seed, so
 * results depend on the number and order of earlier draws.
 */
#include "MP_Random.h"

#include <cstdint>

int MP_randomseed = 2134756169;
int MP_arrayrandomseed[MP_ARRAY_RANDOM_SEEDS] = {};

namespace {

// One generator step in unsigned arithmetic (wrap-around without undefined behaviour).
int step(int& seed)
{
    const std::uint32_t next = static_cast<std::uint32_t>(seed) * 214013u + 2531011u;
    seed = static_cast<int>(next);
    // Example: seed 0 becomes 2531011, and 2531011 >> 16 gives 38.
    return static_cast<int>((next >> 16) & 0x7FFFu);
}

bool validIndex(int i) { return i >= 0 && i < MP_ARRAY_RANDOM_SEEDS; }

}  // namespace

int MP_rand() { return step(MP_randomseed); }

void MP_UI_SetRandomSeed(int seed) { MP_randomseed = seed; }

int MP_UI_GetRandomSeed() { return MP_randomseed; }

// MP_rand steps the seed first, then its 15-bit result replaces it, so the new seed lies in
// 0..32767.
void MP_UI_SetNewRandomSeed() { MP_randomseed = MP_rand(); }

int MP_ArrayRand(int i) { return validIndex(i) ? step(MP_arrayrandomseed[i]) : 0; }

void MP_UI_SetArrayRandomSeed(int i, int seed)
{
    if (validIndex(i)) MP_arrayrandomseed[i] = seed;
}

int MP_UI_GetArrayRandomSeed(int i) { return validIndex(i) ? MP_arrayrandomseed[i] : 0; }

int MP_randXY(int x, int y)
{
    const std::uint32_t ux = static_cast<std::uint32_t>(x);
    const std::uint32_t uy = static_cast<std::uint32_t>(y);
    const std::uint32_t r = ((uy + 17u) * (ux + 7u) + 117u) * ((uy + 11u) * (51379u * ux + 667927u) + 5292037u) +
                            static_cast<std::uint32_t>(MP_randomseed) * 2134756169u;
    // Bits 16..30: identical for an arithmetic or a logical shift.
    return static_cast<int>((r >> 16) & 0x7FFFu);
}
