#pragma once
// CRawModuleOptions: the RAW adjust dialog's options bar over the large preview: preview mode
// (calculate on the exposure's preview picture or on its full-size picture), smooth display and the
// logarithmic zoom slider. Preview mode sends SigResetZoom and SigUpdate(5), so the new picture is
// fitted (preview mode on) or shown 1:1 at its centre (off) when it arrives; smooth display and the
// slider send SigUpdate(4).
#include "CSectionFrame.h"

class CRawModule;
class QPushButton;
namespace GUI {
class CSlider;
}

class CRawModuleOptions : public GUI::CSectionFrame {
    Q_OBJECT
public:
    CRawModuleOptions(CRawModule& dialog, QWidget* parent);

    // Every opening: preview mode and smooth display on.
    void Init();
    void Update() { UpdateControls(); }
    // Buttons and icon follow the flags (silently); the slider follows the view's zoom and is
    // enabled exactly while the view can zoom.
    void UpdateControls();

    QPushButton* PreviewModeButton() const { return m_pPreviewModeButton; }
    QPushButton* SmoothTransformButton() const { return m_pSmoothTransformButton; }
    GUI::CSlider* ZoomSlider() const { return m_pZoomSlider; }

    bool m_bPreviewMode = false;
    bool m_bSmoothTransform = false;

signals:
    void SigResetZoom();
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnPreviewModeEnable(bool bState);
    void OnSmoothTransformEnable(bool bState);
    void OnZoom();

private:
    CRawModule& m_Dialog;
    QPushButton* m_pPreviewModeButton;
    QPushButton* m_pSmoothTransformButton;
    GUI::CSlider* m_pZoomSlider;
};
