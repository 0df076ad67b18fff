#pragma once
// CDocumentGeometry: the geometry commands on the open series: the crop rectangle of the series
// crop window's data and the crop itself, turning and mirroring, the alignment buttons with the
// load options' search radius and accuracy, and the RAW module's development of every exposure.
// Each leaves the merge to the caller's refresh, except the alignment, which merges at once. The
// Run... forms are the session's runs of one step (two for the alignment) the window starts: each
// reports in its progress category under its title, and a refused run changes nothing.
//
// Threading: GUI thread only.
#include <QRect>
#include <QSize>
#include <functional>

#include "CDocumentSession.h"
#include "CExposureSeries.h"

class IPrompt;
struct SCropData;

class CDocumentGeometry {
public:
    explicit CDocumentGeometry(CDocumentSession& session) : m_session(session) {}

    // The rectangle of data in the series' size (CCropBounds::Calc; without a series its kNoData).
    int CropRect(const SCropData* data, int& left, int& right, int& top, int& bottom) const;
    // Told the crop's bounds [left, right) x [top, bottom) in the series' size before (set as the
    // rectangle's coordinates, QRect::setCoords) and that size once the series was cropped, so that
    // what is painted on it (the selective masks) keeps what the series keeps.
    using CropFollower = std::function<void(const QRect& rect, const QSize& before)>;
    // Crops every exposure to data's rectangle; one below the minimum size is widened after a
    // warning through prompt. False when nothing was cropped (no data or series, a failed resize).
    bool Crop(const SCropData* data, IPrompt& prompt, const CropFollower& follow = {});
    // Crop as a run (category 24, "Bilddaten werden zugeschnitten").
    CDocumentSession::ERunEnd RunCrop(const SCropData* data, IPrompt& prompt, const CropFollower& follow);
    // Runs a turn or mirror of the series (CExposureSeries::RotateLeft, RotateRight, Flip, Mirror);
    // false without exposures.
    bool Transform(void (CExposureSeries::*op)());
    enum class ETransform { eRotateLeft, eRotateRight, eFlip, eMirror };
    // A turn (category 25, "Bilddaten werden gedreht") or mirror (category 26, "Bilddaten werden
    // gespiegelt") as a run; follow is called inside it once the series changed.
    CDocumentSession::ERunEnd RunTransform(ETransform transform, const std::function<void()>& follow);
    // Aligns the exposures on the master (shift, rotation, zoom or the detail mesh as asked) with the
    // load options' search radius and accuracy, then merges. False without a series or when the
    // alignment failed (CExposureSeries::Align: every picture back).
    bool Align(bool shift, bool rotation, bool zoom, bool detail = false);
    // Align as a run of two steps ("Bildausrichtung").
    CDocumentSession::ERunEnd RunAlign(bool shift, bool rotation, bool zoom, bool detail = false);
    // The RAW module's development of every exposure (CExposureSeries::CalcRAWAdjust, category 22)
    // as a run ("RAW-Entwicklung"); eSkipped without a series, eNotDone when the development failed
    // (everything as it was).
    CDocumentSession::ERunEnd RunRAWAdjust(const MP_RAWADJUST_DATA& data);
    // A slider value 0..1 of the load options as the alignment reads it: as it is from 0.5 up,
    // 0.6 v + 0.2 below.
    static float AlignmentSliderValue(float v) { return v >= 0.5f ? v : 0.6f * v + 0.2f; }

private:
    CDocumentSession& m_session;
};
