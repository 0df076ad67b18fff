#pragma once
// Streaks walked tile by tile over a shared glow layer, for any walk: the pass runners of the
// smoke, fire and glow streaks. Internal to MP_RisingStreaks.cpp and MP_KirlianStreaks.cpp.
//
// The streaks of a whole pass walked tile by tile. The picture is cut into tiles of tileColumns x
// tileRows cells. Round r starts the seeds of the r-th row of tiles; in a round each tile that holds
// streaks belongs to one task alone, which walks them (its new ones first) with plain adds into its
// own cells until each has ended or stands in another tile, whose queue for the next round takes it.
// A tile's cells and slopes stay in the cache while its streaks walk, no deposit needs an atomic add,
// and no cell is written by two cores at once; streaks that roam hundreds of rows from their seeds
// would otherwise wait for memory at almost every step. Every streak makes the same steps as in the
// tasks, and integer sums do not depend on the order of their adds: the layer is the tasks' one, on
// any number of threads. Streaks in flight: about those of two rows of tiles, in chunks from a pool.
//
// A walk gives: Lane, kChannels (glow values a cell), seedStep (seeds on every seedStep-th row and
// column), kLanes (streaks walked at once); width() and height() of its cell grid, glow() (the
// layer, kChannels values a cell, row by row), idle() (no streak can start); start(column, row, lane)
// sets a lane up from its seed (false when the seed starts nothing); cell(lane, column, row) the cell
// the lane's next step deposits into (false when it stands outside: that step would end it); and
// step(lane, add) makes that step with add(column, row, channel, value), false when the streak has
// ended. A step touches only the cell cell() named. A walk may also give walkTile(start, leave,
// bounds), which walks a tile's streaks its own way (start(lane) as above for the next streak,
// leave(lane, column, row) for one that stands outside the bounds, every other one walked to its
// end) and returns false when it cannot, before it has started any.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <new>

#include <immintrin.h>

#include "MP_KirlianStreaks.h"
#include "MP_Settings.h"
#include "MP_Status.h"
#include "MP_StreakLanes.h"
#include "MP_Task.h"

// The seeds of a picture part in order (rows, then columns), handed out one at a time.
struct MP_StreakSeeds {
    int row, rowStep, rowEnd, column, firstColumn, columnStep, width;
    bool next(int& seedColumn, int& seedRow)
    {
        while (row < rowEnd) {
            if (column < width) {
                seedColumn = column;
                seedRow = row;
                column += columnStep;
                return true;
            }
            row += rowStep;
            column = firstColumn;
        }
        return false;
    }
};

// Whether the processor has the vector registers of the eight-lane streak steps (AVX-512 F, DQ, VL).
inline bool MP_hasWideStreakLanes()
{
    static const bool wide = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
               __builtin_cpu_supports("avx512vl");
    }();
    return wide;
}

// The fixed-point deposits of eight lanes' values, for the lanes in m: MP_fixedStreakGlow of each.
__attribute__((target("avx512f,avx512dq,avx512vl"))) inline void MP_wideStreakDeposits(const float (&value)[3][8],
                                                                                     std::uint64_t (&out)[3][8],
                                                                                     __mmask8 m)
{
    const __m256 none = _mm256_setzero_ps(), limit = _mm256_set1_ps(2147483648.0f),
                 scale = _mm256_set1_ps(4294967296.0f);
    __mmask8 large = 0;
    for (int c = 0; c < 3; ++c) {
        const __m256 v = _mm256_load_ps(value[c]);
        const __mmask8 fits = _mm256_cmp_ps_mask(v, none, _CMP_GT_OQ) & _mm256_cmp_ps_mask(v, limit, _CMP_LT_OQ);
        large |= _mm256_cmp_ps_mask(v, limit, _CMP_GE_OQ);
        _mm512_store_si512(out[c], _mm512_maskz_mov_epi64(fits, _mm512_cvttps_epi64(_mm256_mul_ps(v, scale))));
    }
    large &= m;
    if (large)  // 2^31 units and more: the plain conversion
        for (int l = 0; l < 8; ++l)
            if (large >> l & 1)
                for (int c = 0; c < 3; ++c) out[c][l] = MP_fixedStreakGlow(value[c][l]);
}

