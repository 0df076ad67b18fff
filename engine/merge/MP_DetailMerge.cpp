// Detail merges (group and vote weights), their compression curve and smoothing pass, the
// horizontal-and-vertical box blur of weight maps, and the sorts of the merge.
#include "MP_DetailMerge.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "MP_Arguments.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

// Weight of an exposure that takes full part in a pixel. The vote and smoothing steps rely on maps
// that hold nothing but 0 and this value, since they count full pixels by adding them up.
constexpr int kFull = 65535;
// One column entry can reach 3 * 65535 * (2L + 1) when R, G and B are summed together, which still
// fits a 32-bit int up to L = 5460; a larger limit would need wider column sums.
constexpr int kMaxRadius = MP_MAX_KERNEL_HEIGHT;  // window radius limit (keeps column sums in int)

// Pass variables of the running detail merge (one at a time).
struct TaskParamsV {
    // Images read and weight maps written by the bands. Each band writes just the rows y_start to
    // y_end - 1 of the maps, so bands need no lock between them.
    MP_HDR_DATA* record;
    // Drives the grouping distance: the group search starts at MP_DETAIL_THRESHOLD_UNIT * K and
    // may widen it up to K times. runDetailMerge clamps it to 1 .. 1000.
    int K;
    // Window radius of the local means, 0 meaning the pixel alone, and also the number of
    // smoothing passes over each finished map.
    int L;
    int n;
    int width;
    int height;
    float compression;
    const unsigned short* source;  // smoothing pass: map read
    unsigned short* destination;   // smoothing pass: map written
    mutable std::atomic<bool> allocFailed{false};  // a band gave up for lack of memory
};


// The task record carries the pass variables as an untyped pointer, so a task of this file must be
// started with a record made from a TaskParamsV. That object has to outlive the bands, which is
// why the drivers keep it on their stack until the run has returned.
inline const TaskParamsV& vars(const TaskFuncParams& t) { return *static_cast<const TaskParamsV*>(t.vparams); }

// ---------------------------------------------------------------------------------------------
// Running window sums of one task. Column sums hold, per plane, exposure and column, the sum of
// the 2L + 1 rows around the current row (rows clamped); row values are then running sums of
// 2L + 1 column sums (columns clamped), divided and passed through the compression curve.
// planes 1: the sum R + G + B; planes 3: the channels.
class BandWindow {
public:
    // Takes no memory yet, because a constructor could not report the failure; allocate() must
    // succeed before moveTo() or any row function is called.
    BandWindow(const TaskParamsV& v, int planes) : m_v(v), m_w(static_cast<std::size_t>(v.width)), m_planes(planes) {}
    ~BandWindow() { delete[] m_colsum; }
    BandWindow(const BandWindow&) = delete;
    BandWindow& operator=(const BandWindow&) = delete;

    bool allocate()
    {
        m_colsum = new (std::nothrow) int[static_cast<std::size_t>(m_planes) * static_cast<std::size_t>(m_v.n) * m_w];
        return m_colsum != nullptr;
    }

    // Column sums for row y: computed from scratch at the band's first row, else moved down one row.
    void moveTo(int y, bool first)
    {
        // The caller has to step y by exactly one after the first row. With L = 1 and y = 0 the
        // window holds rows 0, 0 and 1; moving to y = 1 adds row 2 and removes row 0 once, leaving
        // rows 0, 1 and 2, so the clamped copies at the border cancel out by themselves.
        const int L = m_v.L, h = m_v.height;
        for (int e = 0; e < m_v.n; ++e) {
            if (first) {
                for (int p = 0; p < m_planes; ++p) std::fill_n(col(p, e), m_w, 0);
                for (int k = -L; k <= L; ++k) addRow(e, std::clamp(y + k, 0, h - 1), 1);
            } else {
                addRow(e, std::min(y + L, h - 1), 1);   // row min(y' + L + 1, h - 1), y' = y - 1
                addRow(e, std::max(y - 1 - L, 0), -1);  // row max(y' - L, 0)
            }
        }
    }

    // Local values of plane p of exposure e along the current row: table[S / divisor].
    void rowValues(int e, int p, int* out, int divisor) const
    {
        const int* c = col(p, e);
        const int L = m_v.L;
        const int last = static_cast<int>(m_w) - 1;
        // 64 bits are needed here although the column sums are int: on a white picture with R + G
        // + B summed, the total passes the int range from L = 52 on.
        std::int64_t S = 0;
        for (int k = -L; k <= L; ++k) S += c[std::clamp(k, 0, last)];
        for (int x = 0; x <= last; ++x) {
            // The table is applied to the mean, not to the single pixels. S is at most 65535 *
            // divisor, so the index stays within 0 .. 65535.
            out[x] = MP_itemp_table[S / divisor];
            // Slides the window from x to x + 1. With L = 1 the sum at x = 0 is c[0] + c[0] +
            // c[1]; adding c[2] and removing c[0] gives the sum for x = 1. Near the right edge the
            // last column is added repeatedly.
            S += c[std::min(x + L + 1, last)] - c[std::max(x - L, 0)];
        }
    }

