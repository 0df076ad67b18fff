#pragma once
// Operator recipes: how an operator of the post-processing stack or the RAW adjustment becomes
// kernel calls. Most operators are one call of their own kernel; the tone-mapping operators, the
// HD denoise variants and the iterated denoise are several calls with derived rows. The callers
// run each call in order and decide where the picture lives between calls.
#include <functional>
#include <vector>

#include "MP_Params.h"

// One kernel call of a recipe: the kernel by name, its completed record (valid during the call
// only) and its part of the operator's progress as fractions of the operator's share.
struct MP_RecipeCall {
    const char* kernel = nullptr;
    MP_Params* params = nullptr;
    float start = 0.0f;  // 0 .. 1: the part of the share done before the call
    float share = 1.0f;  // 0 .. 1: the part of the share the call covers
    bool reportStart = false;  // the caller reports start as progress once the call is done
};
using MP_RecipeRunner = std::function<void(const MP_RecipeCall&)>;

// Runs the recipe of the operator whose kernel is kernel, with params holding the operator's rows
// on top of the standard record; params is changed by the recipe (the calls derive their rows from
// it) and holds the last call's rows afterwards. The HD denoise variants split into several calls
// at full size only (fullSize); a preview runs them once with the operator's own rows. The calls
// are decided by the rows and the engine's tone-mapping settings alone, never by pixels, so a dry
// run with a runner that does not run kernels lists exactly the calls a real run makes.
//   Tone mapping (rows: 0 radius, 1 intensity, 3 macro, 4 micro, 7 areas), m = tone-mapping
//   multiple mode, t = 3D iterations, S = 2 t + 21 progress units:
//     the kernel (intensity x (1 - x) + x^3.71 when m > 0) over (20 - m) units, then m repeats
//     with radius 0, intensity 0.5 x + 0.25, macro and micro 0 (the adaptive luminance mode off
//     during the repeats), then t pairs of MP_calcPixelSubSharpen (row 0 the larger of macro and
//     micro, row 1 j / f with f = t ((t - 2) / -18 + 1.7)) and MP_calcPixelSubDeNoiseAverage with
//     row 2 the areas row, and a last MP_calcPixelSubSharpen.
//   MP_calcPixelDeNoiseLumHD at full size: MP_RunDeNoiseTwoPass.
//   MP_calcPixelDeNoiseLumUHD at full size: the UHD kernel over 3/4 at normal 100 % layer, then
//     MP_calcPixelDeNoiseLumHD over 1/4 with noise / 3 and quality 0.75 q + 0.25 on the operator's
//     layer.
//   MP_calcPixelDeNoiseLumIterHD at full size: runs j = 1 .. n of at most trunc(199 p[2][0] + 1),
//     while the noise s 0.9659^(j - 1) stays above 0.001, with quality q 0.5^(j - 1); every run
//     but the last at normal 100 % layer; run j covers share / (n + 1) from j / (n + 1).
//   Every other kernel: one call with the rows as given.
void MP_RunRecipe(const char* kernel, MP_Params& params, bool fullSize, const MP_RecipeRunner& run);

// The two-pass luminance denoise (also the RAW adjustment's noise step): the HD kernel over 3/4
// of the share with the layer row at normal 100 %, then over the last 1/4 with the noise row 0
// times 0.33333 and the quality row 1 halved on the layer row as given.
void MP_RunDeNoiseTwoPass(MP_Params& params, const MP_RecipeRunner& run);

// The hand-over of the picture between host and device memory over a whole run, computed once
// from the sequence of its steps before the first kernel runs. A device call keeps its result on
// the device when the next working step is a device call on the same picture, and then that call
// takes it from there instead of uploading; every other call uploads its source and reads its
// result back. A CPU call reads and writes host memory (both flags set, as the runner expects); a
// host read (the pipeline looks at the picture in host memory between calls) and a device call on
// another host buffer end a device chain like a CPU call. Idle calls (the runner returns at once)
// leave the picture where it is and are passed over.
enum MP_RunStep : unsigned char {
    MP_STEP_DEVICE,        // a kernel that may run on the device, on the work picture
    MP_STEP_DEVICE_OTHER,  // a kernel that may run on the device but reads another host buffer
    MP_STEP_CPU,           // a kernel that runs on the CPU
    MP_STEP_IDLE,          // a kernel whose rows leave the picture unchanged: not run at all
    MP_STEP_HOST_READ,     // no kernel: the host reads the picture
};
struct MP_Handover {
    bool upload = true;
    bool download = true;
};
// The step of a kernel call with its record: idle by the row's idle rule; device when the row's
// twin is built into the program and the row does not force the CPU (MP_RowForcesCPU), else CPU;
// otherSource: the call reads a host buffer other than the
// picture.
MP_RunStep MP_RunStepOf(const char* kernel, const MP_Params* params, bool otherSource);
// One hand-over per step (host reads and idle calls get both flags set and use neither).
std::vector<MP_Handover> MP_PlanHandover(const std::vector<MP_RunStep>& steps);
