#pragma once
// Frame stacking: summing aligned 16-bit RGB frames into a 32-bit accumulator, and a
// sigma-clipping combiner that averages each pixel over many frames while rejecting outliers.
//
// Frames are 16-bit RGB (three values a pixel, index (y * width + x) * 3 + channel). The
// accumulator and the combiner's output use the same index with 32-bit values; both belong to
// the caller. The pool functions use this file's static pass record: one at a time, from one
// thread, never inside an alignment job.
#include <cstdint>

#include "MP_Status.h"

struct TaskFuncParams;

// Adds every channel value of the frame to the accumulator (plain 32-bit addition, no
// saturation: 65,537 full-white frames fit), in one row band per thread. Results: MP_SUCCESS;
// MP_ZEROPOINTER for a null buffer, MP_NORESOLUTION for width or height <= 0 (nothing added);
// MP_CANCELLED when the cancel request dropped bands (their rows were not added).
int MP_UI_calcAddToStack(int width, int height, unsigned int* accumulator, const unsigned short* frame);
void MP_Task_calcPixelAddToStack(TaskFuncParams t);

// Centre of the clipping window.
enum : int {
    MP_SIGMACLIP_MEAN = 1,    // the mean of the pixel's values
    MP_SIGMACLIP_MEDIAN = 2,  // sorted value at index n / 2 (the upper middle for even n)
    MP_SIGMACLIP_LOCAL = 3,   // per sorted value k: the integer mean of sorted values k - 4 .. k + 4
};

// Sigma clipping of the rows firstRow .. endRow - 1 (all `width` columns) of n frames, per pixel
// and channel: mean m and population deviation s of the values; centre c by `type` (any other
// type counts as the mean); a value is accepted when trunc(c - kL s) <= value <= trunc(c + kH s)
// (16-bit scale); the output is the integer mean of the accepted values (0 when none is) and
// every rejected value is counted. Worked on the 16-bit scale in double precision, so equal
// values always meet their own bounds.
//
// output: three 32-bit integers a pixel at the frames' index (rows outside the range are not
// touched). rejectedR/G/B: counters the rejections are added to (null ones are skipped).
//
// MP_UI_CalcSigmaClipping runs in the calling thread; absent (null) frames take no part, so a
// pixel is combined over the frames present. Result: the number of blue values rejected by the
// call, or MP_ZEROPOINTER (null frame array or output), MP_NORESOLUTION (width <= 0, negative
// firstRow, negative n). No frame at all gives 0 outputs and no rejections.
std::int64_t MP_UI_CalcSigmaClipping(int type, int n, int firstRow, int endRow, int width,
                                     const unsigned short* const* frames, float kL, float kH, int* output,
                                     std::int64_t* rejectedR, std::int64_t* rejectedG, std::int64_t* rejectedB);
// The same on the task pool in 2 * thread-count row bands. Every frame must be present.
// Results: MP_SUCCESS; MP_ZEROPOINTER (null frame array, frame or output; nothing written);
// MP_NORESOLUTION as above; MP_OUTOFMEMORY when the band counters or a band's sort arrays could
// not be allocated (such bands leave their rows unwritten; counters of the bands that ran are
// still added); MP_CANCELLED when the cancel request dropped bands.
int MP_MT_CalcSigmaClipping(int type, int n, int firstRow, int endRow, int width, const unsigned short* const* frames,
                            float kL, float kH, int* output, std::int64_t* rejectedR, std::int64_t* rejectedG,
                            std::int64_t* rejectedB);
void MP_task_CalcSigmaClipping(TaskFuncParams t);