    // Channel values (three planes) and the brightness of their sum along the current row.
    void rowChannelValues(int e, int* r, int* g, int* b, int* brightness, int area) const
    {
        const int* cr = col(0, e);
        const int* cg = col(1, e);
        const int* cb = col(2, e);
        const int L = m_v.L;
        const int last = static_cast<int>(m_w) - 1;
        std::int64_t SR = 0, SG = 0, SB = 0;
        for (int k = -L; k <= L; ++k) {
            const int x = std::clamp(k, 0, last);
            SR += cr[x];
            SG += cg[x];
            SB += cb[x];
        }
        for (int x = 0; x <= last; ++x) {
            r[x] = MP_itemp_table[SR / area];
            g[x] = MP_itemp_table[SG / area];
            b[x] = MP_itemp_table[SB / area];
            // Brightness is the mean of the raw channel sums put through the curve once, which
            // differs from averaging the three compressed channel values. A caller that groups by
            // channel passes null and spares the lookup.
            if (brightness) brightness[x] = MP_itemp_table[(SR + SG + SB) / (3 * static_cast<std::int64_t>(area))];
            const int add = std::min(x + L + 1, last), remove = std::max(x - L, 0);
            SR += cr[add] - cr[remove];
            SG += cg[add] - cg[remove];
            SB += cb[add] - cb[remove];
        }
    }

private:
    int* col(int p, int e) const
    {
        // Order in memory is plane, then exposure, then column, so the columns of one exposure and
        // plane lie together and the running sums read them in sequence.
        return m_colsum +
               (static_cast<std::size_t>(p) * static_cast<std::size_t>(m_v.n) + static_cast<std::size_t>(e)) * m_w;
    }
    void addRow(int e, int y, int sign)
    {
        // Pixels are three interleaved 16-bit values. Sign is 1 for a row that enters the window
        // and -1 for one that leaves; both must use the same clamping rule, or the sums drift from
        // row to row.
        const unsigned short* row = m_v.record->image[e] + static_cast<std::size_t>(y) * m_w * 3;
        if (m_planes == 1) {
            int* c = col(0, e);
            for (std::size_t x = 0; x < m_w; ++x) c[x] += sign * (row[x * 3] + row[x * 3 + 1] + row[x * 3 + 2]);
        } else {
            for (int p = 0; p < 3; ++p) {
                int* c = col(p, e);
                for (std::size_t x = 0; x < m_w; ++x) c[x] += sign * row[x * 3 + static_cast<std::size_t>(p)];
            }
        }
    }

    const TaskParamsV& m_v;
    std::size_t m_w;
    int m_planes;
    int* m_colsum = nullptr;
};

// Int rows of a task (n x w values each), freed together.
class Rows {
public:
    Rows(int count, std::size_t size)
    {
        // A failed row does not end the loop; it only clears m_ok, and the task checks ok() before
        // it touches a row. Count must not exceed the six slots of m_rows.
        for (int i = 0; i < count; ++i) {
            m_rows[i] = new (std::nothrow) int[size];
            if (m_rows[i] == nullptr) m_ok = false;
        }
    }
    ~Rows()
    {
        // Slots that were not requested or could not be had are null, and delete[] on null does
        // nothing.
        for (int* r : m_rows) delete[] r;
    }
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    bool ok() const { return m_ok; }
    int* operator[](int i) const { return m_rows[i]; }

private:
    int* m_rows[6] = {};
    bool m_ok = true;
};

inline std::size_t pixelIndex(const TaskParamsV& v, int x, int y)
{
    // Both factors are widened before the multiplication, so large pictures do not overflow int.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(v.width) + static_cast<std::size_t>(x);
}

int windowArea(int L) { return (2 * L + 1) * (2 * L + 1); }

// Marks the band as done (whether it computed or gave up for lack of memory).
void finishBand(const TaskFuncParams& t, bool allocated)
{
    // A task has no return value, so the failure travels through this flag. It is atomic because
    // several bands may set it at once, and nothing clears it during the run: one failed band is
    // enough to fail the merge.
    if (!allocated) vars(t).allocFailed.store(true);
}

// Group of the brightness values of one pixel: sorted stable by value, group marked in the maps.
template <class Mark>
void brightnessGroup(const TaskParamsV& v, const int* values, std::size_t stride, std::size_t x, Mark mark)
{
    int keys[MP_MAX_HDR_IMAGES] = {}, tags[MP_MAX_HDR_IMAGES] = {};
    for (int e = 0; e < v.n; ++e) {
        // Values are stored exposure after exposure, so pixel x of exposure e lies at e * stride +
        // x. The tag remembers the exposure, since sorting moves the key away from its index.
        keys[e] = values[static_cast<std::size_t>(e) * stride + x];
        tags[e] = e;
    }
    // The end is exclusive here, whereas the quick sorts below take the index of the last entry;
    // mixing the two up drops or overruns one exposure.
    MP_insertionSort(keys, tags, 0, v.n);
    const MP_DetailGroup g = MP_DetailLargestGroup(keys, v.n, v.K);
    for (int i = g.start; i < g.start + g.length; ++i) mark(tags[i]);
}

// Reveal weight of a value outside the group [A, B].
inline int revealWeight(int value, int A, int B)
{
    int d = 0;
    if (value < A)
        d = (value - A) >> 4;  // arithmetic shift: rounds toward minus infinity
    else if (value > B)
        d = (value - B) >> 4;
    // Grows with the square of the distance, and small distances vanish: 255 above B gives d = 15
    // and 225 >> 8 = 0, while 256 above gives d = 16 and weight 1. Below A the shift rounds away
    // from zero, so 241 is already enough for weight 1. A value inside the group keeps d = 0.
    return (d * d) >> 8;
}

// Runs a pass over the rows in `rounds` rounds of T bands (the merge's band pattern) and waits
// after each round; after round r, progress(r) is called. MP_SUCCESS or MP_CANCELLED.
template <class Progress>
int runRounds(MP_TaskFunc task, const TaskFuncParams& base, int height, int rounds, Progress progress)
{
    // The lambda captures nothing so that it can be handed over as a plain function pointer; the
    // real callback comes back through the context pointer, which is valid because progress lives
    // until this call returns.
    return MP_RunBandsInBatches(
        task, base, height, rounds,
        [](int round, int, void* context) { (*static_cast<Progress*>(context))(round); }, &progress);
}

int roundCount(int height, float rowsFactor)
{
    // Aims at bands of about 64 rows at factor 1: 4096 rows on 8 threads give 4096 / 512 = 8
    // rounds of 8 bands. Factor 2 halves the bands, and small pictures still get 2 rounds.
    const float T = static_cast<float>(MP_UI_GetIdealThreadCount());
    return std::max(2, static_cast<int>(rowsFactor * static_cast<float>(height) / (64.0f * T)));
}

// Decides how runDetailMerge treats a task, not which task runs: MultiMedian and LumBubble get
// twice the rounds, and Reveal skips the smoothing.
enum class DetailKind { Median, RGBMedian, MultiMedian, LumBubble, Reveal };

