#pragma once
// The kernel table: every kernel the CPU dispatcher runs, one row each, with its CPU driver and
// the properties the kernel registry answers for it. Both the dispatcher and the registry look
// names up here and nowhere else, so a kernel is added or wired to its driver in one row of
// MP_KernelTable.cpp.
//
// A kernel name is "MP_calcPixel" followed by the operator's name ("MP_calcPixelEnhance");
// names are compared exactly, case included. No name is a leading part of another.
#include <cstddef>

struct MP_Params;

// The common signature of every CPU kernel driver: width, height, source, destination (may be
// the source buffer), bytes per source and destination pixel (6 = 16-bit RGB, 2 = 16-bit grey
// weight map), the completed parameter record. Returns an engine status.
using MP_KernelDriver = int (*)(int width, int height, unsigned short* source, unsigned short* destination,
                                int sourceBytesPerPixel, int destinationBytesPerPixel, MP_Params* params);

// Kernel size (reach in pixels) of a kernel; "slider" is p[0][0], "scale" previewscalingfactor.
// Computed in single precision in the order written, then truncated toward zero.
enum MP_KernelSizeRule : unsigned char {
    MP_KSIZE_FIXED,                // factor
    MP_KSIZE_SLIDER,               // slider (a radius in pixels)
    MP_KSIZE_SLIDER_SCALED,        // factor * slider * scale
    MP_KSIZE_SLIDER_THIRD_SCALED,  // factor * slider / 3 * scale
    MP_KSIZE_SCALED,               // factor * scale
};
struct MP_KernelSize {
    MP_KernelSizeRule rule = MP_KSIZE_FIXED;
    float factor = 0.0f;
};

// Whether a kernel must run on the CPU.
enum MP_KernelCPURule : unsigned char {
    MP_CPU_ALWAYS,       // CPU only
    MP_CPU_NEVER,        // OpenCL allowed
    MP_CPU_ADAPTIVELUM,  // CPU only while the adaptive luminance-per-pixel mode is on
    MP_CPU_BENCHMARK,    // the kernel's speed flag decides (MP_KernelSpeedFlags.h)
};

// One condition on the first value of a parameter row; a kernel is idle (its run would not change
// the picture) when all conditions of its idle rule hold. All comparisons in single precision.
enum MP_IdleTest : unsigned char {
    MP_IDLE_AT_MOST,   // p <= value
    MP_IDLE_AT_LEAST,  // p >= value
    MP_IDLE_NEAR,      // |p - value| <= 0.001
    MP_IDLE_NEUTRAL,   // 0.499 <= p <= 0.501 (a centred slider)
    MP_IDLE_CENTRED,   // 0.4999 <= p <= 0.5001 (a centred slider, narrow)
    MP_IDLE_DIAGONAL,  // the row's six spline points (x, y pairs) each have |x - y| <= 0.001
    MP_IDLE_GREY,      // entries 2, 3 and 4 of the row (a colour) pairwise within 0.001
};
struct MP_IdleCondition {
    signed char row;
    MP_IdleTest test;
    float value;
};
struct MP_IdleRule {
    const MP_IdleCondition* conditions = nullptr;  // null: the kernel always runs
    unsigned char count = 0;
};
template <std::size_t N>
constexpr MP_IdleRule MP_Idle(const MP_IdleCondition (&conditions)[N])
{
    static_assert(N > 0 && N < 256);
    return {conditions, static_cast<unsigned char>(N)};
}

// Pixels per OpenCL work pack that a kernel demands for its quality.
enum MP_SlowGPURule : unsigned char {
    MP_SLOWGPU_NONE,     // no demand (0)
    MP_SLOWGPU_QUALITY,  // 64, 32, 16, 8 or 4 by the quality step trunc(9 * p[1][0] + 0.1)
    MP_SLOWGPU_TWO,      // always 2
};

enum : unsigned {
    MP_KFLAG_NOSCALING = 1u << 0,  // the OpenCL manager may not scale the kernel
    MP_KFLAG_FULLSIZE = 1u << 1,   // needs the whole picture in one run
    MP_KFLAG_TONEMAPPING = 1u << 2,
    MP_KFLAG_FOCUSSTACKING = 1u << 3,
    MP_KFLAG_ORIGINALBLEND = 1u << 4,  // blends with the unprocessed picture
    MP_KFLAG_DETAILREMOVE = 1u << 5,   // replaced by a detail merge in the merge
    // Reads its input picture from the destination, not the source (the pipeline runs it in place;
    // the source is only checked): a caller with two buffers puts the input into the destination.
    MP_KFLAG_DESTINATIONINPUT = 1u << 6,
};

