#pragma once
// CRadarMagnifierPanel: the collapsible section "Lupe" of the post-processing dock, a 262 x 196 picture that
// shows the merged result left and the post-processed result right at 1:1 around the point under the pointer
// (state and drawing in CRadarMagnifier). The picture keeps what it showed while either result is missing or
// the two differ in size. A click on the picture flips the split mode and redraws.
#include "CRadarMagnifier.h"
#include "HDRCollapsible.h"

class CDocumentSession;
class _QLabel;

class CRadarMagnifierPanel : public HDRCollapsible {
    Q_OBJECT
public:
    CRadarMagnifierPanel(CDocumentSession& session, QWidget* parent);

    // The section's tool tip: the translation of "tooltip Radar groupBox" with the shortcut text put in.
    void UpdateRadarTooltip(const QString& shortcut);
    // Centre (0.5, 0.5), following, mode 0; no redraw.
    void ResetRadarLabel();
    // A pointer position relative to the picture (x first), or -1, -1 for a redraw at the centre kept.
    void UpdateRadarLabel(float x, float y);
    // Shows the empty picture; centre, mode and lock stay.
    void ClearRadarLabel();
    // Locks or unlocks, then redraws at the last position the pointer reported.
    void ToggleLock();

    _QLabel* Label() const { return m_pLabel; }
    const CRadarMagnifier& Magnifier() const { return m_magnifier; }

public slots:
    void RadarLabelClicked();

private:
    void showPicture();

    CDocumentSession& m_session;
    CRadarMagnifier m_magnifier;
    _QLabel* m_pLabel = nullptr;
};