// One deposit of eight lanes, for the lanes in m: each adds its colour times its weight, in fixed point, to its cell
// of glow (three values a cell); then the colours step on, the weights fade and the counts grow by one. The lanes
// whose count reached their length come back.
__attribute__((target("avx512f,avx512dq,avx512vl"))) inline __mmask8 MP_wideStreakDeposit(
    float (&colour)[3][8], const float (&step)[3][8], float (&weight)[8], float fade, const std::int64_t (&cell)[8],
    std::uint64_t* glow, int (&k)[8], const int (&n)[8], __mmask8 m)
{
    alignas(32) float product[3][8];
    alignas(64) std::uint64_t deposit[3][8];
    const __m256 wt = _mm256_load_ps(weight);
    for (int c = 0; c < 3; ++c) {
        _mm256_store_ps(product[c], _mm256_mul_ps(_mm256_load_ps(colour[c]), wt));
        _mm256_store_ps(colour[c], _mm256_add_ps(_mm256_load_ps(colour[c]), _mm256_load_ps(step[c])));
    }
    _mm256_store_ps(weight, _mm256_mul_ps(wt, _mm256_set1_ps(fade)));
    MP_wideStreakDeposits(product, deposit, m);
    for (unsigned bits = m; bits; bits &= bits - 1) {
        const int l = __builtin_ctz(bits);
        std::uint64_t* g = glow + 3 * static_cast<std::size_t>(cell[l]);
        g[0] += deposit[0][l];
        g[1] += deposit[1][l];
        g[2] += deposit[2][l];
    }
    const __m256i vk = _mm256_add_epi32(_mm256_load_si256(reinterpret_cast<const __m256i*>(k)), _mm256_set1_epi32(1));
    _mm256_store_si256(reinterpret_cast<__m256i*>(k), vk);
    return _mm256_cmpge_epi32_mask(vk, _mm256_load_si256(reinterpret_cast<const __m256i*>(n)));
}

// A tile's streaks eight at a time, each lane of the vector registers one streak (for a walk's
// walkTile, see above). Lanes gives Lane, put(l, lane), get(l) and advance(live, ended, away): one
// step of every lane in live (bit l: lane l), the lanes whose streak ended and those that stand
// outside the tile afterwards (away), whose cells it leaves in column[l], row[l]. Away lanes go to
// leave(); both kinds are refilled from start() until it has no streak left.
template <class Lanes, class Start, class Leave>
__attribute__((target("avx512f,avx512dq,avx512vl"))) void MP_walkWideStreakLanes(Lanes& lanes, Start& start,
                                                                                Leave& leave)
{
    unsigned live = 0;
    const auto refill = [&](int l) {
        typename Lanes::Lane lane{};
        if (start(lane)) {
            lanes.put(l, lane);
            live |= 1u << l;
        } else {
            live &= ~(1u << l);
        }
    };
    for (int l = 0; l < 8; ++l) refill(l);
    while (live) {
        unsigned ended = 0, away = 0;
        lanes.advance(live, ended, away);
        for (unsigned bits = ended | away; bits; bits &= bits - 1) {
            const int l = __builtin_ctz(bits);
            if (away >> l & 1) leave(lanes.get(l), lanes.column[l], lanes.row[l]);
            refill(l);
        }
    }
}

// The cells of a tile: columns [c0, c1), rows [r0, r1).
struct MP_StreakTileBounds {
    int c0, c1, r0, r1;
};

template <class Walk>
class MP_StreakTiles {
public:
    using Lane = typename Walk::Lane;
    using Bounds = MP_StreakTileBounds;

    MP_StreakTiles(const Walk& walk, int tileColumns, int tileRows)
        : walk_(walk), columns_(std::max(1, tileColumns)), rows_(std::max(1, tileRows)),
          tilesX_((walk.width() + columns_ - 1) / columns_), tilesY_((walk.height() + rows_ - 1) / rows_)
    {
    }
    MP_StreakTiles(const MP_StreakTiles&) = delete;
    MP_StreakTiles& operator=(const MP_StreakTiles&) = delete;
    ~MP_StreakTiles()
    {
        while (blocks_) {
            Block* b = blocks_;
            blocks_ = b->next;
            delete b;
        }
    }

