/*
 * Connects the three weight colours to exposures of the session's series and passes strokes,
 * erasing and de-ghosting on to that series. The colour assignment lives in the session, so this
 * class holds nothing but a reference to it. A stroke takes two calls: ExposureIndex turns the
 * checked colour into an index, and ApplyStroke paints that exposure. Erase and DeGhost act at
 * once; their questions are separate calls that the caller makes first.
 */
#include "CWeightPainting.h"

#include <QCoreApplication>

#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "COptionsStore.h"
#include "CWeightColors.h"
#include "IPrompt.h"
#include "IWindowSettings.h"

namespace {

// The window's own texts: their translations are listed under its name.
QString windowText(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

// Takes the untranslated literals, which QT_TRANSLATE_NOOP marks at the call, and translates them
// when the question is shown.
bool confirmed(IPrompt& prompt, const COptionsStore& options, const char* title, const char* text)
{
    return CWeightPainting::AskSafetyQuestion(prompt, options, windowText(title), windowText(text),
                                              {windowText("Ja"), windowText("Nein")});
}

}  // namespace

bool CWeightPainting::AskSafetyQuestion(IPrompt& prompt, const COptionsStore& options, const QString& title,
                                        const QString& text, const QStringList& yesNo)
{
    if (!options.m_bAutoSafeBox) return true;
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eQuestion;
    q.title = title;
    q.text = text;
    q.buttons = yesNo;
    q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    // Button 0 is the first entry of yesNo, so the list must start with the consent; any other
    // answer counts as no.
    return prompt.Ask(q) == 0;
}

void CWeightPainting::AutoSelectColours()
{
    const CExposureSeries* series = m_session.Series();
    // Without a series an empty list is passed, and the change is announced all the same.
    CWeightColors(m_session.WeightColorExposures()).AutoSelect(series ? series->m_vExposures : QVector<CExposure*>());
    m_session.AnnounceExposuresChanged();
}

void CWeightPainting::ClearColours()
{
    m_session.WeightColorExposures().fill(nullptr);
    m_session.AnnounceExposuresChanged();
}

int CWeightPainting::ExposureIndex(const std::array<bool, 3>& checked) const
{
    const CExposureSeries* series = m_session.Series();
    if (!series) return -1;
    // Counts down so that blue wins over green and red. The first checked colour decides: with red
    // and blue checked and blue's exposure missing, indexOf gives -1 and red is not tried.
    for (int c = 2; c >= 0; --c)
        if (checked[std::size_t(c)])
            return int(series->m_vExposures.indexOf(m_session.WeightColorExposures()[std::size_t(c)]));
    return -1;
}

std::array<bool, 3> CWeightPainting::ColoursWithExposure() const
{
    std::array<bool, 3> present{};
    const CExposureSeries* series = m_session.Series();
    for (std::size_t c = 0; c < 3; ++c) {
        CExposure* e = m_session.WeightColorExposures()[c];
        // The session may still hold an exposure that has left the series, so a non-null pointer
        // alone is not enough.
        present[c] = e && series && series->Exists(e);
    }
    return present;
}

bool CWeightPainting::ApplyStroke(int index, const CWeightStroke::SStroke& stroke, const CWeightStroke::SView& view)
{
    CExposureSeries* series = m_session.Series();
    // Also turns away the -1 that ExposureIndex returns when there is nothing to paint.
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
    // The manual maps are cleared first, so the automatic weights replace the painted ones.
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
