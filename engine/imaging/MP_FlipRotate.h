#pragma once
// Flip, mirror and rotation of whole pictures, on the task pool. All of them use this file's
// static pass record: one at a time, from one thread; each returns after its last join.
//
// 16-bit RGB pictures: three unsigned 16-bit values a pixel; 8-bit bitmaps: one byte a pixel;
// rows without gaps.
#include "MP_Status.h"

struct TaskFuncParams;

// Upside down / left to right, in place. Null buffers and empty sizes are ignored. The tasks
// leave their band alone while the cancel request is set, so a cancelled call may leave the
// picture partly turned (the caller that cancels discards it).
void MP_MT_FlipImageBuffer_ushort3(unsigned short* buffer, int width, int height);
void MP_MT_MirrorImageBuffer_ushort3(unsigned short* buffer, int width, int height);
void MP_MT_FlipImageBuffer_uchar(unsigned char* buffer, int width, int height);
void MP_MT_MirrorImageBuffer_uchar(unsigned char* buffer, int width, int height);

// Rotates a 16-bit RGB picture about (width * centreX, height * centreY) into destination (which
// may be the source), resampling bilinearly:
//  - angle 0.5 keeps the orientation; every 0.25 above turns a further quarter turn
//    counter-clockwise as displayed (rows running downward), every 0.25 below clockwise;
//  - twist 0.5 is none; below 0.5 the turn grows with the distance from the centre (a swirl);
//  - zoom 0 is none, zoom 1 shows the middle half twice as large;
//  - wrap 0: positions outside the source are black; otherwise the source wraps around.
// Even an unrotated call magnifies by 0.05 %, so the result is never an exact copy.
// Overwrites the shared work table MP_temp_table with a sine table.
// Results: MP_SUCCESS; MP_OUTOFMEMORY when the working picture cannot be allocated (or its size
// is not representable); MP_NORESOLUTION for width or height <= 0; MP_ZEROPOINTER for a null
// buffer; MP_CANCELLED when the cancel request dropped part of the work. On every failure the
// destination is left as it was.
int MP_UI_RotateBuffer(int width, int height, const unsigned short* source, unsigned short* destination, int wrap,
                       float angle, float twist, float zoom, float centreX, float centreY);

// Task bodies: row bands of the flips (y_start..y_end), entries of the sine table, row bands of
// the rotation (clamped or wrapping).
void MP_MT_task_FlipImageBuffer_ushort3(TaskFuncParams t);
void MP_MT_task_MirrorImageBuffer_ushort3(TaskFuncParams t);
void MP_MT_task_FlipImageBuffer_uchar(TaskFuncParams t);
void MP_MT_task_MirrorImageBuffer_uchar(TaskFuncParams t);
void MP_TaskPre1_RotateBuffer(TaskFuncParams t);
void MP_Task_RotateBuffer(TaskFuncParams t);
void MP_Task_RotateBufferSeemless(TaskFuncParams t);