// Common path of the merges: check everything, get the scratch map, build the compression table,
// clear the weight maps, let the task fill them band by band, then smooth each map. Arguments and
// scratch memory are settled before the first write, so those early returns leave the maps as they
// were; a failure or cancellation later leaves them partly done.
int runDetailMerge(DetailKind kind, MP_TaskFunc task, MP_HDR_DATA* record, int K, int L, int n, int category,
                   float compression, float progressStart, float progressSpan)
{
    // The tasks hold one entry per exposure in stack arrays of MP_MAX_HDR_IMAGES, so a larger n
    // must not get through.
    if (record == nullptr || n > MP_MAX_HDR_IMAGES) return MP_ZEROPOINTER;
    if (n <= 0) return MP_SUCCESS;
    const int w = record->width, h = record->height;
    if (const int status = MP_CheckPicture(w, h); status != MP_SUCCESS) return status;
    const std::int64_t count = MP_HDRPixelCount(w, h);
    // Checks the images and maps of the exposures in use before any of them is touched; slots from
    // n on may stay null.
    for (int e = 0; e < n; ++e)
        if (record->image[e] == nullptr || record->weightmap[e] == nullptr) return MP_ZEROPOINTER;
    K = std::clamp(K, 1, 1000);
    L = std::clamp(L, 0, kMaxRadius);
    const std::size_t pixels = static_cast<std::size_t>(count);

    // Scratch buffer of the smoothing passes, had before anything is written: unsmoothed maps
    // are not the merge that was asked for.
    unsigned short* scratch = nullptr;
    // Reveal weights are graded, and the majority vote would flatten them to 0 or 65535, so that
    // kind needs no scratch. With L = 0 there are no smoothing passes either.
    if (kind != DetailKind::Reveal && L > 0) {
        scratch = static_cast<unsigned short*>(MP_UpdateBuffer(static_cast<std::uint64_t>(pixels) * 2));
        if (scratch == nullptr) return MP_OUTOFMEMORY;
    }

    // Has to be complete before the group phase, because every window mean is looked up in this
    // table. The table is shared by the whole program part, so two merges with different
    // compression cannot run side by side.
    int status = MP_calcDetailCompressionTable(compression);
    if (status != MP_SUCCESS) return status;
    // The tasks depend on cleared maps: most write only the exposures they select and leave the
    // rest alone, and MultiMedian counts its votes up from zero.
    for (int e = 0; e < n; ++e) std::memset(record->weightmap[e], 0, pixels * sizeof(unsigned short));

    // The call's pass variables; its bands read them through their task record.
    TaskParamsV v{};
    v.record = record;
    v.K = K;
    v.L = L;
    v.n = n;
    v.width = w;
    v.height = h;
    v.compression = compression;
    const TaskFuncParams base = MP_PassRecord(v);

    // Group phase.
    const bool doubleRounds = kind == DetailKind::MultiMedian || kind == DetailKind::LumBubble;
    const int rounds = roundCount(h, doubleRounds ? 2.0f : 1.0f);
    // The group phase takes the first 70 % of the progress span: with 8 rounds, start 0 and span
    // 1, the fourth round reports 4 / 8 * 0.7 = 0.35.
    status = runRounds(task, base, h, rounds, [&](int r) {
        C_AddMessage(category,
                     static_cast<float>(r + 1) / static_cast<float>(rounds) * progressSpan * 0.7f + progressStart);
    });
    if (status != MP_SUCCESS) return status;
    // Tested only after the bands have finished, since a band that ran out of memory leaves its
    // rows at zero and otherwise looks like a normal one.
    if (v.allocFailed.load()) return MP_OUTOFMEMORY;

    // Smoothing phase: L majority-vote passes per map, alternating between map and scratch.
    if (kind == DetailKind::Reveal || scratch == nullptr || L <= 0) return MP_SUCCESS;
    const int smoothRounds = roundCount(h, 1.0f);
    // The maps are smoothed one after another, so a single scratch buffer serves them all.
    for (int e = 0; e < n; ++e) {
        unsigned short* from = record->weightmap[e];
        unsigned short* to = scratch;
        for (int pass = 0; pass < L; ++pass) {
            // The task record was built once and refers to v, so changing these two pointers
            // redirects the next pass. This may happen only between passes, when no band is
            // reading them.
            v.source = from;
            v.destination = to;
            status = runRounds(MP_TaskErode_calcPixelHDRDetailMedian, base, h, smoothRounds, [](int) {});
            if (status != MP_SUCCESS) return status;
            // After the swap, from names the newest result. The pass needs two buffers because
            // each output pixel reads neighbours that an in-place pass would already have changed.
            std::swap(from, to);
        }
        // An odd number of passes ends in the scratch buffer: with L = 3 the data goes map,
        // scratch, map, scratch and must be copied back. With an even L it is already in the map.
        if (from == scratch) std::memcpy(record->weightmap[e], scratch, pixels * sizeof(unsigned short));
        if (e % 8 == 0 || e == n - 1)
            C_AddMessage(category, static_cast<float>(e + 1) / static_cast<float>(n) * progressSpan * 0.3f +
                                       progressSpan * 0.7f + progressStart);
    }
    return MP_SUCCESS;
}

}  // namespace

// =============================================================================================
// Group search

