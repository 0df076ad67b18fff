#pragma once
// CSePa_MaskControls: the right-hand panel of the selective painter window. The user picks the mask
// kind (Standard, Composite; Texture while it offers sub-types) and the mask of that kind (its
// effect), switches it on, sets its intensity, works on the mask as a whole (undo, invert, clear,
// erode, dilate, smooth, copy, paste, save, load, remove) and, on a page below, sets what only
// composite masks (a layer picture and its placement) and texture masks have. The panel keeps no
// mask state: the kind lives in the page stack, the rest in the mask container and the masks'
// settings, read back by every Update. Every change recalculates the result before SigUpdate. GUI
// thread only.
#include <QGroupBox>
#include <QIcon>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVector>

#include "CSePa_ControlBase.h"
#include "CSePa_MaskContainer.h"
#include "CSePa_MaskTable.h"

class CSePa_Thumbnail;
class CShortcutHelper;
class QBoxLayout;
class QPushButton;

namespace GUI {
class CComboBox;
class CPushButton;
class CSlider;
}  // namespace GUI

class CSePa_MaskControls : public CSePa_ControlBase<QScrollArea> {
    Q_OBJECT
public:
    // The pages below the general controls: 0 blank (an inactive mask), then one per mask kind. The
    // kind index is kept here; the shown page follows it only in ShowCurrentIndex.
    class CTypeControlStack : public QStackedWidget {
    public:
        // One page; it continues, darkened, the part of the group box's gradient that lies behind it.
        class CTypeControl : public QWidget {
        public:
            CTypeControl(QGroupBox* box, const ISePa_PanelOwner* owner);
            void SetBackground();

        protected:
            void resizeEvent(QResizeEvent* event) override;
            void showEvent(QShowEvent* event) override;

        private:
            QGroupBox* m_pGroupBox;
            const ISePa_PanelOwner* m_pOwner;
        };

        explicit CTypeControlStack(QWidget* parent = nullptr);
        void SetCurrentIndex(int iTypeIdx) { m_iTypeIdx = iTypeIdx; }
        int TypeIdx() const { return m_iTypeIdx; }
        // The kind's page when show, else the blank page.
        void ShowCurrentIndex(bool show);

    private:
        int m_iTypeIdx = -1;
    };

    static constexpr int kTypes = 3;
    static const CSePa_MaskDescription::EType s_pType[kTypes];
    enum EOperationButton {
        eERODE_LIGHT,
        eERODE_STRONG,
        eDILATE_LIGHT,
        eDILATE_STRONG,
        eSMOOTH_LIGHT,
        eSMOOTH_STRONG,
        eINVERT,
        eCLEAR,
        eCOPY,
        ePASTE,
        eSAVE,
        eLOAD,
        eOPERATION_COUNT
    };
    enum ESlider {
        eCOM_ZOOM,
        eCOM_SCROLL_H,
        eCOM_SCROLL_V,
        eCOM_LUMINANCE,
        eCOM_ASPECT,
        eTXT_SCALE,
        eTXT_SPECULARITY,
        eTXT_LUMINANCE,
        eTXT_IMAGE_STRUCTURE,
        eTXT_DISTORT_H,
        eTXT_DISTORT_V,
        eTXT_COLOR_SOURCE,
        eSLIDER_COUNT
    };

    explicit CSePa_MaskControls(ISePa_PanelOwner* owner, QWidget* parent = nullptr);

    // The combo's icons and every control from the selected mask, then the base's enabling.
    void Update();
    // "undo" of the helper's current category clicks the undo button.
    void CreateShortcuts(CShortcutHelper* shortcuts);

    static bool IsTypeIdxValid(int iTypeIdx) { return iTypeIdx >= 0 && iTypeIdx < kTypes; }
    // The sub-type index of combo position i (Standard in its display order), -1 past the end.
    int MapToSubTypeIdx(int iTypeIdx, unsigned int i) const;
    static QString SubTypeName(int iTypeIdx, unsigned int subTypeIdx);

