#pragma once
// CWeightPainting: the manual weight maps of the open series. Which exposures the weight colours
// red, green and blue paint (chosen around the master), a finished stroke applied to the exposure
// of the chosen colour, the full de-ghost and erase with the questions before them, and the options
// of the automatics page that painting reads. The painting itself is CWeightStroke's.
//
// Threading: GUI thread only.
#include <QString>
#include <QStringList>
#include <array>

#include "CWeightStroke.h"

class CDocumentSession;
class COptionsStore;
class IPrompt;

class CWeightPainting {
public:
    explicit CWeightPainting(CDocumentSession& session) : m_session(session) {}

    // The colours around the master (CWeightColors::AutoSelect): green paints the first active exposure
    // from the master on, red the nearest active one before it, blue the nearest active one after it;
    // without a master red paints the last active exposure.
    void AutoSelectColours();
    // No colour paints any exposure (painting ended).
    void ClearColours();
    // The series index of the exposure the checked colour paints (blue before green before red);
    // -1 when no colour is checked or its exposure is not in the series.
    int ExposureIndex(const std::array<bool, 3>& checked) const;
    // Which colours (red, green, blue) have an exposure that is still in the series.
    std::array<bool, 3> ColoursWithExposure() const;
    // Applies a finished stroke to exposure index of the series; false when there is none to paint.
    // The caller merges again.
    bool ApplyStroke(int index, const CWeightStroke::SStroke& stroke, const CWeightStroke::SView& view);
    // Clears every manual weight map (false without a series).
    bool Erase();
    // Replaces the manual weight maps with an automatic de-ghost at the load options' strength.
    bool DeGhost();

    // "Sicherheitsabfragen immer anzeigen", then the question with the buttons yes, no; true to go on
    // (the option off, or the first button).
    static bool AskSafetyQuestion(IPrompt& prompt, const COptionsStore& options, const QString& title,
                                  const QString& text, const QStringList& yesNo);
    // The questions before the full de-ghost and the full erase: true when the options' safety
    // questions are off or the user answered "Ja".
    bool ConfirmDeGhost(IPrompt& prompt) const;
    bool ConfirmErase(IPrompt& prompt) const;
    // "automatischen Undo-Punkt vor dem HDR-Painter": a restore point is written before painting starts.
    bool RestorePointOnOpen() const;

private:
    CDocumentSession& m_session;
};