MP_DetailGroup MP_DetailLargestGroup(const int* sorted, int count, int K, const int* const* channels)
{
    // No values give an empty group, one value gives itself. Callers that read the group's ends
    // need at least one exposure, which runDetailMerge ensures.
    if (count <= 1) return {0, count < 1 ? 0 : 1};
    // The limit rises by this step each round, so with K = 3 the spread must stay below 3, 6 and
    // finally 9 threshold units. The 64-bit type keeps the growing limit and the differences from
    // overflowing.
    const std::int64_t step = static_cast<std::int64_t>(MP_DETAIL_THRESHOLD_UNIT) * std::max(K, 1);
    std::int64_t E = step;
    MP_DetailGroup best{0, 1};
    for (int round = 1;; ++round) {
        best = {0, 1};
        std::int64_t bestSpread = 0;
        int runStart = 0, runLength = 1;
        int lo[3] = {}, hi[3] = {};
        if (channels)
            for (int c = 0; c < 3; ++c) lo[c] = hi[c] = channels[c][0];
        // One sweep over the ascending values cuts them into runs that do not overlap; a value
        // that does not fit closes the run and opens the next. With E = 10 the values 10, 18, 30,
        // 31 form 10, 18 and 30, 31.
        for (int i = 1; i < count; ++i) {
            const std::int64_t spread = static_cast<std::int64_t>(sorted[i]) - sorted[runStart];
            bool join = spread < E;
            if (join && channels)
                for (int c = 0; c < 3 && join; ++c) {
                    // The values are sorted by brightness only, so a channel can rise and fall
                    // within a run; its lowest and highest value so far are tracked and tested
                    // with the newcomer included. This keeps exposures apart that are equally
                    // bright but differ in colour.
                    const int value = channels[c][i];
                    join = static_cast<std::int64_t>(std::max(hi[c], value)) - std::min(lo[c], value) < E;
                }
            if (join) {
                ++runLength;
                if (channels)
                    for (int c = 0; c < 3; ++c) {
                        lo[c] = std::min(lo[c], channels[c][i]);
                        hi[c] = std::max(hi[c], channels[c][i]);
                    }
                // Length decides first, then the smaller brightness spread: of the runs 10, 18 and
                // 30, 31 the second wins with spread 1 against 8. On a full tie the earlier,
                // darker run stays.
                if (runLength > best.length || (runLength == best.length && spread < bestSpread)) {
                    best = {runStart, runLength};
                    bestSpread = spread;
                }
            } else {
                runStart = i;
                runLength = 1;
                if (channels)
                    for (int c = 0; c < 3; ++c) lo[c] = hi[c] = channels[c][i];
            }
        }
        // The search ends at the tightest limit that brings at least two values together. If K
        // rounds find no pair, the result is {0, 1}, the first value of the sorted order alone, so
        // a group is never empty here.
        if (best.length >= 2 || round >= K) break;
        E += step;
    }
    return best;
}

// =============================================================================================
// Task bodies

void MP_Task_calcPixelHDRDetailMedian(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const std::size_t w = static_cast<std::size_t>(v.width);
    BandWindow window(v, 1);
    Rows rows(1, static_cast<std::size_t>(v.n) * w);
    if (!window.allocate() || !rows.ok()) return finishBand(t, false);
    int* values = rows[0];
    // The sums hold R + G + B over the window, hence the factor 3: with L = 1 the divisor is 27.
    const int divisor = 3 * windowArea(v.L);
    for (int y = t.y_start; y < t.y_end; ++y) {
        // Each band starts its window afresh at its own first row, so the result does not depend
        // on how the picture is cut into bands.
        window.moveTo(y, y == t.y_start);
        for (int e = 0; e < v.n; ++e) window.rowValues(e, 0, values + static_cast<std::size_t>(e) * w, divisor);
        const std::size_t rowStart = pixelIndex(v, 0, y);
        for (std::size_t x = 0; x < w; ++x)
            brightnessGroup(v, values, w, x, [&](int e) { v.record->weightmap[e][rowStart + x] = kFull; });
    }
    finishBand(t, true);
}

// Runs the band's rows of a colour detail merge: per pixel the exposures' window means (brightness
// as key, R, G, B), sorted by sort together with the exposure tags, then the largest brightness
// group; onGroup(keys, tags, group, pixel) applies the merge's rule.
template <class Sort, class OnGroup>
void sortedColourGroups(TaskFuncParams t, Sort sort, OnGroup onGroup)
{
    const TaskParamsV& v = vars(t);
    const std::size_t w = static_cast<std::size_t>(v.width);
    const std::size_t plane = static_cast<std::size_t>(v.n) * w;
    BandWindow window(v, 3);
    Rows rows(4, plane);  // brightness, R, G, B
    if (!window.allocate() || !rows.ok()) return finishBand(t, false);
    const int area = windowArea(v.L);
    for (int y = t.y_start; y < t.y_end; ++y) {
        window.moveTo(y, y == t.y_start);
        for (int e = 0; e < v.n; ++e) {
            const std::size_t o = static_cast<std::size_t>(e) * w;
            window.rowChannelValues(e, rows[1] + o, rows[2] + o, rows[3] + o, rows[0] + o, area);
        }
        const std::size_t rowStart = pixelIndex(v, 0, y);
        for (std::size_t x = 0; x < w; ++x) {
            int keys[MP_MAX_HDR_IMAGES] = {}, r[MP_MAX_HDR_IMAGES] = {}, g[MP_MAX_HDR_IMAGES] = {},
                b[MP_MAX_HDR_IMAGES] = {}, tags[MP_MAX_HDR_IMAGES] = {};
            for (int e = 0; e < v.n; ++e) {
                const std::size_t i = static_cast<std::size_t>(e) * w + x;
                keys[e] = rows[0][i];
                r[e] = rows[1][i];
                g[e] = rows[2][i];
                b[e] = rows[3][i];
                tags[e] = e;
            }
            // The two callers bring different sorts, which may order equal keys differently. The
            // channel test in the group search depends on that order, so exchanging the sorts can
            // change the weights. Both take the last index, not the end.
            sort(keys, r, g, b, tags, 0, v.n - 1);
            const int* channels[3] = {r, g, b};
            const MP_DetailGroup group = MP_DetailLargestGroup(keys, v.n, v.K, channels);
            onGroup(keys, tags, group, rowStart + x);
        }
    }
    finishBand(t, true);
}

// Gives full weight to each exposure whose brightness and three channels lie close together with
// the others of the largest group; the rest keep the zero from the clearing.
void MP_Task_calcPixelHDRDetailRGBMedian(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    sortedColourGroups(t, MP_quickSortInsertionRGB,
                       [&](const int*, const int* tags, const MP_DetailGroup& group, std::size_t pixel) {
                           for (int i = group.start; i < group.start + group.length; ++i)
                               v.record->weightmap[tags[i]][pixel] = kFull;
                       });
}