    int TypeIdx() const { return m_pTypeStack->TypeIdx(); }
    unsigned int EnabledTypeCount() const { return m_uiNumEnabledTypes; }
    const QIcon& ActiveMaskIcon() const { return m_ActiveIcon; }
    const QIcon& InactiveMaskIcon() const { return m_InactiveIcon; }
    QPushButton* TypeButton(int iTypeIdx) const { return m_vTypeButtons.value(iTypeIdx); }
    GUI::CComboBox* SubTypeSelector() const { return m_pSubTypeSelector; }
    GUI::CPushButton* ActivateButton() const { return m_pActivate; }
    GUI::CPushButton* RemoveButton() const { return m_pRemove; }
    GUI::CPushButton* UndoButton() const { return m_pUndo; }
    GUI::CPushButton* OperationButton(int which) const { return m_vOperations.value(which); }
    GUI::CSlider* IntensitySlider() const { return m_pIntensity; }
    GUI::CSlider* PageSlider(int which) const { return m_vSliders.value(which); }
    GUI::CPushButton* TilingButton() const { return m_pTiling; }
    GUI::CPushButton* AutoAspectButton() const { return m_pAutoAspect; }
    GUI::CPushButton* CompositeDefaultsButton() const { return m_pCOM_Defaults; }
    GUI::CPushButton* TextureDefaultsButton() const { return m_pTXT_Defaults; }
    CSePa_Thumbnail* CompositeThumbnail() const { return m_pCOM_Image; }
    CSePa_Thumbnail* TextureThumbnail() const { return m_pTXT_Texture; }
    CTypeControlStack* TypeStack() const { return m_pTypeStack; }

signals:
    void SigSelected(CSePa_MaskDescription mask);
    void SigSelectTexture(int iTextureIdx);
    void SigStopPainting();
    void SigUpdate(quint32 flags);

public slots:
    void OnTypeSelected(int iTypeIdx, bool bForce);
    void OnTypeSelected(int iTypeIdx) { OnTypeSelected(iTypeIdx, false); }
    void OnSubTypeSelected(int iCBIdx);
    void OnActivate();
    void OnIntensity();
    void OnRemove();
    void OnUndo();
    void OnOperation(int iIdx);
    void OnInvert();
    void OnClear();
    void OnCopy();
    void OnPaste();
    void OnSave();
    void OnLoad();
    void COM_OnImageClicked();
    void COM_OnTiling();
    void COM_OnAutoAspect();
    void TXT_OnTextureClicked();
    void OnTextureSelected(int iTextureIdx);
    void Common_OnDefaults();
    // The slot of every page slider: its relative position into its setting.
    void OnPageSlider(int which);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void InitTypeSelector();
    void InitSubTypeSelector();
    void InitTypeControls();
    void UpdateControls();
    void UpdateTypeControls(const SSePa_MaskParam& param);
    void PerformOperation(CSePa_MaskContainer::EMaskOperations operation, bool strong);
    // The layer picture of the selected composite mask from a file the user picks; true when loaded.
    bool LoadImage();
    // The selected composite mask's layer picture back to the checkerboard.
    void RemoveImage();
    void Recalculate();
    // The selected mask's settings changed: recalculate, SigUpdate(1).
    void Changed();

    void CreateTypeSelector(QBoxLayout* layout);
    void CreateSubTypeSelector(QBoxLayout* layout);
    void CreateMaskControls(QBoxLayout* layout);
    void CreateGeneralControls(QBoxLayout* layout);
    void CreateTypeControls(QGroupBox* box);
    void CreateStandardControls(QBoxLayout* layout);
    void CreateCompositeControls(QBoxLayout* layout);
    void CreateTextureControls(QBoxLayout* layout);
    void CreateCommonControls(QBoxLayout* layout, GUI::CPushButton** button);
    GUI::CPushButton* createButton(const char* icon, const char* toolTip, bool checkable = false);
    GUI::CSlider* createSlider(QBoxLayout* layout, const char* label, const char* toolTip, float reset);
    void createPageSlider(QBoxLayout* layout, int which);

    unsigned int m_uiNumEnabledTypes = 0;
    int m_iDefaultTypeIdx = -1;
    QIcon m_InactiveIcon;
    QIcon m_ActiveIcon;
    QVector<unsigned int> m_vStandardOrder;
    GUI::CComboBox* m_pSubTypeSelector = nullptr;
    GUI::CPushButton* m_pActivate = nullptr;
    GUI::CPushButton* m_pRemove = nullptr;
    GUI::CSlider* m_pIntensity = nullptr;
    GUI::CPushButton* m_pTiling = nullptr;
    GUI::CPushButton* m_pAutoAspect = nullptr;
    QVector<GUI::CSlider*> m_vSliders;
    GUI::CPushButton* m_pCOM_Defaults = nullptr;
    GUI::CPushButton* m_pTXT_Defaults = nullptr;
    GUI::CPushButton* m_pUndo = nullptr;
    QVector<GUI::CPushButton*> m_vOperations;
    CSePa_Thumbnail* m_pCOM_Image = nullptr;
    CSePa_Thumbnail* m_pTXT_Texture = nullptr;
    CTypeControlStack* m_pTypeStack = nullptr;
    QVector<QPushButton*> m_vTypeButtons;
};
