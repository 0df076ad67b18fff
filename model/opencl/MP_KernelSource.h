#pragma once
// Where the embedded OpenCL program text lives: a Qt resource linked into every program that
// links brelvio_kernels.

// Resource path of the kernel source (":/kernels/MP_calc.cl").
const char* MP_KernelSourceResource();
// Registers the resource; call once before the first read (repeated calls are harmless). Needed
// because the resource sits in a static library.
void MP_KernelSourceRegister();