// Searches a group in each channel on its own and uses the weight maps as vote counters in
// between: an exposure in the red and green group but not in the blue one has 2 votes and ends
// with weight 0.
void MP_Task_calcPixelHDRDetailMultiMedian(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const std::size_t w = static_cast<std::size_t>(v.width);
    const std::size_t plane = static_cast<std::size_t>(v.n) * w;
    BandWindow window(v, 3);
    Rows rows(3, plane);  // R, G, B
    if (!window.allocate() || !rows.ok()) return finishBand(t, false);
    const int area = windowArea(v.L);
    for (int y = t.y_start; y < t.y_end; ++y) {
        window.moveTo(y, y == t.y_start);
        for (int e = 0; e < v.n; ++e) {
            const std::size_t o = static_cast<std::size_t>(e) * w;
            window.rowChannelValues(e, rows[0] + o, rows[1] + o, rows[2] + o, nullptr, area);
        }
        const std::size_t rowStart = pixelIndex(v, 0, y);
        for (int c = 0; c < 3; ++c)
            for (std::size_t x = 0; x < w; ++x)
                brightnessGroup(v, rows[c], w, x, [&](int e) { ++v.record->weightmap[e][rowStart + x]; });
    }
    // Votes to weights: members of all three channel groups get full weight.
    for (int e = 0; e < v.n; ++e) {
        // Runs after all rows of the band have their votes and covers exactly the band's own rows;
        // converting rows of another band would destroy votes still being counted there.
        unsigned short* map = v.record->weightmap[e];
        for (std::size_t i = pixelIndex(v, 0, t.y_start); i < pixelIndex(v, 0, t.y_end); ++i)
            map[i] = map[i] == 3 ? kFull : 0;
    }
    finishBand(t, true);
}

// Needs no sorting: each pair of exposures with close brightness gives both a vote, and the
// exposures with the most votes get full weight.
void MP_Task_calcPixelHDRDetailLumBubble(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const std::size_t w = static_cast<std::size_t>(v.width);
    BandWindow window(v, 1);
    Rows rows(1, static_cast<std::size_t>(v.n) * w);
    if (!window.allocate() || !rows.ok()) return finishBand(t, false);
    int* values = rows[0];
    const int divisor = 3 * windowArea(v.L);
    // Half the first limit of the group search. The distance must stay strictly below it.
    const int near = (MP_DETAIL_THRESHOLD_UNIT * v.K) >> 1;
    for (int y = t.y_start; y < t.y_end; ++y) {
        window.moveTo(y, y == t.y_start);
        for (int e = 0; e < v.n; ++e) window.rowValues(e, 0, values + static_cast<std::size_t>(e) * w, divisor);
        const std::size_t rowStart = pixelIndex(v, 0, y);
        for (std::size_t x = 0; x < w; ++x) {
            int votes[MP_MAX_HDR_IMAGES] = {};
            for (int i = 0; i < v.n; ++i)
                for (int j = i + 1; j < v.n; ++j)
                    if (std::abs(values[static_cast<std::size_t>(i) * w + x] -
                                 values[static_cast<std::size_t>(j) * w + x]) < near) {
                        ++votes[i];
                        ++votes[j];
                    }
            // Ties share the weight. With near = 20, the values 100, 115, 130 get 1, 2, 1 votes
            // and only the middle one counts; if no two values are close, all have 0 votes and
            // every exposure gets full weight.
            const int most = *std::max_element(votes, votes + v.n);
            for (int e = 0; e < v.n; ++e)
                if (votes[e] == most) v.record->weightmap[e][rowStart + x] = kFull;
        }
    }
    finishBand(t, true);
}

// Turns the rule of the median merge around: the exposures in the largest group keep weight 0, and
// those outside gain weight with their distance from it.
void MP_Task_calcPixelHDRDetailRevealLum(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const std::size_t w = static_cast<std::size_t>(v.width);
    BandWindow window(v, 1);
    Rows rows(1, static_cast<std::size_t>(v.n) * w);
    if (!window.allocate() || !rows.ok()) return finishBand(t, false);
    int* values = rows[0];
    const int divisor = 3 * windowArea(v.L);
    for (int y = t.y_start; y < t.y_end; ++y) {
        window.moveTo(y, y == t.y_start);
        for (int e = 0; e < v.n; ++e) window.rowValues(e, 0, values + static_cast<std::size_t>(e) * w, divisor);
        const std::size_t rowStart = pixelIndex(v, 0, y);
        for (std::size_t x = 0; x < w; ++x) {
            int keys[MP_MAX_HDR_IMAGES] = {}, tags[MP_MAX_HDR_IMAGES] = {};
            for (int e = 0; e < v.n; ++e) {
                keys[e] = values[static_cast<std::size_t>(e) * w + x];
                tags[e] = e;
            }
            MP_quickSortInsertion(keys, tags, 0, v.n - 1);
            const MP_DetailGroup g = MP_DetailLargestGroup(keys, v.n, v.K);
            // The keys are ascending, so the first and last member are the group's darkest and
            // brightest value, and every exposure outside lies at or beyond one of them.
            const int A = keys[g.start], B = keys[g.start + g.length - 1];
            for (int i = 0; i < v.n; ++i)
                if (i < g.start || i >= g.start + g.length)
                    v.record->weightmap[tags[i]][rowStart + x] =
                        static_cast<unsigned short>(revealWeight(keys[i], A, B));
        }
    }
    finishBand(t, true);
}

// Groups by brightness and colour, but the weight of an exposure outside depends on its brightness
// distance alone.
void MP_Task_calcPixelHDRDetailRevealRGB(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    sortedColourGroups(
        t, MP_quickSortRGB, [&](const int* keys, const int* tags, const MP_DetailGroup& group, std::size_t pixel) {
            const int A = keys[group.start], B = keys[group.start + group.length - 1];
            for (int i = 0; i < v.n; ++i)
                if (i < group.start || i >= group.start + group.length)
                    v.record->weightmap[tags[i]][pixel] = static_cast<unsigned short>(revealWeight(keys[i], A, B));
        });
}

