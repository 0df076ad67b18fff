#include "MP_ReverseAdd.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "MP_Status.h"

namespace {

// Single digits: s = 0..19 gives digit s mod 10 and carry s div 10.
constexpr unsigned char kDigit[20] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr unsigned char kCarry[20] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Two packed digits at once: entry lowSum + 20 * highSum (lowSum 0..19 with carry in, highSum
// 0..18) holds the packed result byte and the carry out.
struct PackedPair {
    unsigned char byte, carry;
};
constexpr std::array<PackedPair, 20 * 19> makePackedPairs()
{
    std::array<PackedPair, 20 * 19> t{};
    for (int high = 0; high < 19; ++high)
        for (int low = 0; low < 20; ++low) {
            const int h = high + low / 10;
            t[static_cast<std::size_t>(low + 20 * high)] = PackedPair{
                static_cast<unsigned char>((low % 10) | ((h % 10) << 4)), static_cast<unsigned char>(h / 10)};
        }
    return t;
}
constexpr std::array<PackedPair, 20 * 19> kPackedPair = makePackedPairs();

// The pass record shared by the task bodies of one pool pass.
struct AddReversePass {
    const unsigned char* digits;
    unsigned char* result;
    int n;
    const unsigned short* pairTable;
    const unsigned char* carryTable;
    const unsigned char* packedTable;
    MP_TaskFunc body;  // the task body the bands run
    int unit;          // digits per band unit: bands start at multiples of it
    unsigned char carries[MP_ADDREVERSE_BANDS];
    int ends[MP_ADDREVERSE_BANDS];  // first digit after each band that ran
};

inline AddReversePass& passOf(const TaskFuncParams& p) { return *static_cast<AddReversePass*>(p.vparams); }

// ---------------------------------------------------------------------------------------------
// Byte form

// Digits j and j + 1 through the pair table; returns the carry out.
inline unsigned pairStep(const unsigned char* d, unsigned char* r, int n, int j, unsigned carry,
                         const unsigned short* pair, const unsigned char* carryTable)
{
    const int m = n - 1 - j;
    const unsigned key = (d[j] + d[m] + carry) + 256u * (d[j + 1] + d[m - 1]);
    const unsigned short e = pair[key];
    r[j] = static_cast<unsigned char>(e & 0xFF);
    r[j + 1] = static_cast<unsigned char>(e >> 8);
    return carryTable[key];
}

inline unsigned digitStep(const unsigned char* d, unsigned char* r, int n, int j, unsigned carry)
{
    const unsigned s = d[j] + d[n - 1 - j] + carry;
    r[j] = kDigit[s];
    return kCarry[s];
}

// Runs the byte-form band [j, end) in steps of 2 * pairs digits, then digit by digit.
template <int Pairs>
unsigned bytePairsBand(const AddReversePass& a, int j, int end)
{
    unsigned carry = 0;
    for (; j + 2 * Pairs <= end; j += 2 * Pairs)
        for (int k = 0; k < Pairs; ++k)
            carry = pairStep(a.digits, a.result, a.n, j + 2 * k, carry, a.pairTable, a.carryTable);
    for (; j < end; ++j) carry = digitStep(a.digits, a.result, a.n, j, carry);
    return carry;
}

void finishBand(AddReversePass& a, const TaskFuncParams& p, unsigned carry)
{
    a.carries[p.task_index] = static_cast<unsigned char>(carry);
}

// ---------------------------------------------------------------------------------------------
// Packed form

inline unsigned packedDigit(const unsigned char* d, int i) { return (d[i >> 1] >> ((i & 1) * 4)) & 0xFu; }

inline void setPackedDigit(unsigned char* r, int i, unsigned v)
{
    unsigned char& b = r[i >> 1];
    b = (i & 1) ? static_cast<unsigned char>((b & 0x0F) | (v << 4)) : static_cast<unsigned char>((b & 0xF0) | v);
}

// Digits n-1-2i (low four bits) and n-2-2i (high four bits) of the packed number, read through
// the byte(s) that hold them: one byte with its halves swapped for even n, the halves of two
// neighbouring bytes for odd n.
inline unsigned mirroredByte(const unsigned char* d, int n, int i)
{
    if ((n & 1) == 0) {
        const unsigned b = d[(n - 2) / 2 - i];
        return ((b >> 4) | (b << 4)) & 0xFFu;
    }
    return (d[(n - 1) / 2 - i] & 0x0Fu) | (d[(n - 3) / 2 - i] & 0xF0u);
}

inline unsigned packedDigitStep(const unsigned char* d, unsigned char* r, int n, int j, unsigned carry)
{
    const unsigned s = packedDigit(d, j) + packedDigit(d, n - 1 - j) + carry;
    setPackedDigit(r, j, kDigit[s]);
    return kCarry[s];
}

unsigned packedDigitsBand(const AddReversePass& a, int j, int end, unsigned carry)
{
    for (; j < end; ++j) carry = packedDigitStep(a.digits, a.result, a.n, j, carry);
    return carry;
}

// Stores the top digit (position n) of the sum.
void setTopDigit(unsigned char* result, int n, bool packed, unsigned digit)
{
    if (packed)
        setPackedDigit(result, n, digit);
    else
        result[n] = static_cast<unsigned char>(digit);
}

// Adds a carry at digit pos of the band results and lets it ripple upward; a carry that passes
// digit n - 1 sets the top digit. Returns 1 when the top digit was set.
int rippleCarry(unsigned char* result, int n, int pos, bool packed)
{
    for (; pos < n; ++pos) {
        const unsigned v = (packed ? packedDigit(result, pos) : result[pos]) + 1;
        if (v < 10) {
            if (packed)
                setPackedDigit(result, pos, v);
            else
                result[pos] = static_cast<unsigned char>(v);
            return 0;
        }
        if (packed)
            setPackedDigit(result, pos, 0);
        else
            result[pos] = 0;
    }
    setTopDigit(result, n, packed, 1);
    return 1;
}

// The runner's bands are in units; the body gets them in digits.
void unitBand(TaskFuncParams p)
{
    AddReversePass& a = passOf(p);
    p.y_start *= a.unit;
    p.y_end = static_cast<int>(std::min<std::int64_t>(a.n, static_cast<std::int64_t>(p.y_end) * a.unit));
    a.ends[p.task_index] = p.y_end;
    a.body(p);
}

// Runs the bands of one addition; the carry out of each band then ripples into the next from the
// top band down. Returns 1 when the sum grew by a digit, 0 when not, MP_CANCELLED when bands were
// dropped.
int runBands(AddReversePass& a, MP_TaskFunc body, bool packed)
{
    a.body = body;
    // Packed bands start at multiples of 16 digits, so whole result bytes belong to one band.
    a.unit = packed ? 16 : 1;
    std::memset(a.carries, 0, sizeof a.carries);
    TaskFuncParams base{};
    base.vparams = &a;
    const int units = static_cast<int>((static_cast<std::int64_t>(a.n) + a.unit - 1) / a.unit);
    if (MP_RunBands(unitBand, base, units, MP_ADDREVERSE_BANDS) != MP_SUCCESS) return MP_CANCELLED;

    setTopDigit(a.result, a.n, packed, 0);
    int grew = 0;
    for (int b = MP_ADDREVERSE_BANDS - 1; b >= 0; --b)
        if (a.carries[b]) grew |= rippleCarry(a.result, a.n, a.ends[b], packed);
    return grew;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tables

void MP_FillAddReverseTables(unsigned short* pairTable, unsigned char* carryTable)
{
    if (!pairTable || !carryTable) return;
    for (int high = 0; high < 19; ++high)
        for (int low = 0; low < 256; ++low) {
            const int key = low + 256 * high;
            // Keys with a low sum above 19 do not occur for digits 0..9.
            const int l = std::min(low, 19);
            const int h = high + l / 10;
            pairTable[key] = static_cast<unsigned short>((l % 10) | ((h % 10) << 8));
            carryTable[key] = static_cast<unsigned char>(h / 10);
        }
}

void MP_FillAddReverse4BitTable(unsigned char* table)
{
    if (!table) return;
    for (int key = 0; key < MP_ADDREVERSE_4BIT_TABLE_ENTRIES; ++key) {
        // The carry in is added to the forward byte, so its low four bits may reach 10.
        const int low = (key & 0xF) + ((key >> 8) & 0xF);
        const int high = ((key >> 4) & 0xF) + ((key >> 12) & 0xF) + low / 10;
        table[2 * key] = static_cast<unsigned char>((low % 10) | ((high % 10) << 4));
        table[2 * key + 1] = static_cast<unsigned char>(high / 10);
    }
}

// ---------------------------------------------------------------------------------------------
// Drivers

int MP_MT_AddReverse(const unsigned char* digits, unsigned char* result, int n, const unsigned short* pairTable,
                     const unsigned char* carryTable)
{
    if (!digits || !result || !pairTable || !carryTable) return MP_ZEROPOINTER;
    if (n <= 0) return 0;
    if (n > MP_ADDREVERSE_SHORT_LIMIT)
        return MP_MT_AddReverseBands(MP_Task_AddReverse1, digits, result, n, pairTable, carryTable);

    unsigned carry = 0;
    int j = 0;
    if (n >= 8)
        for (; j + 8 <= n; j += 8)
            for (int k = 0; k < 8; k += 2) carry = pairStep(digits, result, n, j + k, carry, pairTable, carryTable);
    for (; j < n; ++j) carry = digitStep(digits, result, n, j, carry);
    result[n] = static_cast<unsigned char>(carry);
    return static_cast<int>(carry);
}

int MP_MT_AddReverse4Bit(const unsigned char* digits, unsigned char* result, int n, const unsigned char* table)
{
    if (!digits || !result || !table) return MP_ZEROPOINTER;
    if (n <= 0) return 0;
    if (n > MP_ADDREVERSE_SHORT_LIMIT)
        return MP_MT_AddReverse4BitBands(MP_Task_AddReverse3Table_4Bit, digits, result, n, table);

    unsigned carry = 0;
    for (int j = 0; j < n; ++j) carry = packedDigitStep(digits, result, n, j, carry);
    setTopDigit(result, n, true, carry);
    return static_cast<int>(carry);
}

int MP_MT_AddReverseBands(MP_TaskFunc body, const unsigned char* digits, unsigned char* result, int n,
                          const unsigned short* pairTable, const unsigned char* carryTable)
{
    if (!body || !digits || !result || !pairTable || !carryTable) return MP_ZEROPOINTER;
    if (n <= 0) return 0;
    AddReversePass a{};
    a.digits = digits;
    a.result = result;
    a.n = n;
    a.pairTable = pairTable;
    a.carryTable = carryTable;
    return runBands(a, body, false);
}

int MP_MT_AddReverse4BitBands(MP_TaskFunc body, const unsigned char* digits, unsigned char* result, int n,
                              const unsigned char* table)
{
    if (!body || !digits || !result || !table) return MP_ZEROPOINTER;
    if (n <= 0) return 0;
    AddReversePass a{};
    a.digits = digits;
    a.result = result;
    a.n = n;
    a.packedTable = table;
    return runBands(a, body, true);
}

// ---------------------------------------------------------------------------------------------
// Task bodies, byte form

void MP_Task_AddReverse1(TaskFuncParams p)
{
    AddReversePass& a = passOf(p);
    finishBand(a, p, bytePairsBand<16>(a, p.y_start, p.y_end));
}

void MP_Task_AddReverse0(TaskFuncParams p)
{
    AddReversePass& a = passOf(p);
    finishBand(a, p, bytePairsBand<4>(a, p.y_start, p.y_end));
}

void MP_Task_AddReverse2(TaskFuncParams p)
{
    AddReversePass& a = passOf(p);
    const unsigned short* pair = a.pairTable;
    const unsigned char* carries = a.carryTable;
    const unsigned char* fwd = a.digits + p.y_start;              // digit j
    const unsigned char* mir = a.digits + (a.n - 1 - p.y_start);  // digit n - 1 - j
    unsigned char* out = a.result + p.y_start;
    const unsigned char* stop = a.digits + p.y_end;
    unsigned carry = 0;
    while (stop - fwd >= 32) {
        for (int k = 0; k < 16; ++k) {
            const unsigned key = (fwd[0] + mir[0] + carry) + 256u * (fwd[1] + mir[-1]);
            const unsigned short e = pair[key];
            out[0] = static_cast<unsigned char>(e & 0xFF);
            out[1] = static_cast<unsigned char>(e >> 8);
            carry = carries[key];
            fwd += 2;
            mir -= 2;
            out += 2;
        }
    }
    while (fwd < stop) {
        const unsigned s = *fwd++ + *mir-- + carry;
        *out++ = kDigit[s];
        carry = kCarry[s];
    }
    finishBand(a, p, carry);
}

void MP_Task_AddReverse3(TaskFuncParams p)
{
    AddReversePass& a = passOf(p);
    const unsigned char* d = a.digits;
    unsigned char* r = a.result;
    const int n = a.n;
    unsigned carry = 0;
    int j = p.y_start;
    for (; j + 8 <= p.y_end; j += 8) {
        // Digits n-8-j .. n-1-j; digit n-1-j-k is byte 7-k of the little-endian word.
        std::uint64_t word;
        std::memcpy(&word, d + (n - 8 - j), sizeof word);
        for (int k = 0; k < 8; k += 2) {
            const unsigned m0 = static_cast<unsigned>(word >> (8 * (7 - k))) & 0xFFu;
            const unsigned m1 = static_cast<unsigned>(word >> (8 * (6 - k))) & 0xFFu;
            const unsigned key = (d[j + k] + m0 + carry) + 256u * (d[j + k + 1] + m1);
            const unsigned short e = a.pairTable[key];
            r[j + k] = static_cast<unsigned char>(e & 0xFF);
            r[j + k + 1] = static_cast<unsigned char>(e >> 8);
            carry = a.carryTable[key];
        }
    }
    for (; j < p.y_end; ++j) carry = digitStep(d, r, n, j, carry);
    finishBand(a, p, carry);
}

void MP_Task_AddReverse4(TaskFuncParams p)
{
    AddReversePass& a = passOf(p);
    const unsigned char* d = a.digits;
    unsigned char* r = a.result;
    const int n = a.n;
    const unsigned short* pair = a.pairTable;
    const unsigned char* ct = a.carryTable;
    unsigned c = 0;
    int j = p.y_start;
    for (; j + 32 <= p.y_end; j += 32) {
#define MP_ADDREVERSE_PAIR(k) c = pairStep(d, r, n, j + (k), c, pair, ct)
        MP_ADDREVERSE_PAIR(0);
        MP_ADDREVERSE_PAIR(2);
        MP_ADDREVERSE_PAIR(4);
        MP_ADDREVERSE_PAIR(6);
        MP_ADDREVERSE_PAIR(8);
        MP_ADDREVERSE_PAIR(10);
        MP_ADDREVERSE_PAIR(12);
        MP_ADDREVERSE_PAIR(14);
        MP_ADDREVERSE_PAIR(16);
        MP_ADDREVERSE_PAIR(18);
        MP_ADDREVERSE_PAIR(20);
        MP_ADDREVERSE_PAIR(22);
        MP_ADDREVERSE_PAIR(24);
        MP_ADDREVERSE_PAIR(26);
        MP_ADDREVERSE_PAIR(28);
        MP_ADDREVERSE_PAIR(30);
#undef MP_ADDREVERSE_PAIR
    }
    for (; j < p.y_end; ++j) c = digitStep(d, r, n, j, c);
    finishBand(a, p, c);
}

// ---------------------------------------------------------------------------------------------
// Task bodies, packed form. Bands start at even digits, so whole result bytes belong to one
// band; only the last band may end inside a byte.

void MP_Task_AddReverse3Table_4Bit(TaskFuncParams p)
{
    AddReversePass& a = passOf(p);
    const unsigned char* d = a.digits;
    unsigned char* r = a.result;
    const unsigned char* table = a.packedTable;
    const int n = a.n;
    unsigned carry = 0;
    int j = p.y_start;
    const int stepEnd = p.y_start + (p.y_end - p.y_start) / 8 * 8;
    if (n & 1) {
        for (; j < stepEnd; j += 8)
            for (int i = j / 2; i < j / 2 + 4; ++i) {
                const unsigned mir = (d[(n - 1) / 2 - i] & 0x0Fu) | (d[(n - 3) / 2 - i] & 0xF0u);
                const unsigned key = d[i] + 256u * mir + carry;
                r[i] = table[2 * key];
                carry = table[2 * key + 1];
            }
    } else {
        for (; j < stepEnd; j += 8)
            for (int i = j / 2; i < j / 2 + 4; ++i) {
                const unsigned b = d[(n - 2) / 2 - i];
                const unsigned key = d[i] + 256u * (((b >> 4) | (b << 4)) & 0xFFu) + carry;
                r[i] = table[2 * key];
                carry = table[2 * key + 1];
            }
    }
    finishBand(a, p, packedDigitsBand(a, j, p.y_end, carry));
}

void MP_Task_AddReverse3_4Bit(TaskFuncParams p)
{
    AddReversePass& a = passOf(p);
    const unsigned char* d = a.digits;
    unsigned char* r = a.result;
    const int n = a.n;
    unsigned carry = 0;
    int j = p.y_start;
    for (; j + 2 <= p.y_end; j += 2) {
        const int i = j / 2;
        const unsigned mir = mirroredByte(d, n, i);
        const unsigned s0 = (d[i] & 0xFu) + (mir & 0xFu) + carry;
        const unsigned s1 = (d[i] >> 4) + (mir >> 4) + kCarry[s0];
        r[i] = static_cast<unsigned char>(kDigit[s0] | (kDigit[s1] << 4));
        carry = kCarry[s1];
    }
    finishBand(a, p, packedDigitsBand(a, j, p.y_end, carry));
}

void MP_Task_AddReverse2_4Bit(TaskFuncParams p)
{
    AddReversePass& a = passOf(p);
    const unsigned char* d = a.digits;
    unsigned char* r = a.result;
    const int n = a.n;
    unsigned carry = 0;
    int j = p.y_start;
    if (n & 1) {
        for (; j + 2 <= p.y_end; j += 2) {
            const int i = j / 2;
            const unsigned low = (d[i] & 0xFu) + (d[(n - 1) / 2 - i] & 0xFu) + carry;
            const unsigned high = (d[i] >> 4) + (d[(n - 3) / 2 - i] >> 4);
            const PackedPair e = kPackedPair[low + 20 * high];
            r[i] = e.byte;
            carry = e.carry;
        }
    } else {
        for (; j + 2 <= p.y_end; j += 2) {
            const int i = j / 2;
            const unsigned b = d[(n - 2) / 2 - i];
            const unsigned low = (d[i] & 0xFu) + (b >> 4) + carry;
            const unsigned high = (d[i] >> 4) + (b & 0xFu);
            const PackedPair e = kPackedPair[low + 20 * high];
            r[i] = e.byte;
            carry = e.carry;
        }
    }
    finishBand(a, p, packedDigitsBand(a, j, p.y_end, carry));
}

void MP_Task_AddReverse1_4Bit(TaskFuncParams p)
{
    AddReversePass& a = passOf(p);
    const unsigned char* d = a.digits;
    unsigned char* r = a.result;
    const int n = a.n;
    unsigned carry = 0;
    int j = p.y_start;
    for (; j + 2 <= p.y_end; j += 2) {
        const unsigned s0 = packedDigit(d, j) + packedDigit(d, n - 1 - j) + carry;
        const unsigned s1 = packedDigit(d, j + 1) + packedDigit(d, n - 2 - j) + kCarry[s0];
        r[j / 2] = static_cast<unsigned char>(kDigit[s0] | (kDigit[s1] << 4));
        carry = kCarry[s1];
    }
    finishBand(a, p, packedDigitsBand(a, j, p.y_end, carry));
}

void MP_Task_AddReverse0_4Bit(TaskFuncParams p)
{
    AddReversePass& a = passOf(p);
    finishBand(a, p, packedDigitsBand(a, p.y_start, p.y_end, 0));
}
