#pragma once
// CSePa_PaintControls: the selective painter's brush panel. Seven tool buttons set the painter's
// tool (add, add-clip, subtract, subtract-clip, smooth, pick, fill; clicking the checked one again
// makes the painter inactive), two mode buttons follow the tool (brush fill or ray cast for the draw
// tools, pick by colour or by luminance for the pick tool), and four slider places show only the
// settings the tool uses (size or pick tolerance, opacity, edge detection, softness); an unused place
// keeps its width. The panel owns the brush settings the painter reads. GUI thread only.
//
// Update flags sent (SigUpdate): 4 a draw tool or the brush mode chosen, 8 the pick tool, 0 fill,
// inactive or the pick mode, 20 a slider moved (regenerate the brush, repaint around it).
#include <QVector>

#include "CSePa_PaintParam.h"
#include "CSectionFrame.h"

class CShortcutHelper;
class ISePa_PanelOwner;
class QBoxLayout;
class QButtonGroup;
class QPushButton;

namespace GUI {
class CButtonGroup;
class CPushButton;
class CPushButtonHideCapsule;
class CSlider;
class CSliderHideCapsule;
}  // namespace GUI

class CSePa_PaintControls : public GUI::CSectionFrame {
    Q_OBJECT
public:
    // Tool button ids (the painter's mode is id + 1).
    enum ETool { eADD = 0, eADD_CLIP, eSUB, eSUB_CLIP, eSMOOTH, ePICK, eFILL, eTOOL_COUNT };
    // The slider places.
    enum EPlace { eSIZE_PLACE = 0, eOPACITY_PLACE, eEDGE_PLACE, eSOFTNESS_PLACE, ePLACE_COUNT };

    explicit CSePa_PaintControls(ISePa_PanelOwner* owner, QWidget* parent = nullptr);

    // The largest brush for the owner's source picture (half the range without one), the mode
    // buttons from the brush settings, and no tool checked (silently).
    void Init();
    // The brush settings' defaults.
    void Clear();
    // The sliders from the brush settings (silently), then EnableControls.
    void Update();
    // Tools only with a selected mask while the painting view shows; the mode buttons and sliders of
    // the painter's tool, placeholders elsewhere.
    void EnableControls();
    const CSePa_PaintParam& GetPaintParam() const { return m_Param; }
    // The tool, brush-mode and slider shortcuts of the helper's current category on this panel, each
    // only when it has a key sequence.
    void CreateShortcuts(CShortcutHelper* shortcuts);

    GUI::CPushButton* ToolButton(int id) const { return m_vTools.value(id); }
    // Mode button i (0 fill / colour, 1 ray cast / luminance) of the brush or the pick mode.
    QPushButton* BrushModeButton(int i) const { return m_vBrushModes.value(i); }
    QPushButton* PickModeButton(int i) const { return m_vPickModes.value(i); }
    GUI::CPushButtonHideCapsule* ModeCapsule(int i) const { return m_vModeCapsules.value(i); }
    GUI::CSliderHideCapsule* SliderCapsule(EPlace place) const { return m_vCapsules.value(place); }
    GUI::CSlider* SizeSlider() const { return m_pSize; }
    GUI::CSlider* ToleranceSlider() const { return m_pTolerance; }
    GUI::CSlider* OpacitySlider() const { return m_pOpacity; }
    GUI::CSlider* EdgeDetectSlider() const { return m_pEdgeDetect; }
    GUI::CSlider* SoftnessSlider() const { return m_pSoftness; }

signals:
    void SigUpdate(quint32 flags);

public slots:
    void OnEdit(int iButtonId);
    void OnStopPainting();
    void OnBrushMode(int iButtonId);
    void OnPickMode(int iButtonId);
    void OnBrushSize();
    void OnTolerance();
    void OnOpacity();
    void OnEdgeDetect();
    void OnSoftness();

private:
    void CreateEditButtons(QBoxLayout* layout);
    void CreateModeButtons(QBoxLayout* layout);
    void CreateSlider(QBoxLayout* layout);
    GUI::CSlider* createSlider(const char* label, int minimum, int maximum, float reset, const char* toolTip);
    bool isWide() const;

    ISePa_PanelOwner* m_pOwner;
    QVector<GUI::CSliderHideCapsule*> m_vCapsules;
    GUI::CButtonGroup* m_pToolGroup = nullptr;
    QVector<GUI::CPushButton*> m_vTools;
    QVector<GUI::CPushButtonHideCapsule*> m_vModeCapsules;
    QVector<QPushButton*> m_vBrushModes, m_vPickModes;
    QButtonGroup* m_pBrushModeGroup = nullptr;
    QButtonGroup* m_pPickModeGroup = nullptr;
    int m_iBrushModeIdx = -1, m_iPickModeIdx = -1;
    int m_iSizeIdx = -1, m_iToleranceIdx = -1, m_iOpacityIdx = -1, m_iEdgeDetectIdx = -1, m_iSoftnessIdx = -1;
    GUI::CSlider* m_pSize = nullptr;
    GUI::CSlider* m_pTolerance = nullptr;
    GUI::CSlider* m_pOpacity = nullptr;
    GUI::CSlider* m_pEdgeDetect = nullptr;
    GUI::CSlider* m_pSoftness = nullptr;
    CSePa_PaintParam m_Param;
};