// A majority vote over 3 x 3 pixels, which both removes lone full pixels and fills lone gaps. It
// reads rows just outside its band, which works because the source map is not written during the
// pass.
void MP_TaskErode_calcPixelHDRDetailMedian(TaskFuncParams t)
{
    const TaskParamsV& v = vars(t);
    const int w = v.width, h = v.height;
    const std::size_t W = static_cast<std::size_t>(w);
    for (int y = t.y_start; y < t.y_end; ++y) {
        const unsigned short* above = v.source + static_cast<std::size_t>(std::max(y - 1, 0)) * W;
        const unsigned short* row = v.source + static_cast<std::size_t>(y) * W;
        const unsigned short* below = v.source + static_cast<std::size_t>(std::min(y + 1, h - 1)) * W;
        unsigned short* out = v.destination + static_cast<std::size_t>(y) * W;
        auto column = [&](int x) { return above[x] + row[x] + below[x]; };
        // Running sum of three column sums; the edge columns repeat.
        int left = column(0), centre = left;
        for (int x = 0; x < w; ++x) {
            const int right = column(std::min(x + 1, w - 1));
            // Full when at least 5 of the 9 positions are full, which assumes maps of 0 and 65535.
            // At the border the repeated pixels count again: a corner pixel fills 4 positions, so
            // alone it is cleared, but with one full edge neighbour it reaches 6 and stays.
            out[x] = left + centre + right >= 5 * kFull ? kFull : 0;
            left = centre;
            centre = right;
        }
    }
}

// =============================================================================================
// Compression curve

void MP_TaskPre_calcDetailCompressionTable(TaskFuncParams t)
{
    // Compression 0 gives d = 0 and leaves a straight line; larger values mix in more of the sine
    // curve with a negative sign.
    const float d = -1.7f * vars(t).compression;
    for (int i = t.y_start; i < t.y_end; ++i) {
        const float q = static_cast<float>(i) * 1.5259022e-5f;
        // Sine-shaped rise from 0 to 1 that is flat at both ends and steepest in the middle.
        // Subtracting it makes the table steep at the ends and flat in the middle.
        const float s = 0.5f * std::sin((2.0f * q - 1.0f) * 3.1415927f * 0.5f) + 0.5f;
        // With compression 1 an input of 0.25 gives -1.7 * 0.146 + 2.7 * 0.25 = 0.426, and 0.75
        // gives 0.574. Midtones move together and join a group more easily, while 0, 0.5 and 1
        // stay in place. The clamp keeps the result within the 16-bit range.
        const float value = std::clamp(d * s + static_cast<float>(i) * (1.0f - d) * 1.5259022e-5f, 0.0f, 1.0f);
        MP_itemp_table[i] = static_cast<int>(value * 65535.0f);
    }
}

// Uses pass variables of its own with just the compression set, so it can run before a merge has
// filled in the others.
int MP_calcDetailCompressionTable(float compression)
{
    TaskParamsV v{};
    v.compression = compression;
    return MP_RunBands(MP_TaskPre_calcDetailCompressionTable, MP_PassRecord(v), MP_HDR_TABLE_SIZE, 1);  // one task
}

// =============================================================================================
// Drivers

int MP_calcPixelHDRDetailMedian(MP_HDR_DATA* record, int K, int L, int n, int progressCategory, float compression,
                                float progressStart, float progressSpan)
{
    // The drivers here differ only in the pair of kind and task they hand on. The two must match,
    // as the kind decides whether the maps are smoothed afterwards.
    return runDetailMerge(DetailKind::Median, MP_Task_calcPixelHDRDetailMedian, record, K, L, n, progressCategory,
                          compression, progressStart, progressSpan);
}

int MP_calcPixelHDRDetailRGBMedian(MP_HDR_DATA* record, int K, int L, int n, int progressCategory, float compression,
                                   float progressStart, float progressSpan)
{
    return runDetailMerge(DetailKind::RGBMedian, MP_Task_calcPixelHDRDetailRGBMedian, record, K, L, n, progressCategory,
                          compression, progressStart, progressSpan);
}

int MP_calcPixelHDRDetailMultiMedian(MP_HDR_DATA* record, int K, int L, int n, int progressCategory, float compression,
                                     float progressStart, float progressSpan)
{
    return runDetailMerge(DetailKind::MultiMedian, MP_Task_calcPixelHDRDetailMultiMedian, record, K, L, n,
                          progressCategory, compression, progressStart, progressSpan);
}

int MP_calcPixelHDRDetailLumBubble(MP_HDR_DATA* record, int K, int L, int n, int progressCategory, float compression,
                                   float progressStart, float progressSpan)
{
    return runDetailMerge(DetailKind::LumBubble, MP_Task_calcPixelHDRDetailLumBubble, record, K, L, n, progressCategory,
                          compression, progressStart, progressSpan);
}

int MP_calcPixelHDRDetailRevealLum(MP_HDR_DATA* record, int K, int L, int n, int progressCategory, float compression,
                                   float progressStart, float progressSpan)
{
    // The Reveal kind ends after the group phase, so L sets only the window here and the graded
    // weights are left as the task wrote them.
    return runDetailMerge(DetailKind::Reveal, MP_Task_calcPixelHDRDetailRevealLum, record, K, L, n, progressCategory,
                          compression, progressStart, progressSpan);
}

// =============================================================================================
// Box blur