    int run()
    {
        if (walk_.idle() || walk_.width() <= 0 || walk_.height() <= 0) return MP_SUCCESS;
        const std::size_t tiles = static_cast<std::size_t>(tilesX_) * static_cast<std::size_t>(tilesY_);
        for (int k = 0; k < 2; ++k) {
            queued_[k].reset(new (std::nothrow) std::atomic<Chunk*>[tiles]);
            waiting_[k].reset(new (std::nothrow) std::atomic<int>[tiles]);
            listed_[k].reset(new (std::nothrow) int[tiles]);
            if (!queued_[k] || !waiting_[k] || !listed_[k]) return MP_OUTOFMEMORY;
            for (std::size_t i = 0; i < tiles; ++i) {
                queued_[k][i].store(nullptr, std::memory_order_relaxed);
                waiting_[k][i].store(0, std::memory_order_relaxed);
            }
            count_[k].store(0, std::memory_order_relaxed);
        }
        const int threads = std::max(1, MP_UI_GetIdealThreadCount());
        TaskFuncParams base{};
        base.vparams = this;
        int n = 0;  // tiles listed for this round
        for (round_ = 0;; ++round_) {
            const int now = round_ & 1;
            int* list = listed_[now].get();
            if (round_ < tilesY_) {
                // The tiles with new seeds take part whether or not streaks already wait in them.
                for (int tile = round_ * tilesX_; tile < (round_ + 1) * tilesX_; ++tile)
                    if (!queued_[now][tile].load(std::memory_order_relaxed)) list[n++] = tile;
            } else if (n == 0) {
                return MP_SUCCESS;
            }
            // Four tasks a thread, dealt the tiles in turn from the most streaks down (new seeds count
            // as a full tile), so that each has about the same share and none ends a round alone.
            const std::atomic<int>* waiting = waiting_[now].get();
            const int full = columns_ * rows_;
            const auto weight = [&](int tile) {
                return waiting[tile].load(std::memory_order_relaxed) + (tile / tilesX_ == round_ ? full : 0);
            };
            std::sort(list, list + n, [&](int a, int b) {
                const int wa = weight(a), wb = weight(b);
                return wa != wb ? wa > wb : a < b;
            });
            count_[now ^ 1].store(0, std::memory_order_relaxed);
            listedCount_ = n;
            hands_ = std::min(n, 4 * threads);
            // Each band takes the hands of its rows: hand h the listed tiles h, h + hands, ...
            if (const int status = MP_RunBands(
                    [](TaskFuncParams t) {
                        auto& self = *static_cast<MP_StreakTiles*>(t.vparams);
                        const int* tiles = self.listed_[self.round_ & 1].get();
                        for (int h = t.y_start; h < t.y_end; ++h)
                            for (int i = h; i < self.listedCount_; i += self.hands_) self.walkTile(tiles[i]);
                    },
                    base, hands_, hands_);
                status != MP_SUCCESS)
                return status;
            if (failed_.load(std::memory_order_relaxed)) return MP_OUTOFMEMORY;  // streaks were dropped
            if (round_ < tilesY_) MP_ReportProgress(static_cast<float>(round_ + 1) / static_cast<float>(tilesY_));
            n = count_[now ^ 1].load(std::memory_order_relaxed);
        }
    }

private:
    static constexpr int kChunkLanes = 64;
    struct Chunk {
        Chunk* next;
        int count;
        Lane lanes[kChunkLanes];
    };
    struct Block {
        Block* next;
        Chunk chunks[64];
    };
    // The streaks a task sends on, gathered by destination tile so that a chunk is queued at a time.
    struct Outbox {
        static constexpr int kOpen = 8;
        int tile[kOpen];
        Chunk* chunk[kOpen];
        int open = 0, evict = 0;
    };

