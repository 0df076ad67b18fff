#pragma once
// The optimizer assistant's rules that need no widget: the groove of an optimizer's slider and when the reset
// button has something to forget. Used by the assistant's panel and its tests.
#include <QString>
#include <array>

// The groove gradient's stops for an optimizer slider, from the optimum c and the position v the slider reached
// (both already clamped to 0.01 .. 0.99, so every stop lies strictly inside 0 .. 1 and the stops ascend). Each
// number is written with "%f"; d = 0.001, in single precision. The groove is #5f5f5f with
//   c == v: a thin #bfbfbf line at c (stops c - d, c, v + d);
//   v >  c: a #bfbfbf band from the optimum up to the position (stops c - d, c, v, v + d);
//   v <  c: a #9f9f9f band from the position up to the optimum (stops v - d, v, c, c + d).
QString CalcOptimizeSliderStylesheet(float c, float v);

// Whether there is anything to reset: some trend or learned trend of at least 0.01 in magnitude, or an opacity
// (0..1) more than 0.001 away from 1.
bool OptimizerResetWanted(const std::array<float, 5>& trends, const std::array<float, 5>& learned, float opacity);
