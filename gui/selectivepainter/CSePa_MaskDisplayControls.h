#pragma once
// CSePa_MaskDisplayControls: how the selective painter shows the selected mask over the picture: the
// overlay's opacity (a slider) with an overwrite that the "toggleMaskOpacity" shortcut switches (0:
// hidden; with Shift: fully opaque; the same key again returns to the slider's value), and one of
// eight overlay colours, which also colours the pick and brush previews. The opacity slider's groove
// ends in the chosen colour at three quarters of its brightness. It stays enabled while the texture
// selector is shown. GUI thread only.
#include <QColor>
#include <QVector>

#include "CSePa_ControlBase.h"
#include "CSectionFrame.h"

class CShortcutHelper;
class QBoxLayout;
class QPushButton;

namespace GUI {
class CSlider;
}

class CSePa_MaskDisplayControls : public CSePa_ControlBase<GUI::CSectionFrame> {
    Q_OBJECT
public:
    static constexpr float fMASK_OPACITY_OVERWRITE_MIN = 0.0f;
    static constexpr float fMASK_OPACITY_OVERWRITE_MAX = 1.0f;
    // White, red, orange, yellow, green, cyan, blue, purple.
    static constexpr int kColourCount = 8;

    explicit CSePa_MaskDisplayControls(ISePa_PanelOwner* owner, QWidget* parent = nullptr);

    // The overwrite's value while it is active, else the slider's opacity (0..1).
    float GetMaskOpacity() const;
    // The colour of the chosen index; white for an index outside the table.
    QColor GetMaskColor() const { return MaskColor(m_iMaskColorIdx); }
    static QColor MaskColor(int index);
    int MaskColorIndex() const { return m_iMaskColorIdx; }
    bool IsOpacityOverwriteActive() const { return m_bOpacityOverwrite; }
    // Off when active with this value, else active with it; then SigUpdate(0).
    void ToggleMaskOpacityOverwrite(float value);
    void SetMaskOpacitySliderStyle();
    // The slider (silently) at the slider's opacity, enabled while no overwrite is active.
    void Update(unsigned int flags);
    // Opacity 0.5, no overwrite, white.
    void Clear();
    // "toggleMaskOpacity" without and with Shift of the helper's current category, when they have keys.
    void CreateShortcuts(CShortcutHelper* shortcuts);

    GUI::CSlider* OpacitySlider() const { return m_pOpacitySlider; }
    QPushButton* ColourButton(int index) const { return m_vColourButtons.value(index); }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnMaskOpacity();
    void OnOpacityOverwriteMin();
    void OnOpacityOverwriteMax();
    void OnMaskColorChanged(int iButtonId);

private:
    void CreateMaskColorControls(QBoxLayout* layout);

    GUI::CSlider* m_pOpacitySlider = nullptr;
    QVector<QPushButton*> m_vColourButtons;
    float m_fMaskOpacity = 0.5f;
    float m_fOpacityOverwrite = 0.0f;
    bool m_bOpacityOverwrite = false;
    int m_iMaskColorIdx = 0;
};