// Where a kernel stands in the OpenCL program built from the device source.
enum MP_KernelDevice : unsigned char {
    MP_DEVICE_NONE,      // no device twin: CPU only
    MP_DEVICE_BUILT,     // built into the program: the runner may choose the device
    MP_DEVICE_DISABLED,  // a twin the program leaves out (a disable line of the prelude or its family's
                         // switch): never selected
};

// How the first-start speed measurement runs a kernel (rows on top of its standard rows, picture,
// transfers).
enum MP_SpeedCheck : unsigned char {
    MP_SPEED_NONE,           // the kernel has no speed flag
    MP_SPEED_REEXPOSE,       // p[0][0] = p[1][0] = 0.5
    MP_SPEED_SYNTHETIC,      // p[1][0] = 0.5
    MP_SPEED_STANDARD,       // the standard rows only
    MP_SPEED_HALF,           // p[0][0] = 0.5
    MP_SPEED_COLORSPACE,     // p[0][0..8] = 0.5
    MP_SPEED_MERGE,          // the colour-space rows, then the merge rows; weight map, with transfers
    MP_SPEED_DETAIL,         // the merge rows, then the detail rows; a 500-pixel square
    MP_SPEED_SAME_AS_ABOVE,  // not measured: takes the result of the flag before it in kernel.ini
    MP_SPEED_NOT_MEASURED,   // not measured: 0
};
// A kernel's speed flag: its check, its place in kernel.ini (1 = first) and the flag itself
// (1 = run on the CPU, 0 = OpenCL allowed).
struct MP_KernelSpeed {
    MP_SpeedCheck check = MP_SPEED_NONE;
    signed char iniOrder = 0;
    int* flag = nullptr;
};

struct MP_KernelEntry {
    const char* name = nullptr;
    MP_KernelDriver driver = nullptr;  // null: the CPU driver is not built yet
    signed char importance = 3;        // catalogue level 1, 2 or 3
    float multiplier = 1.0f;           // factor of the loopstep multipliers
    signed char layerRow = -1;         // parameter row of the layer mode and opacity, -1 none
    signed char geometryRow = -1;      // parameter row of the selective geometry, -1 none
    signed char splineRow = -1;        // parameter row of the 6-point spline, -1 none
    MP_KernelSize size{};
    unsigned flags = 0;  // MP_KFLAG_...
    MP_KernelCPURule cpu = MP_CPU_ALWAYS;
    MP_IdleRule idle{};
    MP_SlowGPURule slowGPU = MP_SLOWGPU_NONE;
    MP_KernelDevice device = MP_DEVICE_NONE;
    signed char preludeLine = 0;  // a disabled twin's line in the prelude (1 = top), 0 none
    MP_KernelSpeed speed{};
};

// The kernels with a CPU driver: the dispatcher runs exactly these names.
inline constexpr int MP_KERNEL_COUNT = 271;
extern const MP_KernelEntry MP_kernelTable[MP_KERNEL_COUNT];

// Names the registry knows but nothing runs on the CPU: the hidden 3D operators and the
// detail-removal operators of the merge. Not part of the dispatcher's table.
inline constexpr int MP_REGISTRY_ONLY_KERNEL_COUNT = 15;
extern const MP_KernelEntry MP_registryOnlyKernels[MP_REGISTRY_ONLY_KERNEL_COUNT];

// Row of a name in a table of count rows; null for a null name or no match.
const MP_KernelEntry* MP_FindKernelIn(const MP_KernelEntry* table, int count, const char* name);
// Row of a name in the dispatcher's table.
const MP_KernelEntry* MP_FindKernel(const char* name);
// The dispatcher's row whose CPU driver is driver. A driver finds its own row once and keeps it:
//   static const MP_KernelEntry& kRow = MP_KernelRowOf(MP_calcPixelMandelbrot);
// A driver that has no row gets an empty row (no layer or geometry row).
const MP_KernelEntry& MP_KernelRowOf(MP_KernelDriver driver);
// Row of a name in the dispatcher's table or among the registry-only names.
const MP_KernelEntry* MP_FindRegistryKernel(const char* name);
// The kernels whose disable line the OpenCL program's prelude carries, top line first: the rows
// marked MP_DEVICE_DISABLED with a prelude line, in the order of their lines.
int MP_DevicePreludeDisables(const MP_KernelEntry* out[], int capacity);
