/*
 * Turns a byte range into raw deflate. Encode fills a hash table from up to 32 KiB before the
 * range, parses the range greedily into literals and matches, and counts their frequencies as it
 * goes. A full symbol buffer, or the end of the range, goes to writeBlock, which prices the
 * dynamic, fixed and stored forms and writes the shortest through the one BitWriter. Stored blocks
 * are held back in SStored so that neighbours join; they must go out before any later Huffman
 * block or the sync flush, or the bytes would come out in the wrong order.
 */
#include "FastDeflate.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace FastDeflate {

namespace {

static_assert(std::endian::native == std::endian::little, "loads and stores below assume little-endian order");

constexpr int kWindow = 32768;                      // deflate's largest distance
constexpr int kMinMatch = 3, kMaxMatch = 258;
constexpr int kHashBits = 15;
constexpr int kMaxInsert = 4;                       // positions inside longer matches are not hashed
constexpr int kBlockSymbols = 16383;                // symbols per Huffman block, as zlib's default memory level
constexpr int kLitLenCodes = 286, kDistCodes = 30, kCodeLengthCodes = 19;
constexpr int kEndOfBlock = 256;
constexpr int kMaxBits = 15, kMaxCodeLengthBits = 7;
constexpr std::size_t kStoredMax = 65535;           // bytes of one stored block
// Ranges beyond this would overflow the 32-bit positions of the hash tables.
constexpr std::size_t kMaxRange = std::size_t(1) << 30;

// The order in which a dynamic block's header lists the code length code. Zero lengths at its end
// are dropped from the header, so writer and count must both go through this table.
const unsigned char kCodeLengthOrder[kCodeLengthCodes] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

std::uint32_t load32(const unsigned char* p)
{
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

std::uint64_t load64(const unsigned char* p)
{
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

// Hash of the three bytes at p (reads four: p + 4 must lie within the range).
std::uint32_t hash3(const unsigned char* p) { return ((load32(p) & 0xFFFFFFu) * 0x9E3779B1u) >> (32 - kHashBits); }

// Bytes a and b have in common, at most maxLen (b + maxLen lies within the range, a before b).
int matchLength(const unsigned char* a, const unsigned char* b, int maxLen)
{
    int len = 0;
    while (len + 8 <= maxLen) {
        // The XOR is zero where the bytes agree, and in little-endian order its lowest set bit
        // lies in the first byte that differs: x = 0x50000 has 16 trailing zeros, so two more
        // bytes match. The two areas may overlap, since a match may be longer than its distance.
        const std::uint64_t x = load64(a + len) ^ load64(b + len);
        if (x) return len + std::countr_zero(x) / 8;
        len += 8;
    }
    while (len < maxLen && a[len] == b[len]) ++len;
    return len;
}

// Length and distance symbols: code, extra bits and the value those carry.
struct SCode {
    int code, extraBits, extra;
};

SCode lengthCode(int length)
{
    // Above the first eight lengths, the top bit of v picks a group of four codes, the next two
    // bits the code in it, and the rest are extra bits. Length 20: v = 17, nb = 4, code 257 + 12 +
    // 0 = 269, with 2 extra bits holding 1.
    const int v = length - 3;
    // 258 has a code of its own; the formula below would give it 284 with extra value 31.
    if (length == kMaxMatch) return {285, 0, 0};
    if (v < 8) return {257 + v, 0, 0};
    const int nb = 31 - std::countl_zero(unsigned(v));
    return {257 + 4 * (nb - 1) + ((v >> (nb - 2)) & 3), nb - 2, v & ((1 << (nb - 2)) - 1)};
}

SCode distanceCode(int distance)
{
    // Two codes per power of two, picked by the bit below the top one. Distance 100: v = 99, nb =
    // 6, code 12 + 1 = 13, with 5 extra bits holding 99 & 31 = 3.
    const int v = distance - 1;
    if (v < 4) return {v, 0, 0};
    const int nb = 31 - std::countl_zero(unsigned(v));
    return {2 * nb + ((v >> (nb - 1)) & 1), nb - 1, v & ((1 << (nb - 1)) - 1)};
}

// The codes above as tables: lengths by length - 3; distances by distance - 1 below 256, else by
// (distance - 1) >> 7, as zlib looks them up.
struct SCodeTables {
    SCodeTables()
    {
        for (int length = kMinMatch; length <= kMaxMatch; ++length) byLength[length - kMinMatch] = lengthCode(length);
        for (int v = 0; v < 256; ++v) nearCode[v] = static_cast<unsigned char>(distanceCode(v + 1).code);
        // From v = 256 on, a code covers at least 128 distances and starts at a multiple of 128,
        // so one entry per 128 is exact. Entries 0 and 1 stay unused because distance() takes
        // smaller values from nearCode.
        for (int v = 256; v < kWindow; v += 128) farCode[v >> 7] = static_cast<unsigned char>(distanceCode(v + 1).code);
        for (int code = 0; code < kDistCodes; ++code) {
            extraBits[code] = code < 4 ? 0 : code / 2 - 1;
            // The smallest v of the code, so that v - first is the extra value. Code 13: 5 extra
            // bits, first = 3 << 5 = 96, and v = 99 leaves 3, as distanceCode computes.
            first[code] = code < 4 ? code : ((2 | (code & 1)) << extraBits[code]);
        }
    }
    SCode length(int length) const { return byLength[length - kMinMatch]; }
    SCode distance(int distance) const
    {
        const int v = distance - 1;
        const int code = v < 256 ? nearCode[v] : farCode[v >> 7];
        return {code, extraBits[code], v - first[code]};
    }
    SCode byLength[kMaxMatch - kMinMatch + 1];
    unsigned char nearCode[256], farCode[kWindow >> 7];
    int extraBits[kDistCodes], first[kDistCodes];
};

const SCodeTables kCodes;

// Writes bits least significant first, as deflate orders them.
class BitWriter {
public:
    explicit BitWriter(unsigned char* out) : m_out(out) {}
    // n at most 32.
    void put(std::uint32_t bits, int n)
    {
        // At most 31 bits wait here between calls, so 32 more still fit the 64-bit buffer. Bits
        // above n must be zero, or they would spoil what the next call adds.
        m_buf |= std::uint64_t(bits) << m_count;
        m_count += n;
        if (m_count >= 32) {
            const auto low = static_cast<std::uint32_t>(m_buf);
            std::memcpy(m_out, &low, 4);
            m_out += 4;
            m_buf >>= 32;
            m_count -= 32;
        }
    }
    // Pads with zero bits to the next byte.
    void align()
    {
        while (m_count > 0) {
            *m_out++ = static_cast<unsigned char>(m_buf);
            m_buf >>= 8;
            m_count -= 8;
        }
        // The loop can leave the count below zero (3 waiting bits end at -5), so it is set afresh.
        m_buf = 0;
        m_count = 0;
    }
    void bytes(const unsigned char* p, std::size_t n)
    {
        // The bit buffer must be empty at this point, or its bits would land after these bytes.
        // writeStored sees to that by aligning and then putting exactly 32 bits, which put stores
        // at once.
        std::memcpy(m_out, p, n);
        m_out += n;
    }
    unsigned char* position() const { return m_out; }

private:
    unsigned char* m_out;
    std::uint64_t m_buf = 0;
    int m_count = 0;
};

// Code lengths (at most maxBits) of a Huffman code for freq[0, n): every used symbol gets one, and
// at least two symbols do, so that every inflater takes the code as complete. A tree deeper than
// maxBits is built again from flattened frequencies, which keeps it a full tree.
void buildLengths(const std::uint32_t* freq, int n, int maxBits, unsigned char* lengths)
{
    std::fill(lengths, lengths + n, 0);
    struct SLeaf {
        std::uint32_t freq;
        int symbol;
    };
    SLeaf leaves[kLitLenCodes];
    int count = 0;
    for (int s = 0; s < n; ++s)
        if (freq[s]) leaves[count++] = {freq[s], s};
    // Happens for distances in a block with no match or one distance code, and for literals in an
    // empty block. The partner symbol is 0, or 1 when 0 is the used one.
    if (count < 2) {
        const int used = count ? leaves[0].symbol : 0;
        lengths[used] = 1;
        lengths[used == 0 ? 1 : 0] = 1;
        return;
    }
    std::uint32_t weight[2 * kLitLenCodes];
    int parent[2 * kLitLenCodes], depth[2 * kLitLenCodes];
    for (;;) {
        // Ties are broken by symbol so that equal frequencies give the same lengths whatever
        // std::sort does with equal elements.
        std::sort(leaves, leaves + count,
                  [](const SLeaf& a, const SLeaf& b) { return a.freq != b.freq ? a.freq < b.freq : a.symbol < b.symbol; });
        for (int i = 0; i < count; ++i) weight[i] = leaves[i].freq;
        // Two queues: the sorted leaves, and the inner nodes, which are made in rising weight.
        int leaf = 0, node = count;
        // Nodes 0 to count - 1 are leaves, later ones inner nodes. A leaf is taken when no inner
        // node is ready or it weighs no more. Weights 1, 1, 2, 4: the first two join to 2, that
        // joins the third leaf to 4, that joins the last to 8, giving lengths 3, 3, 2, 1.
        for (int next = count; next < 2 * count - 1; ++next) {
            int pick[2];
            for (int& p : pick) p = leaf < count && (node >= next || weight[leaf] <= weight[node]) ? leaf++ : node++;
            weight[next] = weight[pick[0]] + weight[pick[1]];
            parent[pick[0]] = parent[pick[1]] = next;
        }
        // The root is the last node made and a parent has a higher index than its children, so
        // walking down the indices finds the parent's depth already set.
        depth[2 * count - 2] = 0;
        int deepest = 0;
        for (int k = 2 * count - 3; k >= 0; --k) {
            depth[k] = depth[parent[k]] + 1;
            if (k < count) deepest = std::max(deepest, depth[k]);
        }
        if (deepest <= maxBits) break;
        // Halving narrows the spread (100 becomes 51) and the set low bit keeps used symbols above
        // zero. At worst all reach 1, where 286 leaves need depth 9 and 19 need 5, within both
        // limits, so the loop ends.
        for (int i = 0; i < count; ++i) leaves[i].freq = (leaves[i].freq >> 1) | 1;
    }
    for (int i = 0; i < count; ++i) lengths[leaves[i].symbol] = static_cast<unsigned char>(depth[i]);
}

// Canonical codes for the lengths, bit-reversed for the least-significant-first stream.
void buildCodes(const unsigned char* lengths, int n, std::uint16_t* codes)
{
    int count[kMaxBits + 1] = {};
    for (int s = 0; s < n; ++s) ++count[lengths[s]];
    // Unused symbols have length 0 and must not shift the first codes. Lengths 3, 3, 2, 1 give
    // first codes 0 for one bit, 10 for two and 110 for three in binary; the second three-bit
    // symbol gets 111.
    count[0] = 0;
    int next[kMaxBits + 1] = {};
    for (int bits = 1, code = 0; bits <= kMaxBits; ++bits) {
        code = (code + count[bits - 1]) << 1;
        next[bits] = code;
    }
    for (int s = 0; s < n; ++s) {
        const int len = lengths[s];
        // The entry of an unused symbol stays unset; callers must not read it.
        if (!len) continue;
        const unsigned code = unsigned(next[len]++);
        unsigned reversed = 0;
        for (int b = 0; b < len; ++b) reversed |= ((code >> b) & 1u) << (len - 1 - b);
        codes[s] = static_cast<std::uint16_t>(reversed);
    }
}

// The fixed code of the deflate format. Its literal part is built over 288 symbols although 286
// and 287 are never written, because they take part in numbering the codes.
struct SFixed {
    SFixed()
    {
        for (int s = 0; s < 288; ++s) litLen[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
        std::fill(std::begin(dist), std::end(dist), 5);
        buildCodes(litLen, 288, litCode);
        buildCodes(dist, kDistCodes, distCode);
    }
    unsigned char litLen[288], dist[kDistCodes];
    std::uint16_t litCode[288], distCode[kDistCodes];
};

const SFixed& fixedCodes()
{
    // Built on first use; the language guarantees one construction even when encoders on several
    // threads get here together.
    static const SFixed f;
    return f;
}

}  // namespace

struct Encoder::Tables {
    // The latest position seen for a hash, counted from Encode's windowStart, or -1 for none.
    std::int32_t head[1 << kHashBits];
    // A match has a distance of at least 1, so a zero upper half marks a literal. The largest
    // distance, 32768, still fits 16 bits.
    std::uint32_t symbols[kBlockSymbols];  // distance << 16 | (length - 3), or a literal byte
    std::uint32_t litFreq[kLitLenCodes];
    std::uint32_t distFreq[kDistCodes];
};

namespace {

// Bytes waiting to be written as stored blocks: runs of blocks that do not compress are joined,
// so that they cost five bytes per 65,535 rather than per Huffman block.
struct SStored {
    // Null means nothing is waiting. One pointer and a byte count are enough because blocks follow
    // each other in the data and a Huffman block empties this first.
    const unsigned char* from = nullptr;
    std::size_t bytes = 0;
};

void writeStored(BitWriter& w, SStored& pending, bool final)
{
    const std::size_t chunks = std::max<std::size_t>(1, (pending.bytes + kStoredMax - 1) / kStoredMax);
    for (std::size_t c = 0, at = 0; c < chunks; ++c) {
        const std::size_t n = std::min(kStoredMax, pending.bytes - at);
        // Only the last chunk may carry the final bit: 70,000 bytes become chunks of 65,535 and
        // 4,465.
        w.put(final && c + 1 == chunks ? 1 : 0, 3);
        w.align();
        // The length is followed by its complement: n = 5 is written as 0xFFFA0005.
        w.put(std::uint32_t(n) | (std::uint32_t(~n & 0xFFFFu) << 16), 32);
        w.bytes(pending.from + at, n);
        at += n;
    }
    pending = SStored{};
}

// Writes one block holding symbols, which cover range[0, bytes): dynamic or fixed Huffman, or
// stored, whichever is shortest. A stored block joins pending and is written with the next
// Huffman block, or when final.
void writeBlock(BitWriter& w, const std::uint32_t* symbols, int count, std::uint32_t* litFreq,
                std::uint32_t* distFreq, const unsigned char* range, std::size_t bytes, bool final, SStored& pending)
{
    // Encode does not count the end-of-block symbol, which occurs once in a block; without this it
    // might get no code.
    litFreq[kEndOfBlock] = 1;
    unsigned char litLen[kLitLenCodes], distLen[kDistCodes];
    buildLengths(litFreq, kLitLenCodes, kMaxBits, litLen);
    buildLengths(distFreq, kDistCodes, kMaxBits, distLen);

    // The code lengths of both codes in one run-length coded sequence (runs may cross from one to
    // the other).
    int hlit = kLitLenCodes, hdist = kDistCodes;
    while (hlit > 257 && !litLen[hlit - 1]) --hlit;
    while (hdist > 1 && !distLen[hdist - 1]) --hdist;
    unsigned char all[kLitLenCodes + kDistCodes];
    std::memcpy(all, litLen, std::size_t(hlit));
    std::memcpy(all + hlit, distLen, std::size_t(hdist));
    const int total = hlit + hdist;
    // The largest extra value is 127, so symbol and extra take 12 bits. A run symbol stands for at
    // least one length, so the array cannot overflow.
    std::uint16_t runs[kLitLenCodes + kDistCodes];  // symbol | extra << 5
    int runCount = 0;
    std::uint32_t clFreq[kCodeLengthCodes] = {};
    auto putSymbol = [&](int symbol, int extra) {
        runs[runCount++] = static_cast<std::uint16_t>(symbol | extra << 5);
        ++clFreq[symbol];
    };
    for (int i = 0; i < total;) {
        const int len = all[i];
        int run = 1;
        while (i + run < total && all[i + run] == len) ++run;
        i += run;
        if (len == 0) {
            // Symbol 18 stands for 11 to 138 zeros, 17 for 3 to 10. A run of 140 zeros becomes one
            // 18 with extra 127 and two plain zeros.
            for (; run >= 11; run -= std::min(run, 138)) putSymbol(18, std::min(run, 138) - 11);
            if (run >= 3) {
                putSymbol(17, run - 3);
                run = 0;
            }
        } else {
            // Symbol 16 repeats the previous length 3 to 6 times, so the length itself must come
            // first. Eight equal lengths become the length, a 16 with extra 3 and the length once
            // more.
            putSymbol(len, 0);
            --run;
            for (; run >= 3; run -= std::min(run, 6)) putSymbol(16, std::min(run, 6) - 3);
        }
        for (; run > 0; --run) putSymbol(len, 0);
    }
    unsigned char clLen[kCodeLengthCodes];
    // The header has three bits for each of these lengths, hence the limit of 7.
    buildLengths(clFreq, kCodeLengthCodes, kMaxCodeLengthBits, clLen);
    int hclen = kCodeLengthCodes;
    while (hclen > 4 && !clLen[kCodeLengthOrder[hclen - 1]]) --hclen;

    // Sizes in bits of the three forms.
    static constexpr int kRunExtra[3] = {2, 3, 7};
    std::uint64_t extraBits = 0, dynamicBits = 14 + 3 * std::uint64_t(hclen), fixedBits = 0;
    for (int s = 16; s < kCodeLengthCodes; ++s) dynamicBits += std::uint64_t(clFreq[s]) * kRunExtra[s - 16];
    for (int s = 0; s < kCodeLengthCodes; ++s) dynamicBits += std::uint64_t(clFreq[s]) * clLen[s];
    const SFixed& fixed = fixedCodes();
    for (int s = 0; s < kLitLenCodes; ++s) {
        if (!litFreq[s]) continue;
        dynamicBits += std::uint64_t(litFreq[s]) * litLen[s];
        fixedBits += std::uint64_t(litFreq[s]) * fixed.litLen[s];
        // Extra bits follow from the code number: 269 gives (269 - 261) / 4 = 2, as in lengthCode.
        // Code 285 has none.
        if (s > 260 && s < 285) extraBits += std::uint64_t(litFreq[s]) * ((s - 261) / 4);
    }
    for (int s = 0; s < kDistCodes; ++s) {
        if (!distFreq[s]) continue;
        dynamicBits += std::uint64_t(distFreq[s]) * distLen[s];
        fixedBits += std::uint64_t(distFreq[s]) * 5;
        if (s >= 4) extraBits += std::uint64_t(distFreq[s]) * ((s - 2) / 2);
    }
    dynamicBits += 3 + extraBits;
    fixedBits += 3 + extraBits;
    const std::size_t chunks = std::max<std::size_t>(1, (bytes + kStoredMax - 1) / kStoredMax);
    // Per chunk: 3 header bits, up to 7 bits of padding and 32 bits of length, so the stored size
    // is never underestimated.
    const std::uint64_t storedBits = std::uint64_t(chunks) * (3 + 7 + 32) + 8 * std::uint64_t(bytes);

    if (storedBits < dynamicBits && storedBits < fixedBits) {
        if (!pending.from) pending.from = range;
        pending.bytes += bytes;
        if (final) writeStored(w, pending, true);
        return;
    }
    // The waiting bytes precede this block in the data, so they must be written before its header.
    if (pending.from) writeStored(w, pending, false);

    std::uint16_t litCode[kLitLenCodes], distCode[kDistCodes];
    const unsigned char* useLit = fixed.litLen;
    const unsigned char* useDist = fixed.dist;
    const std::uint16_t* useLitCode = fixed.litCode;
    const std::uint16_t* useDistCode = fixed.distCode;
    if (dynamicBits <= fixedBits) {
        buildCodes(litLen, kLitLenCodes, litCode);
        buildCodes(distLen, kDistCodes, distCode);
        std::uint16_t clCode[kCodeLengthCodes];
        buildCodes(clLen, kCodeLengthCodes, clCode);
        w.put((final ? 1 : 0) | 2 << 1, 3);
        w.put(std::uint32_t(hlit - 257) | std::uint32_t(hdist - 1) << 5 | std::uint32_t(hclen - 4) << 10, 14);
        for (int i = 0; i < hclen; ++i) w.put(clLen[kCodeLengthOrder[i]], 3);
        for (int r = 0; r < runCount; ++r) {
            const int symbol = runs[r] & 31;
            w.put(clCode[symbol], clLen[symbol]);
            if (symbol >= 16) w.put(runs[r] >> 5, kRunExtra[symbol - 16]);
        }
        useLit = litLen;
        useDist = distLen;
        useLitCode = litCode;
        useDistCode = distCode;
    } else {
        w.put((final ? 1 : 0) | 1 << 1, 3);
    }
    for (int i = 0; i < count; ++i) {
        const std::uint32_t s = symbols[i];
        const int distance = int(s >> 16);
        if (distance == 0) {
            w.put(useLitCode[s], useLit[s]);
            continue;
        }
        const SCode l = kCodes.length(int(s & 0xFFFF) + kMinMatch);
        // Code and extra bits share one put: at most 15 + 5 bits here and 15 + 13 for a distance,
        // within its limit of 32.
        w.put(useLitCode[l.code] | std::uint32_t(l.extra) << useLit[l.code], useLit[l.code] + l.extraBits);
        const SCode d = kCodes.distance(distance);
        w.put(useDistCode[d.code] | std::uint32_t(d.extra) << useDist[d.code], useDist[d.code] + d.extraBits);
    }
    w.put(useLitCode[kEndOfBlock], useLit[kEndOfBlock]);
}

}  // namespace

Encoder::Encoder() : m_t(std::make_unique<Tables>()) {}
// Defined here because unique_ptr needs the complete Tables to delete it, and the header only
// declares that type.
Encoder::~Encoder() = default;

std::size_t Encoder::Encode(const unsigned char* data, std::size_t first, std::size_t end, bool last, unsigned char* out)
{
    // Zero means the call was refused; an accepted one writes at least two bytes, even for an
    // empty range.
    if (end < first || end - first > kMaxRange || (!data && end > first) || !out) return 0;
    Tables& t = *m_t;
    // Positions are counted from here so that they fit 32 bits however large first is: first =
    // 100,000 gives windowStart 67,232 and start 32,768.
    const std::size_t windowStart = first - std::min<std::size_t>(first, kWindow);
    const unsigned char* base = data + windowStart;
    const auto start = std::int32_t(first - windowStart), stop = std::int32_t(end - windowStart);
    // Positions left by an earlier range would refer to other data and make the output depend on
    // past calls.
    std::fill(std::begin(t.head), std::end(t.head), -1);
    auto insert = [&t, base](std::int32_t p) {
        const std::uint32_t h = hash3(base + p);
        t.head[h] = p;
    };
    // Hashes the bytes before the range without writing them, so that its first matches can reach
    // back. A later position replaces an earlier one with the same hash, leaving the nearest.
    for (std::int32_t q = 0; q < start && q + 4 <= stop; ++q) insert(q);

    BitWriter w(out);
    std::fill(std::begin(t.litFreq), std::end(t.litFreq), 0u);
    std::fill(std::begin(t.distFreq), std::end(t.distFreq), 0u);
    int count = 0;
    std::int32_t blockStart = start, p = start;
    SStored pending;
    auto flush = [&](bool final) {
        writeBlock(w, t.symbols, count, t.litFreq, t.distFreq, base + blockStart, std::size_t(p - blockStart), final,
                   pending);
        std::fill(std::begin(t.litFreq), std::end(t.litFreq), 0u);
        std::fill(std::begin(t.distFreq), std::end(t.distFreq), 0u);
        count = 0;
        blockStart = p;
    };
    while (p < stop) {
        int best = 0, bestDistance = 0;
        // hash3 reads four bytes, so no match starts at the last three positions; they become
        // literals unless an earlier match covers them.
        if (p + 4 <= stop) {
            const std::uint32_t h = hash3(base + p);
            const std::int32_t c = t.head[h];
            t.head[h] = p;
            // Different triples can share a hash, so the three bytes themselves are compared.
            // Passing this test means matchLength returns at least 3.
            if (c >= 0 && p - c <= kWindow && ((load32(base + c) ^ load32(base + p)) & 0xFFFFFFu) == 0) {
                best = matchLength(base + c, base + p, std::min(kMaxMatch, int(stop - p)));
                bestDistance = p - c;
            }
        }
        if (best >= kMinMatch) {
            t.symbols[count++] = std::uint32_t(bestDistance) << 16 | std::uint32_t(best - kMinMatch);
            ++t.litFreq[kCodes.length(best).code];
            ++t.distFreq[kCodes.distance(bestDistance).code];
            if (best <= kMaxInsert)
                for (std::int32_t q = p + 1; q < p + best && q + 4 <= stop; ++q) insert(q);
            p += best;
        } else {
            t.symbols[count++] = base[p];
            ++t.litFreq[base[p]];
            ++p;
        }
        if (count == kBlockSymbols) flush(false);
    }
    // When the symbols end exactly on a full block, count is 0, but a last range still needs a
    // block with the final bit; flush then writes an empty one.
    if (count > 0 || last) flush(last);
    if (pending.from) writeStored(w, pending, false);
    if (!last) {
        w.put(0, 3);  // an empty stored block: the sync flush
        w.align();
        // Length 0 and its complement 0xFFFF, which end the range on a byte boundary.
        w.put(0xFFFF0000u, 32);
    } else {
        w.align();
    }
    return std::size_t(w.position() - out);
}

}  // namespace FastDeflate
