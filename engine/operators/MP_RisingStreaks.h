#pragma once
// The streaks of smoke and fire: paths that rise from seed pixels, drift with the wind, bend along
// the picture's slopes and deposit into a glow layer. Tasks only; the drivers (MP_SmokeFire.h) own
// the buffers, fill one MP_RisingStreaks and queue the tasks with it as their pass record.
//
// The tasks walk the transposed picture: picture pixel (x, y) is task pixel (column y, row x) at
// index x * Wt + y, with Wt = the picture's height and Ht = its width. Smaller task columns lie
// higher up in the picture.
//
// Per task: step limit m = the number of multiplications of g0 by lambda until the value drops
// below 0.0001 or the count reaches Ht (0 when g0 < 0.0001); size root u = (Wt Ht)^(1/4). Of a
// task's rows [y_start, y_end) and its seed columns (the k-th of K interleaved sets, k = x_start and
// K = x_end, 0 counting as 1; smoke: columns 2k, 2k + 2K, ... of the even rows, fire: k, k + K, ... of
// every row), each seed with gradient data (r, g, b) and shape opacity v of the geometry row (picture
// position (task row, task column), 1 without shape areas):
//   smoke: E = (2 |g / 65535 - 0.5| - 0.001) u Ht v, nothing below 1, n = trunc(min(m, E)) steps.
//     From G = column + 0.5, K = row + 0.5 with I = -0.8, H = r / 65535 - 0.5 + wind, age J = 0,
//     weight L = g0, per step: deposit J L at (trunc G, trunc K); read the field (a0..a3) there;
//     L *= lambda; stop after n deposits; U = J^2, I = (1 - U)(-0.008) + (a3 U^2 + a1 + I) 0.998,
//     G += I (stop outside); H = (a2 U^2 + a0 + H) 0.998, K += H (stop outside); J += 1 / min(m, E).
//   fire: l = min(m, (2 |g / 65535 - 0.5| - 0.005) u Ht v) (nothing below 1), n = trunc(l) steps;
//     deposits of colour * weight, the colour moving from the image pixel at the seed to the
//     flame colour by (flame - start) / l a step, the weight from g0 by lambda a step. Row
//     velocity O = r / 65535 - 0.5 + wind, column velocity -0.8.
//     Fixed-point walk (fixedPoint: both sides at most MP_RISING_FIXED_LIMIT; the driver has stored
//     the accelerations (v - 32767) kappa / 65535 * 32767 + 32767 in red and blue): positions in
//     units of 1 / 32768 pixel from the seed pixel (column << 15, row << 15), velocities -26213 and
//     trunc(O 32767); per step deposit, then column velocity += blue - 32767 and move, row velocity
//     += red - 32767 and move, each stopping when the pixel (position >> 15) leaves the task image.
//     Float walk otherwise: from (column, row), the accelerations (v - 32767) scale / 65535, the
//     same steps, stopping at a position below 0 or at trunc(position) >= the side.
// Deposits are fixed point (MP_fixedStreakGlow). A task adds those near its rows into a private strip
// that is added into the layer when it ends, the others with atomic adds; the pass runners below walk
// a tile at a time and add plainly into the tile they own. Streaks of different tasks may reach one
// cell at once, none is lost, and the sums do not depend on the order or thread count.
#include <cstdint>

#include "MP_Task.h"

struct MP_Params;

inline constexpr int MP_RISING_FIXED_LIMIT = 32766;

struct MP_RisingStreaks {
    int width = 0, height = 0;  // Wt, Ht
    float g0 = 0.0f, lambda = 0.0f, wind = 0.0f;
    const unsigned short* gradient = nullptr;  // transposed gradient data, three values a pixel
    std::uint64_t* glow = nullptr;             // smoke: one value a pixel; fire: three
    const float* field = nullptr;              // smoke: a0, a1, a2, a3 a pixel
    const unsigned short* image = nullptr;     // fire: the transposed picture, three values a pixel
    float flame[3] = {0.0f, 0.0f, 0.0f};       // fire colour
    float scale = 0.0f;                        // fire: acceleration scale of the float walk
    bool fixedPoint = true;                    // fire: the fixed-point walk
    bool wideLanes = true;  // fire, fixed point: eight streaks a step in vector registers where the processor has them
    bool geometry = false;                     // shape areas in use (row prepared in params)
    int geometryRow = 9;
    const MP_Params* params = nullptr;
    int tileColumns = 128, tileRows = 128;     // tiles of MP_runSmokeStreaks / MP_runFireStreaks
};

// m of a task: see above.
int MP_risingStepLimit(float g0, float lambda, int height);

void MP_Task_calcPixelSmokeStreaks(TaskFuncParams t);
void MP_Task_calcPixelFireStreaks(TaskFuncParams t);

// A streak pass as the drivers run it: the streaks of every seed of the task image, walked tile by
// tile (pass.tileColumns x pass.tileRows cells) on the band runners, reporting progress as the seeds'
// rows start. The layer is the one the tasks give for any split of the seeds. MP_CANCELLED when a
// cancel dropped tiles, MP_OUTOFMEMORY when the streaks' queues could not grow (the layer is then
// incomplete either way).
int MP_runSmokeStreaks(const MP_RisingStreaks& pass);
int MP_runFireStreaks(const MP_RisingStreaks& pass);
