#pragma once
// CExposureEdits: the edits the exposure dock makes to the open series (exposure value, global
// weight, activation, deletion, synthetic exposures) and the merge each one needs: at once in
// real-time mode ("Echtzeitberechnung"), otherwise left for the preview's refresh button. An edit
// that changes the series and takes its time (a new exposure value, a deletion, a synthetic exposure)
// is one run of the session (CDocumentSession::Run); when its run is refused it changes nothing.
//
// Threading: GUI thread only.
class CDocumentSession;
class CExposure;

class CExposureEdits {
public:
    explicit CExposureEdits(CDocumentSession& session) : m_session(session) {}

    // What an edit did about the merge.
    enum class EMerge {
        eNone,    // nothing changed: no merge needed
        eMerged,  // merged at once
        eLater,   // real-time mode is off: left for the refresh
        eFailed,  // the merge ran and did not finish
    };
    // The real-time switch of the options.
    static bool RealTime();
    // Merges at once in real-time mode, otherwise leaves it for later.
    EMerge MergeNowOrLater(bool force);

    // A new exposure value: a synthetic exposure is made again from the master, any other one is
    // re-exposed (the synthetic ones follow a re-exposed master). eNone for the value it has or an
    // exposure outside the series.
    EMerge SetExposureValue(CExposure* exposure, float value);
    // A new global weight; true when the series' state changed, so a merge is due.
    bool SetGlobalWeight(CExposure* exposure, float weight);
    // Switches an exposure on or off; true when it is in the series (a merge is due).
    bool SetActive(CExposure* exposure, bool active);
    // Deletes an exposure of the series; nothing the windows show (shown exposure, weight colours)
    // points to any exposure afterwards. False when it is not in the series.
    bool Delete(CExposure* exposure);

    // A synthetic exposure added after source (null: after the master) or, for a synthetic source,
    // made again: one made from a file is aligned again and merged, one without a file loses its
    // painted weights (the shown exposure and the weight colours are cleared).
    struct SSynthetic {
        bool done = false;            // the series and source were valid and the run not refused
        bool countChanged = false;    // an exposure was added
        bool weightsCleared = false;  // the weight colours were cleared
    };
    SSynthetic AddSynthetic(CExposure* source);
    // The progress categories AddSynthetic(source) opens with the current load options.
    static int SyntheticCategories(const CExposure* source);

private:
    bool inSeries(const CExposure* exposure) const;

    CDocumentSession& m_session;
};
