/*
 * Carries out geometry changes on the session's series, either directly or wrapped in a session
 * run that reports progress. Each command fetches the series anew and gives up when there is none.
 * Crop and the transforms share one reporting wrapper, while alignment and RAW development start
 * their runs themselves and hand their own success back to the session.
 */
#include "CDocumentGeometry.h"

#include <QCoreApplication>

#include "CCropBounds.h"
#include "CProgress.h"
#include "IPrompt.h"
#include "IWindowSettings.h"

namespace {

constexpr int kRAWAdjustCategory = 22;
constexpr int kCropCategory = 24;
constexpr int kTurnCategory = 25;
constexpr int kMirrorCategory = 26;

// A geometry command's run: its category opened and named, its progress reported around the work.
CDocumentSession::ERunEnd reportedRun(CDocumentSession& session, int category, const char* title,
                                      const std::function<void()>& work)
{
    // The step returns true whatever work did, so the run's end does not tell whether a crop or
    // turn really changed the series; the follower is the sign of that.
    return session.Run(1, [&] {
        CProgress::OpenCategory(category, false);
        CProgress::SetTitle(QCoreApplication::translate("HDRMainWindow", title));
        if (category == kCropCategory) CProgress::AddMessage(category, 0.0f);
        CProgress::AddMessage(category, 0.01f);
        work();
        CProgress::AddMessage(category, 0.5f);
        CProgress::AddMessage(category, 1.0f);
        return true;
    });
}

}  // namespace

int CDocumentGeometry::CropRect(const SCropData* data, int& left, int& right, int& top, int& bottom) const
{
    const CExposureSeries* series = m_session.Series();
    if (!series) return CCropBounds::Calc(nullptr, 0, 0, left, right, top, bottom);
    return CCropBounds::Calc(data, int(series->m_uiWidth), int(series->m_uiHeight), left, right, top, bottom);
}

bool CDocumentGeometry::Crop(const SCropData* data, IPrompt& prompt, const CropFollower& follow)
{
    CExposureSeries* series = m_session.Series();
    if (!data || !series) return false;
    int left = 0, right = 0, top = 0, bottom = 0;
    const int bounds = CropRect(data, left, right, top, bottom);
    if (bounds == CCropBounds::kNoData) return false;
    if (bounds == CCropBounds::kWidened) {
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eWarning;
        q.title = QCoreApplication::translate("HDRMainWindow", "Warnung");
        q.text = QCoreApplication::translate(
            "HDRMainWindow", "Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
        // The placeholder is filled only if the translated text has one, because QString::arg
        // warns when there is nothing to replace.
        if (q.text.contains(QLatin1String("%1"))) q.text = q.text.arg(CCropBounds::kMinimumSize);
        q.buttons = {QCoreApplication::translate("HDRMainWindow", "Ok")};
        q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
        prompt.Ask(q);
    }
    // Taken before Resize, which changes the series' size; the follower needs the old one to
    // relate the rectangle to what it had painted.
    const QSize before(int(series->m_uiWidth), int(series->m_uiHeight));
    if (series->Resize(left, top, right, bottom, true) != 0) return false;
    // Runs before the follower, which thus finds the derived pictures already updated to the
    // cropped series.
    series->UpdateSynthetics();
    if (follow) {
        // The corners are stored as given although right and bottom are exclusive. QRect counts
        // them as inclusive, so bounds of 10 and 110 give width() 101 for 100 columns; a follower
        // has to work from the coordinates.
        QRect rect;
        rect.setCoords(left, top, right, bottom);
        follow(rect, before);
    }
    return true;
}

CDocumentSession::ERunEnd CDocumentGeometry::RunCrop(const SCropData* data, IPrompt& prompt, const CropFollower& follow)
{
    return reportedRun(m_session, kCropCategory, QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden zugeschnitten"),
                       [&] { Crop(data, prompt, follow); });
}

bool CDocumentGeometry::Transform(void (CExposureSeries::*op)())
{
    CExposureSeries* series = m_session.Series();
    if (!series || series->Count() == 0) return false;
    (series->*op)();
    return true;
}

CDocumentSession::ERunEnd CDocumentGeometry::RunTransform(ETransform transform, const std::function<void()>& follow)
{
    // Indexed by the value of ETransform, so both lists must keep the same order; a new entry in
    // one needs its partner in the other.
    static constexpr void (CExposureSeries::*ops[])() = {&CExposureSeries::RotateLeft, &CExposureSeries::RotateRight,
                                                         &CExposureSeries::Flip, &CExposureSeries::Mirror};
    const bool turn = transform == ETransform::eRotateLeft || transform == ETransform::eRotateRight;
    return reportedRun(m_session, turn ? kTurnCategory : kMirrorCategory,
                       turn ? QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gedreht")
                            : QT_TRANSLATE_NOOP("HDRMainWindow", "Bilddaten werden gespiegelt"),
                       [&] {
                           if (Transform(ops[int(transform)]) && follow) follow();
                       });
}

bool CDocumentGeometry::Align(bool shift, bool rotation, bool zoom, bool detail)
{
    CExposureSeries* series = m_session.Series();
    if (!series) return false;
    const SLoadOptions options = IWindowSettings::Get().LoadOptions();
    // Both sliders pass through AlignmentSliderValue, which lifts low settings: 0 becomes 0.2 and
    // 0.2 becomes 0.32. The two branches meet at 0.5, so there is no jump.
    const bool aligned =
        series->Align(1, shift, rotation, zoom, detail, false, AlignmentSliderValue(options.alignSearchRadius),
                      AlignmentSliderValue(options.alignAccuracy), false, options.alignCurveType, false, nullptr);
    // The merge follows a failed alignment too, which is why the outcome is kept in a variable and
    // returned afterwards.
    m_session.Remerge(true);
    return aligned;
}

CDocumentSession::ERunEnd CDocumentGeometry::RunAlign(bool shift, bool rotation, bool zoom, bool detail)
{
    return m_session.Run(2, QCoreApplication::translate("ProgressWindowTitle", "Bildausrichtung"),
                         [&] { return Align(shift, rotation, zoom, detail); });
}

CDocumentSession::ERunEnd CDocumentGeometry::RunRAWAdjust(const MP_RAWADJUST_DATA& data)
{
    CExposureSeries* series = m_session.Series();
    // Checked before the run starts, so that without a series no run is begun and no progress
    // category is opened.
    if (!series) return CDocumentSession::ERunEnd::eSkipped;
    return m_session.Run(1, QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"), [&] {
        CProgress::OpenCategory(kRAWAdjustCategory, false);
        return series->CalcRAWAdjust(data);
    });
}
