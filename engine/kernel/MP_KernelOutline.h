#pragma once
// The superquadric kernel outline of MP_Params: lx[500 + dy] is the half width (in pixels) of a
// kernel's window in row offset dy, lx_max the largest of them. Kernels walk their neighbourhood
// along this outline (on the CPU and on the OpenCL device alike).

struct MP_Params;

// Fills params->lx / lx_max for radius r with the record's kernel_exponent e: all 1,001 entries
// are cleared; r > 500 leaves the table empty with lx_max 501, r < 0 leaves it empty with
// lx_max 0; otherwise for i = 0..r, v = r * (1 - (i / r)^(2 / e))^(e / 2) in single precision,
// truncated and raised by one when even (every entry is odd), stored at 500 + i and 500 - i.
// The divisor of i is max(r, 1), so r = 0 gives the centre entry 1. A null record is ignored.
void MP_setKernelSuperquadricTable(int radius, MP_Params* params);
