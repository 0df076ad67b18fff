#pragma once
// CSePa_MainControls: the top panel of the selective painter's right column: the overview radar, the
// 1:1 button (disabled while the painting view is at 1:1) and the zoom slider (0 the fitted view, 1
// the largest zoom), which follows every zoom of the view without reporting back. GUI thread only.
#include "CSePa_ControlBase.h"
#include "CSectionFrame.h"

class CSePa_Radar;
class QPushButton;

namespace GUI {
class CSlider;
}

class CSePa_MainControls : public CSePa_ControlBase<GUI::CSectionFrame> {
    Q_OBJECT
public:
    explicit CSePa_MainControls(ISePa_PanelOwner* owner, QWidget* parent = nullptr);

    // Exit, then the radar's Init.
    void Init();
    void Exit();
    // The radar; the slider (silently) and the 1:1 button from the painting view; the base's Update.
    void Update(unsigned int flags);

    CSePa_Radar* Radar() const { return m_pRadar; }
    QPushButton* ZoomButton() const { return m_pZoom1To1; }
    GUI::CSlider* ZoomSlider() const { return m_pZoomSlider; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnZoom();

private:
    CSePa_Radar* m_pRadar = nullptr;
    QPushButton* m_pZoom1To1 = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
};
