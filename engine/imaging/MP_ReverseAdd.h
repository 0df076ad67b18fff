#pragma once
// Decimal reverse-and-add: adds a long decimal number to its own digit reversal (one step of the
// reverse-and-add iteration), on the calling thread for short numbers and on the task pool for
// long ones.
//
// Digit arrays hold n digits 0..9, least significant first:
//   byte form   - one digit per byte;
//   packed form - digit i in byte i / 2, low four bits for even i, high four bits for odd i.
// The result has the same form and room for n + 1 digits; the drivers write all n + 1 (the top
// digit is 1 when the sum grew by one digit, else 0). Digits and result must not overlap, and
// every digit must be 0..9 (the table keys are built from them).
//
// Lookup tables are built by the caller (MP_FillAddReverseTables / MP_FillAddReverse4BitTable
// build them) and only read by the drivers:
//   byte form   - pair table (16-bit) and carry table (bytes), both indexed by
//                 key = (d[j] + d[n-1-j] + carry in) + 256 * (d[j+1] + d[n-2-j]);
//                 the pair entry holds result digit j in the low byte and digit j + 1 in the
//                 high byte, the carry entry the carry out of the pair;
//   packed form - one table of two-byte entries indexed by key = forward byte + 256 * mirrored
//                 byte + carry in, where the mirrored byte holds digit n-1-2i in its low and
//                 digit n-2-2i in its high four bits; byte 0 of an entry is the packed result
//                 byte, byte 1 the carry out.
#include "MP_Task.h"

inline constexpr int MP_ADDREVERSE_PAIR_TABLE_SIZE = 256 * 19;  // entries of pair and carry table
inline constexpr int MP_ADDREVERSE_4BIT_TABLE_ENTRIES = 65536;  // two bytes each
inline constexpr int MP_ADDREVERSE_SHORT_LIMIT = 4096;          // longer numbers run on the pool
inline constexpr int MP_ADDREVERSE_BANDS = 256;                 // bands of the pool path

// Fills the byte form's pair and carry tables (MP_ADDREVERSE_PAIR_TABLE_SIZE entries each).
void MP_FillAddReverseTables(unsigned short* pairTable, unsigned char* carryTable);
// Fills the packed form's table (2 * MP_ADDREVERSE_4BIT_TABLE_ENTRIES bytes).
void MP_FillAddReverse4BitTable(unsigned char* table);

// digits + reverse(digits) into result. Returns 1 when the sum has n + 1 digits, 0 otherwise
// (also for n <= 0, where nothing is written); MP_ZEROPOINTER when an array or table is null;
// MP_CANCELLED when a cancel request dropped bands of the pool path (result incomplete).
// Up to MP_ADDREVERSE_SHORT_LIMIT digits: on the calling thread, 8 digits per step through the
// tables (digit by digit below 8 digits); longer numbers: MP_Task_AddReverse1 on the pool.
int MP_MT_AddReverse(const unsigned char* digits, unsigned char* result, int n, const unsigned short* pairTable,
                     const unsigned char* carryTable);
// The packed form: digit by digit on the calling thread up to MP_ADDREVERSE_SHORT_LIMIT digits,
// MP_Task_AddReverse3Table_4Bit on the pool beyond.
int MP_MT_AddReverse4Bit(const unsigned char* digits, unsigned char* result, int n, const unsigned char* table);

// The pool path with a chosen task body, for any n > 0: 256 bands (band b ends at
// min(n, (b + 1) * n / 256), for the packed form rounded down to a multiple of 16; the last at
// n), each run with carry 0 at its start, then the bands' carries added from the last band to the
// first. Results as above. body must be a task body of the matching form.
int MP_MT_AddReverseBands(MP_TaskFunc body, const unsigned char* digits, unsigned char* result, int n,
                          const unsigned short* pairTable, const unsigned char* carryTable);
int MP_MT_AddReverse4BitBands(MP_TaskFunc body, const unsigned char* digits, unsigned char* result, int n,
                              const unsigned char* table);

// Task bodies of the pool path. Each takes its band of digit positions [y_start, y_end) and band
// number task_index, reads arrays and tables from this file's pass record, starts with carry 0,
// stores its carry out in the band's slot and finishes the digits that do not fill a whole step
// one at a time. They differ only in how they step; all give the same digits.
// Byte form:
void MP_Task_AddReverse1(TaskFuncParams p);  // 32 digits per step (16 pairs), used by MP_MT_AddReverse
void MP_Task_AddReverse0(TaskFuncParams p);  // 8 digits per step (4 pairs)
void MP_Task_AddReverse2(TaskFuncParams p);  // 32 digits per step, pointer-stepped
void MP_Task_AddReverse3(TaskFuncParams p);  // 8 digits per step, mirrored digits read as one 64-bit word
void MP_Task_AddReverse4(TaskFuncParams p);  // 32 digits per step, fully unrolled
// Packed form:
void MP_Task_AddReverse3Table_4Bit(TaskFuncParams p);  // 8 digits per step through the table, used by
                                                       // MP_MT_AddReverse4Bit
void MP_Task_AddReverse3_4Bit(TaskFuncParams p);       // 2 digits per step, single-digit table, by mirror parity
void MP_Task_AddReverse2_4Bit(TaskFuncParams p);       // 2 digits per step, built-in two-digit table, by parity
void MP_Task_AddReverse1_4Bit(TaskFuncParams p);       // 2 digits per step, mirrored digits read one by one
void MP_Task_AddReverse0_4Bit(TaskFuncParams p);       // 1 digit per step
