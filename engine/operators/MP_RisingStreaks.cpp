#include "MP_RisingStreaks.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>

#include "MP_Geometry.h"
#include "MP_KirlianStreaks.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

constexpr float kToUnit = 1.5259022e-5f;  // 1 / 65535

const MP_RisingStreaks& passOf(const TaskFuncParams& t) { return *static_cast<const MP_RisingStreaks*>(t.vparams); }

std::size_t cellOf(int column, int row, int width)
{
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column);
}

void add(std::uint64_t* cell, float value)
{
    if (const std::uint64_t v = MP_fixedStreakGlow(value))
        std::atomic_ref<std::uint64_t>(*cell).fetch_add(v, std::memory_order_relaxed);
}

float sizeRoot(const MP_RisingStreaks& p)
{
    return std::sqrt(std::sqrt(static_cast<float>(p.width) * static_cast<float>(p.height)));
}

float opacityAt(const MP_RisingStreaks& p, int column, int row)
{
    return p.geometry ? MP_calcGeometryMethodOpacity(row, column, p.height, p.width, p.geometryRow, p.params) : 1.0f;
}

}  // namespace

int MP_risingStepLimit(float g0, float lambda, int height)
{
    if (g0 < 0.0001f) return 0;
    int m = 0;
    float w = g0;
    do {
        w *= lambda;
        ++m;
    } while (w >= 0.0001f && m < height);
    return m;
}

void MP_Task_calcPixelSmokeStreaks(TaskFuncParams t)
{
    const MP_RisingStreaks& p = passOf(t);
    const int Wt = p.width, Ht = p.height;
    const int m = MP_risingStepLimit(p.g0, p.lambda, Ht);
    if (m == 0) return;
    const float u = sizeRoot(p);
    const int c0 = 2 * t.task_index, cs = 2 * std::max(1, t.task_count);
    // Even rows of the whole task image, wherever a pass starts: the same seeds for any pass split.
    for (int j = t.y_start + (t.y_start & 1); j < t.y_end; j += 2)
        for (int B = c0; B < Wt; B += cs) {
            const float v = opacityAt(p, B, j);
            const unsigned short* g = p.gradient + 3 * cellOf(B, j, Wt);
            const float E = (std::fabs(g[1] * kToUnit - 0.5f) * 2.0f - 0.001f) * u * static_cast<float>(Ht) * v;
            if (!(E >= 1.0f)) continue;
            const float length = std::min(static_cast<float>(m), E);
            const int n = static_cast<int>(length);
            if (n <= 0) continue;
            float G = static_cast<float>(B) + 0.5f, K = static_cast<float>(j) + 0.5f;
            float H = g[0] * kToUnit - 0.5f + p.wind, I = -0.8f;
            float J = 0.0f, L = p.g0;
            const float ageStep = 1.0f / length;
            for (int k = 0;;) {
                const std::size_t at = cellOf(static_cast<int>(G), static_cast<int>(K), Wt);
                add(p.glow + at, J * L);
                const float* a = p.field + 4 * at;
                L *= p.lambda;
                if (++k >= n) break;
                const float U = J * J, U2 = U * U;
                I = (1.0f - U) * -0.008f + (a[3] * U2 + a[1] + I) * 0.998f;
                G += I;
                if (G < 0.0f || G >= static_cast<float>(Wt)) break;
                H = (a[2] * U2 + a[0] + H) * 0.998f;
                K += H;
                if (K < 0.0f || K >= static_cast<float>(Ht)) break;
                J += ageStep;
            }
        }
}

