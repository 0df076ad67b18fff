#pragma once
// Completing the parameter record before a kernel run: what every run of a kernel needs in the
// record besides the operator's rows, filled from the kernel's table row and the engine settings.
// The OpenCL manager, tests and benchmarks call it, so a CPU run and a device run see one record.
struct MP_KernelEntry;
struct MP_Params;

// Fills, for a run of `row` (null: an unknown name, registry defaults) on a width x height picture:
// - geometry_needed: the 1-based number of the last set in use in the row's geometry row (0 none);
// - a..d, xp: the spline coefficients of the row's 6-point spline row, when it has one;
// - panoramamode, tmedgeprotectexp, tmedgeprotectmul from the settings;
// - width, height and y_offset 0 (a striped run sets its own offset);
// - unit_kernel_multiplier (the calculation quality), anim_count, and both loopstep multipliers
//   (row multiplier * kernel sample rate * 17.5);
// - hdr_radius / hdr_loopstep: the neighbourhood merge walk (MP_HDRCalcKernelGeometry, the function
//   the CPU drivers call), read by the device kernels; the step is held to 32,767;
// - lx / lx_max: the superquadric outline of the run's radius.
// Returns the radius (MP_KernelRunRadius).
int MP_CompleteKernelParams(const MP_KernelEntry* row, int width, int height, MP_Params* params);

// Reach of a run in pixels: trunc(kernel size * unit_kernel_multiplier), the kernel size taken as
// 1 when it is not positive; at least 1.
int MP_KernelRunRadius(const MP_KernelEntry* row, const MP_Params* params);
