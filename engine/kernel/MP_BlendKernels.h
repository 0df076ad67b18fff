#pragma once
// The layer blend formulas as templates over a float or a four-wide vector (MP_Simd.h), shared
// by the blend functions (MP_BlendModes.cpp) and the operator frame's fused store
// (MP_OperatorTail.cpp), so all compute bit for bit the same values. Internal to the engine:
// use MP_BlendModes.h.
#include "MP_BlendModes.h"
#include "MP_Simd.h"

namespace MP_BlendKernels {

#include "MP_BlendKernels.inc"

}  // namespace MP_BlendKernels