void MP_Task_calcPixelFireStreaks(TaskFuncParams t)
{
    const MP_RisingStreaks& p = passOf(t);
    const int Wt = p.width, Ht = p.height;
    const int m = MP_risingStepLimit(p.g0, p.lambda, Ht);
    if (m == 0) return;
    const float u = sizeRoot(p);
    const int c0 = t.task_index, cs = std::max(1, t.task_count);
    for (int j = t.y_start; j < t.y_end; ++j)
        for (int D = c0; D < Wt; D += cs) {
            const float v = opacityAt(p, D, j);
            const std::size_t seed = cellOf(D, j, Wt);
            const unsigned short* g = p.gradient + 3 * seed;
            const float length = (std::fabs(g[1] * kToUnit - 0.5f) * 2.0f - 0.005f) * u * static_cast<float>(Ht) * v;
            if (!(length >= 1.0f)) continue;
            const float l = std::min(static_cast<float>(m), length);
            const int n = static_cast<int>(l);
            if (n <= 0) continue;
            const unsigned short* s = p.image + 3 * seed;
            float colour[3], step[3];
            for (int c = 0; c < 3; ++c) {
                colour[c] = s[c] * kToUnit;
                step[c] = (p.flame[c] - colour[c]) / l;
            }
            float weight = p.g0;
            const float O = g[0] * kToUnit - 0.5f + p.wind;
            // One deposit at the cell; false once the streak has made its n deposits.
            int k = 0;
            const auto deposit = [&](std::size_t at) {
                std::uint64_t* cell = p.glow + 3 * at;
                for (int c = 0; c < 3; ++c) add(cell + c, colour[c] * weight);
                weight *= p.lambda;
                for (int c = 0; c < 3; ++c) colour[c] += step[c];
                return ++k < n;
            };
            if (p.fixedPoint) {
                // From the seed pixel itself, as the float walk does: 32768 units a pixel.
                std::int64_t P = static_cast<std::int64_t>(D) << 15, Q = static_cast<std::int64_t>(j) << 15;
                std::int64_t vc = -26213, vr = static_cast<std::int64_t>(O * 32767.0f);
                for (;;) {
                    const std::size_t at = cellOf(static_cast<int>(P >> 15), static_cast<int>(Q >> 15), Wt);
                    const unsigned short* a = p.gradient + 3 * at;
                    const int ar = a[0] - 32767, ab = a[2] - 32767;
                    if (!deposit(at)) break;
                    vc += ab;
                    P += vc;
                    if ((P >> 15) < 0 || (P >> 15) >= Wt) break;
                    vr += ar;
                    Q += vr;
                    if ((Q >> 15) < 0 || (Q >> 15) >= Ht) break;
                }
            } else {
                float N = static_cast<float>(D), U = static_cast<float>(j);
                float vc = -0.8f, vr = O;
                const float gain = p.scale * kToUnit;
                // A position above or left of the picture has left it, however little.
                const auto inside = [&](float at, int side) { return at >= 0.0f && static_cast<int>(at) < side; };
                while (inside(N, Wt) && inside(U, Ht)) {
                    const std::size_t at = cellOf(static_cast<int>(N), static_cast<int>(U), Wt);
                    const unsigned short* a = p.gradient + 3 * at;
                    const float ar = static_cast<float>(a[0]) - 32767.0f, ab = static_cast<float>(a[2]) - 32767.0f;
                    if (!deposit(at)) break;
                    vc += ab * gain;
                    N += vc;
                    if (!inside(N, Wt)) break;
                    vr += ar * gain;
                    U += vr;
                }
            }
        }
}

int MP_runRisingStreaks(MP_TaskFunc task, MP_RisingStreaks& pass)
{
    const int threads = std::max(1, MP_UI_GetIdealThreadCount());
    const int rows = pass.height;
    const int passes = std::max(1, rows / (8 * threads));
    TaskFuncParams base = MP_PassRecord(pass);
    base.task_count = threads;
    int start = 0;
    for (int i = 1; i <= passes; ++i) {
        const int end = std::min(rows, static_cast<int>(static_cast<float>(i) / static_cast<float>(passes) * rows));
        if (end <= start) continue;
        bool dropped = false;
        for (int k = 0; k < threads; ++k) {
            TaskFuncParams t = base;
            t.y_start = start;
            t.y_end = end;
            t.task_index = k;
            dropped |= !C_AddTask(task, t);
        }
        C_WaitTasks();
        if (dropped) return MP_CANCELLED;
        MP_ReportProgress(static_cast<float>(end) / static_cast<float>(rows));
        start = end;
    }
    return MP_SUCCESS;
}