    // A free chunk (null when no memory is left for one).
    Chunk* take()
    {
        const std::lock_guard<std::mutex> lock(pool_);
        if (!free_) {
            Block* b = new (std::nothrow) Block;
            if (!b) return nullptr;
            b->next = blocks_;
            blocks_ = b;
            for (Chunk& c : b->chunks) {
                c.next = free_;
                free_ = &c;
            }
        }
        Chunk* c = free_;
        free_ = c->next;
        c->next = nullptr;
        c->count = 0;
        return c;
    }
    void give(Chunk* c)
    {
        const std::lock_guard<std::mutex> lock(pool_);
        c->next = free_;
        free_ = c;
    }
    // Chunk c into the next round's queue of tile, which that round then lists.
    void post(int tile, Chunk* c)
    {
        const int next = (round_ & 1) ^ 1;
        std::atomic<Chunk*>& head = queued_[next][tile];
        Chunk* old = head.load(std::memory_order_relaxed);
        do c->next = old;
        while (!head.compare_exchange_weak(old, c, std::memory_order_release, std::memory_order_relaxed));
        waiting_[next][tile].fetch_add(c->count, std::memory_order_relaxed);
        if (!old) listed_[next][count_[next].fetch_add(1, std::memory_order_relaxed)] = tile;
    }
    void send(Outbox& o, int tile, const Lane& lane)
    {
        int i = 0;
        while (i < o.open && o.tile[i] != tile) ++i;
        if (i == o.open) {
            if (o.open < Outbox::kOpen) {
                ++o.open;
            } else {
                i = o.evict;
                o.evict = (o.evict + 1) % Outbox::kOpen;
                if (o.chunk[i]) post(o.tile[i], o.chunk[i]);
            }
            o.tile[i] = tile;
            o.chunk[i] = nullptr;
        }
        if (!o.chunk[i] && !(o.chunk[i] = take())) {
            failed_.store(true, std::memory_order_relaxed);
            return;
        }
        Chunk* c = o.chunk[i];
        c->lanes[c->count++] = lane;
        if (c->count == kChunkLanes) {
            post(tile, c);
            o.chunk[i] = nullptr;
        }
    }

    void walkTile(int tile)
    {
        const int tx = tile % tilesX_, ty = tile / tilesX_;
        const int c0 = tx * columns_, c1 = std::min(walk_.width(), c0 + columns_);
        const int r0 = ty * rows_, r1 = std::min(walk_.height(), r0 + rows_);
        // The tile's seeds in the round of its row of tiles, on the pass's seed pattern.
        const int S = Walk::seedStep;
        const int firstColumn = (c0 + S - 1) / S * S;
        MP_StreakSeeds seeds{(r0 + S - 1) / S * S, S, ty == round_ ? r1 : r0, firstColumn, firstColumn, S, c1};
        Chunk* inbox = queued_[round_ & 1][tile].exchange(nullptr, std::memory_order_acquire);
        waiting_[round_ & 1][tile].store(0, std::memory_order_relaxed);
        int taken = 0;
        Outbox out;
        std::uint64_t* glow = walk_.glow();
        const std::size_t width = static_cast<std::size_t>(walk_.width());
        const auto add = [glow, width](int column, int row, int c, float value) {
            const std::size_t cell = static_cast<std::size_t>(row) * width + static_cast<std::size_t>(column);
            glow[cell * Walk::kChannels + c] += MP_fixedStreakGlow(value);
        };
        const auto start = [&](Lane& lane) {
            int column, row;
            while (seeds.next(column, row))
                if (walk_.start(column, row, lane)) return true;
            while (inbox) {
                if (taken < inbox->count) {
                    lane = inbox->lanes[taken++];
                    return true;
                }
                Chunk* done = inbox;
                inbox = inbox->next;
                taken = 0;
                give(done);
            }
            return false;
        };
        const auto leave = [&](const Lane& lane, int column, int row) {
            send(out, row / rows_ * tilesX_ + column / columns_, lane);
        };
        const Bounds bounds{c0, c1, r0, r1};
        bool walked = false;
        if constexpr (requires { walk_.walkTile(start, leave, bounds); }) walked = walk_.walkTile(start, leave, bounds);
        if (!walked)
            MP_walkStreakLanes<Lane, Walk::kLanes>(start, [&](Lane& lane) {
                int column, row;
                if (!walk_.cell(lane, column, row)) return false;
                if (column < c0 || column >= c1 || row < r0 || row >= r1) {
                    leave(lane, column, row);
                    return false;
                }
                return walk_.step(lane, add);
            });
        for (int i = 0; i < out.open; ++i)
            if (out.chunk[i]) post(out.tile[i], out.chunk[i]);
    }

    const Walk walk_;
    const int columns_, rows_, tilesX_, tilesY_;
    int round_ = 0, listedCount_ = 0, hands_ = 1;  // written between rounds only
    // Per round parity: each tile's queue of chunks and its number of streaks, and the list of tiles
    // with streaks queued.
    std::unique_ptr<std::atomic<Chunk*>[]> queued_[2];
    std::unique_ptr<std::atomic<int>[]> waiting_[2];
    std::unique_ptr<int[]> listed_[2];
    std::atomic<int> count_[2];
    std::atomic<bool> failed_{false};
    std::mutex pool_;  // guards blocks_ and free_
    Block* blocks_ = nullptr;
    Chunk* free_ = nullptr;
};