int MP_calcPixelHDRlinBlurHorVer(int width, int height, unsigned short* source, unsigned short* destination,
                                 int /*unused*/, int bytesPerValue, MP_Params* params)
{
    if (const int status =
            MP_CheckDriverArguments(width, height, source, destination, bytesPerValue, bytesPerValue, params, 2);
        status != MP_SUCCESS)
        return status;
    const std::int64_t count = MP_HDRPixelCount(width, height);
    const int channels = bytesPerValue / 2;

    const float p0 = params->p[0][0], p1 = params->p[1][0];
    // The conditions are written negated so that NaN fails them too, and the upper bounds keep the
    // conversions to int below within range. In this case the destination is not written.
    if (!(p1 >= 1.0f) || !(p0 >= 0.0f) || !(p0 < 2.0e9f) || !(p1 < 2.0e9f)) return MP_SUCCESS;  // no pass
    const int passes = static_cast<int>(p1);
    // The total radius is divided among the passes: p0 = 10 with p1 = 3 gives 3 passes of radius
    // 3. If p0 is smaller than p1 the radius becomes 0 and nothing is done.
    int r = static_cast<int>(p0 / p1);
    if (r <= 0) return MP_SUCCESS;

    const std::size_t W = static_cast<std::size_t>(width);
    const std::size_t values = static_cast<std::size_t>(count) * static_cast<std::size_t>(channels);
    std::int64_t* columns = new (std::nothrow) std::int64_t[W * static_cast<std::size_t>(channels)];
    unsigned short* temp = new (std::nothrow) unsigned short[values];
    // Either allocation may have failed alone, so both are released; the null one is ignored.
    if (columns == nullptr || temp == nullptr) {
        delete[] columns;
        delete[] temp;
        return MP_OUTOFMEMORY;
    }

    // Wrapping joins the left and right edge of a panorama in the horizontal step only; rows above
    // the top and below the bottom are clamped in either mode.
    const bool wrap = MP_UI_GetPanoramaMode() != 0;
    const std::size_t stride = static_cast<std::size_t>(channels);
    auto rowIndex = [&](std::int64_t x) -> std::size_t {
        if (wrap) {
            // The remainder of a negative number is negative in C++, hence the correction: with
            // width 100, x = -3 becomes 97.
            x %= width;
            if (x < 0) x += width;
            return static_cast<std::size_t>(x);
        }
        return static_cast<std::size_t>(std::clamp<std::int64_t>(x, 0, width - 1));
    };
    for (int pass = 0; pass < passes; ++pass) {
        r = std::min(r, width - 1);
        if (r <= 0) break;  // a map one pixel wide stays as it is
        // Fixed-point reciprocal of the window length 2r, which replaces a division per value. The
        // truncations can only lower the result, so it fits 16 bits: with r = 3 the factor is
        // 10922 and a flat 65535 comes out as 65489.
        const std::int64_t norm = 65536 / (2 * r);
        // Horizontal: window x - r + 1 .. x + r of every row into temp.
        for (int y = 0; y < height; ++y) {
            const unsigned short* in = source + static_cast<std::size_t>(y) * W * stride;
            unsigned short* out = temp + static_cast<std::size_t>(y) * W * stride;
            for (std::size_t c = 0; c < stride; ++c) {
                std::int64_t sum = 0;
                for (std::int64_t k = -r + 1; k <= r; ++k) sum += in[rowIndex(k) * stride + c];
                for (int x = 0; x < width; ++x) {
                    out[static_cast<std::size_t>(x) * stride + c] =
                        static_cast<unsigned short>(((sum >> 8) * norm) >> 8);
                    // The window holds an even count of 2r values and reaches one further to the
                    // right than to the left. With r = 2 it covers 4 .. 7 at x = 5, so the step to
                    // x = 6 adds 8 and removes 4.
                    sum += in[rowIndex(x + r + 1) * stride + c] - in[rowIndex(x - r + 1) * stride + c];
                }
            }
        }
        // Vertical: running column sums of temp over rows y - r + 1 .. y + r (clamped).
        auto tempRow = [&](std::int64_t y) {
            return temp + static_cast<std::size_t>(std::clamp<std::int64_t>(y, 0, height - 1)) * W * stride;
        };
        const std::size_t rowValues = W * stride;
        // Starts the column sums afresh for each pass, as the previous pass leaves its last window
        // in them.
        std::fill_n(columns, rowValues, 0);
        for (std::int64_t k = -r + 1; k <= r; ++k) {
            const unsigned short* t = tempRow(k);
            for (std::size_t i = 0; i < rowValues; ++i) columns[i] += t[i];
        }
        // The destination is first written here, after the horizontal step has read the whole
        // source into temp, so within a pass both may be the same buffer.
        for (int y = 0; y < height; ++y) {
            unsigned short* out = destination + static_cast<std::size_t>(y) * rowValues;
            for (std::size_t i = 0; i < rowValues; ++i)
                out[i] = static_cast<unsigned short>(((columns[i] >> 8) * norm) >> 8);
            const unsigned short* add = tempRow(y + r + 1);
            const unsigned short* remove = tempRow(y - r + 1);
            // Must follow the output of row y, since the sums then already belong to row y + 1.
            // Whole rows are added and removed, which walks through memory in order instead of
            // column by column.
            for (std::size_t i = 0; i < rowValues; ++i) columns[i] += add[i] - remove[i];
        }
    }
    delete[] columns;
    delete[] temp;
    return MP_SUCCESS;
}

// =============================================================================================
// Sorts

void MP_insertionSort(int* keys, int* tags, int lo, int end)
{
    // Sorts the entries lo to end - 1. An empty or single-entry range does not enter the loop.
    for (int i = lo + 1; i < end; ++i) {
        const int key = keys[i], tag = tags[i];
        int j = i - 1;
        // The strict comparison stops at an equal key, so equal keys keep their order and each tag
        // stays with its key.
        while (j >= lo && keys[j] > key) {
            keys[j + 1] = keys[j];
            tags[j + 1] = tags[j];
            --j;
        }
        keys[j + 1] = key;
        tags[j + 1] = tag;
    }
}

// Same method as MP_insertionSort with three companions more; every array must move in step, or
// channel values end up with the wrong exposure.
void MP_insertionSortRGB(int* keys, int* a, int* b, int* c, int* tags, int lo, int end)
{
    for (int i = lo + 1; i < end; ++i) {
        const int key = keys[i], va = a[i], vb = b[i], vc = c[i], tag = tags[i];
        int j = i - 1;
        while (j >= lo && keys[j] > key) {
            keys[j + 1] = keys[j];
            a[j + 1] = a[j];
            b[j + 1] = b[j];
            c[j + 1] = c[j];
            tags[j + 1] = tags[j];
            --j;
        }
        keys[j + 1] = key;
        a[j + 1] = va;
        b[j + 1] = vb;
        c[j + 1] = vc;
        tags[j + 1] = tag;
    }
}

