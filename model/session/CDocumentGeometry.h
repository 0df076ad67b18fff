#pragma once
// CDocumentGeometry: the geometry commands on the open series: the crop rectangle of the series
// crop window's data and the crop itself, turning and mirroring, and the alignment buttons with the
// load options' search radius and accuracy. Each leaves the merge to the caller's refresh, except
// the alignment, which merges at once.
//
// Threading: GUI thread only.
#include "CExposureSeries.h"

class CDocumentSession;
class IPrompt;
struct SCropData;

class CDocumentGeometry {
public:
    explicit CDocumentGeometry(CDocumentSession& session) : m_session(session) {}

    // The rectangle of data in the series' size (CCropBounds::Calc; without a series its kNoData).
    int CropRect(const SCropData* data, int& left, int& right, int& top, int& bottom) const;
    // Crops every exposure to data's rectangle; one below the minimum size is widened after a
    // warning through prompt. False when nothing was cropped (no data or series, a failed resize).
    bool Crop(const SCropData* data, IPrompt& prompt);
    // Runs a turn or mirror of the series (CExposureSeries::RotateLeft, RotateRight, Flip, Mirror);
    // false without exposures.
    bool Transform(void (CExposureSeries::*op)());
    // Aligns the exposures on the master (shift, rotation, zoom as asked) with the load options'
    // search radius and accuracy, then merges. False without a series.
    bool Align(bool shift, bool rotation, bool zoom);
    // A slider value 0..1 of the load options as the alignment reads it: as it is from 0.5 up,
    // 0.6 v + 0.2 below.
    static float AlignmentSliderValue(float v) { return v >= 0.5f ? v : 0.6f * v + 0.2f; }

private:
    CDocumentSession& m_session;
};
