#include "CWeightPainting.h"

#include <QCoreApplication>

#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "COptionsStore.h"
#include "IPrompt.h"
#include "IWindowSettings.h"

namespace {

// The window's own texts: their translations are listed under its name.
QString windowText(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

// "Sicherheitsabfragen immer anzeigen", then the question; true to go on.
bool confirmed(IPrompt& prompt, const COptionsStore& options, const char* title, const char* text)
{
    if (!options.m_bAutoSafeBox) return true;
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eQuestion;
    q.title = windowText(title);
    q.text = windowText(text);
    q.buttons = {windowText("Ja"), windowText("Nein")};
    q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    return prompt.Ask(q) == 0;
}

}  // namespace

void CWeightPainting::AutoSelectColours()
{
    std::array<CExposure*, 3>& colours = m_session.WeightColorExposures();
    colours.fill(nullptr);
    const CExposureSeries* series = m_session.Series();
    if (!series || series->Count() == 0) return;
    int master = int(series->m_vExposures.indexOf(series->Master()));
    if (master < 0) master = 0;
    int green = -1;
    for (int i = master; i < series->Count() && green < 0; ++i)
        if (series->At(i)->m_bActive) green = i;
    if (green < 0) return;
    colours[1] = series->At(green);
    for (int i = green - 1; i >= 0; --i)
        if (series->At(i)->m_bActive) {
            colours[0] = series->At(i);
            break;
        }
    for (int i = green + 1; i < series->Count(); ++i)
        if (series->At(i)->m_bActive) {
            colours[2] = series->At(i);
            break;
        }
}

int CWeightPainting::ExposureIndex(const std::array<bool, 3>& checked) const
{
    const CExposureSeries* series = m_session.Series();
    if (!series) return -1;
    for (int c = 2; c >= 0; --c)
        if (checked[std::size_t(c)])
            return int(series->m_vExposures.indexOf(m_session.WeightColorExposures()[std::size_t(c)]));
    return -1;
}

bool CWeightPainting::ApplyStroke(int index, const CWeightStroke::SStroke& stroke, const CWeightStroke::SView& view)
{
    CExposureSeries* series = m_session.Series();
    if (!series || index < 0 || index >= series->Count()) return false;
    CWeightStroke::Apply(*series, index, stroke, view);
    return true;
}

bool CWeightPainting::Erase()
{
    if (!m_session.Series()) return false;
    m_session.Series()->ClearManualWeightmaps();
    return true;
}

bool CWeightPainting::DeGhost()
{
    CExposureSeries* series = m_session.Series();
    if (!series) return false;
    series->ClearManualWeightmaps();
    series->CalcDeGhostWeights(IWindowSettings::Get().LoadOptions().deGhostStrength);
    return true;
}

bool CWeightPainting::ConfirmDeGhost(IPrompt& prompt) const
{
    return confirmed(prompt, m_session.Options(),
                     QT_TRANSLATE_NOOP("HDRMainWindow", "automatische Geisterbildkorrektur"),
                     QT_TRANSLATE_NOOP("HDRMainWindow",
                                       "Sollen die aktuellen Gewichte wirklich gelöscht und durch eine automatische "
                                       "Geisterbildkorrektur ersetzt werden?"));
}

bool CWeightPainting::ConfirmErase(IPrompt& prompt) const
{
    return confirmed(prompt, m_session.Options(), QT_TRANSLATE_NOOP("HDRMainWindow", "Weightmaps löschen"),
                     QT_TRANSLATE_NOOP("HDRMainWindow", "Sollen die aktuellen Gewichte wirklich gelöscht werden?"));
}

bool CWeightPainting::RestorePointOnOpen() const { return m_session.Options().m_bAutoUndoHDRpaint; }