namespace {

// Middle-pivot partitioning while the range holds more than 16 values, then insertion sort.
// Swap(i, j) exchanges entry i and j of the key and every companion.
template <class Swap, class Insertion>
void quickSortInsertionImpl(int* keys, int lo, int hi, Swap swapEntries, Insertion insertion)
{
    if (lo >= hi) return;
    while (hi - lo > 15) {
        // The pivot is copied as a value because the swaps may move its entry. The scans need no
        // bounds check: the pivot, and later the entries already swapped, stop them.
        const int pivot = keys[(lo + hi) / 2];
        int i = lo, j = hi;
        for (;;) {
            while (keys[i] < pivot) ++i;
            while (keys[j] > pivot) --j;
            // Tested before the swap and again after the step inward, so crossed indexes never
            // exchange entries. Afterwards lo .. j holds keys up to the pivot and i .. hi keys
            // from the pivot on.
            if (j < i) break;
            swapEntries(i, j);
            ++i;
            --j;
            if (j < i) break;
        }
        // The left part is handled by recursion and the right part by the loop. If the right part
        // has at most one entry, it is already in place and the function returns.
        if (j > lo) quickSortInsertionImpl(keys, lo, j, swapEntries, insertion);
        if (i < hi)
            lo = i;
        else
            return;
    }
    // Reached with at most 16 entries left; hi is inclusive while the insertion sort takes an
    // exclusive end, hence the + 1.
    insertion(lo, hi + 1);
}

// First-element-pivot partition (Hoare style): returns the pivot's final place.
template <class Swap>
int partitionFirst(int* keys, int lo, int hi, Swap swapEntries)
{
    // One forward scan in which lo + 1 .. i always holds the keys smaller than the pivot. The keys
    // 5 7 3 8 2 become 5 3 2 8 7, and the last swap puts 5 between the parts: 2 3 5 8 7 with
    // result 2. Needs lo <= hi, as keys[lo] is read at once.
    const int pivot = keys[lo];
    int i = lo;
    for (int j = lo + 1; j <= hi; ++j)
        if (keys[j] < pivot) swapEntries(++i, j);
    swapEntries(lo, i);
    return i;
}

}  // namespace

// Sorts lo .. hi inclusive. Up to 16 entries go straight to the insertion sort and keep the order
// of equal keys; the partitioning of longer ranges can change it.
void MP_quickSortInsertion(int* keys, int* tags, int lo, int hi)
{
    quickSortInsertionImpl(
        keys, lo, hi,
        [=](int i, int j) {
            std::swap(keys[i], keys[j]);
            std::swap(tags[i], tags[j]);
        },
        [=](int from, int end) { MP_insertionSort(keys, tags, from, end); });
}

void MP_quickSortInsertionRGB(int* keys, int* a, int* b, int* c, int* tags, int lo, int hi)
{
    quickSortInsertionImpl(
        keys, lo, hi,
        [=](int i, int j) {
            std::swap(keys[i], keys[j]);
            std::swap(a[i], a[j]);
            std::swap(b[i], b[j]);
            std::swap(c[i], c[j]);
            std::swap(tags[i], tags[j]);
        },
        [=](int from, int end) { MP_insertionSortRGB(keys, a, b, c, tags, from, end); });
}

int MP_partition(int* keys, int* tags, int lo, int hi)
{
    return partitionFirst(keys, lo, hi, [=](int i, int j) {
        std::swap(keys[i], keys[j]);
        std::swap(tags[i], tags[j]);
    });
}

void MP_quickSort(int* keys, int* tags, int lo, int hi)
{
    while (lo < hi) {
        // Position p is final and left out of both sides, so the range shrinks with each round
        // even if all keys are equal.
        const int p = MP_partition(keys, tags, lo, hi);
        // Recurse into the smaller side, loop over the larger: the depth stays logarithmic.
        if (p - lo < hi - p) {
            MP_quickSort(keys, tags, lo, p - 1);
            lo = p + 1;
        } else {
            MP_quickSort(keys, tags, p + 1, hi);
            hi = p - 1;
        }
    }
}

// Takes a count instead of bounds and advances the pointers to the right part, so the caller's
// arrays are sorted from their first entry. A count of 1 or less does nothing.
void MP_quickSortSingle(int* keys, int* tags, int count)
{
    while (count > 1) {
        const int pivot = keys[count / 2];
        int i = 0, j = count - 1;
        while (i <= j) {
            while (keys[i] < pivot) ++i;
            while (keys[j] > pivot) --j;
            // Equal indexes are let through as well: the entry is swapped with itself, and both
            // indexes move on so that the loop ends.
            if (i <= j) {
                std::swap(keys[i], keys[j]);
                std::swap(tags[i], tags[j]);
                ++i;
                --j;
            }
        }
        // keys[0..j] <= pivot, keys[j + 1..i - 1] == pivot, keys[i..] >= pivot: the left part
        // recursively, the right part in the loop.
        MP_quickSortSingle(keys, tags, j + 1);
        keys += i;
        tags += i;
        count -= i;
    }
}

// Sorts lo .. hi inclusive by the first-element partition, unlike MP_quickSortSingle with its
// count and middle pivot.
void MP_quickSortSingle2(int* keys, int* tags, int lo, int hi) { MP_quickSort(keys, tags, lo, hi); }

int MP_partitionRGB(int* keys, int* a, int* b, int* c, int* tags, int lo, int hi)
{
    return partitionFirst(keys, lo, hi, [=](int i, int j) {
        std::swap(keys[i], keys[j]);
        std::swap(a[i], a[j]);
        std::swap(b[i], b[j]);
        std::swap(c[i], c[j]);
        std::swap(tags[i], tags[j]);
    });
}

// The loop of MP_quickSort with the three companions carried along. Equal keys may change their
// order even in short ranges, because the partition swaps over distance.
void MP_quickSortRGB(int* keys, int* a, int* b, int* c, int* tags, int lo, int hi)
{
    while (lo < hi) {
        const int p = MP_partitionRGB(keys, a, b, c, tags, lo, hi);
        if (p - lo < hi - p) {
            MP_quickSortRGB(keys, a, b, c, tags, lo, p - 1);
            lo = p + 1;
        } else {
            MP_quickSortRGB(keys, a, b, c, tags, p + 1, hi);
            hi = p - 1;
        }
    }
}
