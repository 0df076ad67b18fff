#include "CDocumentGeometry.h"

#include <QCoreApplication>

#include "CCropBounds.h"
#include "CDocumentSession.h"
#include "IPrompt.h"
#include "IWindowSettings.h"

int CDocumentGeometry::CropRect(const SCropData* data, int& left, int& right, int& top, int& bottom) const
{
    const CExposureSeries* series = m_session.Series();
    if (!series) return CCropBounds::Calc(nullptr, 0, 0, left, right, top, bottom);
    return CCropBounds::Calc(data, int(series->m_uiWidth), int(series->m_uiHeight), left, right, top, bottom);
}

bool CDocumentGeometry::Crop(const SCropData* data, IPrompt& prompt)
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
        if (q.text.contains(QLatin1String("%1"))) q.text = q.text.arg(CCropBounds::kMinimumSize);
        q.buttons = {QCoreApplication::translate("HDRMainWindow", "Ok")};
        q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
        prompt.Ask(q);
    }
    if (series->Resize(left, top, right, bottom, true) != 0) return false;
    series->UpdateSynthetics();
    return true;
}

bool CDocumentGeometry::Transform(void (CExposureSeries::*op)())
{
    CExposureSeries* series = m_session.Series();
    if (!series || series->Count() == 0) return false;
    (series->*op)();
    return true;
}

bool CDocumentGeometry::Align(bool shift, bool rotation, bool zoom)
{
    CExposureSeries* series = m_session.Series();
    if (!series) return false;
    const SLoadOptions options = IWindowSettings::Get().LoadOptions();
    series->Align(1, shift, rotation, zoom, false, false, AlignmentSliderValue(options.alignSearchRadius),
                  AlignmentSliderValue(options.alignAccuracy), false, options.alignCurveType, false, nullptr);
    m_session.Remerge(true);
    return true;
}
