// Load options compared field by field, so that a failure names the field.
#pragma once

#include <gtest/gtest.h>

#include "IWindowSettings.h"

// Compares two SLoadOptions with EXPECT_EQ, which records a mismatch and carries on, so one run
// lists all differing fields among those compared here. A failure is reported at a line inside
// this function, so a caller that compares several pairs needs SCOPED_TRACE to tell them apart.
// Nothing is returned: a caller that must stop on a difference has to ask HasFailure() afterwards.
// The list is kept by hand, so a field added to SLoadOptions goes unchecked until it gets a line
// of its own here.
inline void ExpectSameOptions(const SLoadOptions& a, const SLoadOptions& b)
{
    EXPECT_EQ(a.scalePercent, b.scalePercent);
    EXPECT_EQ(a.scaleFilter, b.scaleFilter);
    EXPECT_EQ(a.rotateByOrientation, b.rotateByOrientation);
    EXPECT_EQ(a.rawAutoOptimize, b.rawAutoOptimize);
    EXPECT_EQ(a.denoise, b.denoise);
    EXPECT_EQ(a.denoiseQuality, b.denoiseQuality);
    EXPECT_EQ(a.denoiseStrength, b.denoiseStrength);
    EXPECT_EQ(a.denoiseDarkStronger, b.denoiseDarkStronger);
    EXPECT_EQ(a.denoiseHotPixels, b.denoiseHotPixels);
    EXPECT_EQ(a.optimize, b.optimize);
    EXPECT_EQ(a.optimizeExposure, b.optimizeExposure);
    EXPECT_EQ(a.optimizeDarkAreas, b.optimizeDarkAreas);
    EXPECT_EQ(a.whiteBalance, b.whiteBalance);
    EXPECT_EQ(a.whiteBalanceTemperature, b.whiteBalanceTemperature);
    EXPECT_EQ(a.colorSpace, b.colorSpace);
    EXPECT_EQ(a.colorSpaceIndex, b.colorSpaceIndex);
    EXPECT_EQ(a.alignment, b.alignment);
    EXPECT_EQ(a.alignQuality, b.alignQuality);
    EXPECT_EQ(a.alignShift, b.alignShift);
    EXPECT_EQ(a.alignRotate, b.alignRotate);
    EXPECT_EQ(a.alignZoom, b.alignZoom);
    EXPECT_EQ(a.alignDetail, b.alignDetail);
    EXPECT_EQ(a.alignMicroDetails, b.alignMicroDetails);
    EXPECT_EQ(a.alignAutoCrop, b.alignAutoCrop);
    EXPECT_EQ(a.alignGenetic, b.alignGenetic);
    EXPECT_EQ(a.alignAccuracy, b.alignAccuracy);
    EXPECT_EQ(a.alignSearchRadius, b.alignSearchRadius);
    EXPECT_EQ(a.alignCurveType, b.alignCurveType);
    EXPECT_EQ(a.deGhost, b.deGhost);
    EXPECT_EQ(a.deGhostLocal, b.deGhostLocal);
    EXPECT_EQ(a.deGhostLocalMethod, b.deGhostLocalMethod);
    EXPECT_EQ(a.deGhostBlend, b.deGhostBlend);
    EXPECT_EQ(a.deGhostStrength, b.deGhostStrength);
}
