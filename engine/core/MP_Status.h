#pragma once
// Integer results of every engine function that reports a status.

enum : int {
    MP_SUCCESS = 0,
    MP_OUTOFMEMORY = -1,
    MP_ZEROPOINTER = -2,
    MP_TOOLITTLESTRUCTURE = -3,  // alignment: exposure holds too little structure
    MP_ALREADYCONGRUENT = -4,    // alignment: images already congruent
    MP_NOTBETTER = -5,           // alignment: no transform good enough, nothing applied
    MP_OPENCLFAILURE = -6,       // an OpenCL run failed and fell back to the CPU
    MP_NORESOLUTION = -7,
    MP_NOPATH = -8,
    MP_KERNELNOTBUILT = -9,  // a listed kernel has no CPU driver in this build
    MP_CANCELLED = -10,      // the cancel request stopped a pass; unfinished output left as it was
};
