#pragma once
// CStencilPainter: the modal retouch window "Stencil Painter" in which clone stencils are placed on
// the post-processed picture to remove scratches and sensor dust. It holds the edit view (with the
// list of 200 stencils) and the overview, the controls and 21 shortcuts, and renders the two
// pictures the views draw: 0 the picture with every stencil applied (or its variation picture), 1
// the untouched picture. Stencils are edited live and outlive the window's sessions; the picture and
// the buffers exist only during Show. The main window keeps one for the life of the program.
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <array>
#include <vector>

#include "CDialog.h"
#include "CStencilPictures.h"
#include "HDRPixmapCreator.h"
#include "IPostProcessingControls.h"
#include "IStencilViewOwner.h"
#include "SStencilData.h"

class CDocumentSession;
class CShortcutHelper;
class CStencilLabel;
class CStencilPainterRadarLabel;
class HDRSlider;
class IPrompt;
class QPushButton;
class QSettings;
class QShortcut;
namespace GUI {
class COpacityGroupBox;
class COpacityLabel;
class COpacityPushButton;
class CSlider;
}  // namespace GUI

class CStencilPainter : public GUI::CDialog, public IStencilViewOwner, public IPostProcessingControls {
    Q_OBJECT
public:
    static constexpr float fWINDOW_SCALE = 0.85f;
    static constexpr float fDEFAULT_VARIATION_INTENSITY = 0.5f;
    static constexpr unsigned kMaxStencils = 200;

    // screen: the size of the primary screen; the window takes 0.85 of it.
    CStencilPainter(CDocumentSession& session, IPrompt& prompt, QWidget* parent, const QSize& screen);
    ~CStencilPainter() override;

    // Retouches image (16-bit RGB, width x height, only read) until the window closes. False without
    // a picture, for a zero size, when the buffers cannot be had or when the program closed it.
    // Prints "CStencilPainter::Show() -> Return value: " 0 or 1.
    bool Show(unsigned short* image, unsigned int width, unsigned int height);

    unsigned GetNumStencils() const;
    SStencilData GetStencilData(unsigned index) const;
    void SetStencilData(unsigned index, const SStencilData& data);
    const SStencilRawData& GetStencilRawData();
    // A post-processing run applies the stencils placed here.
    SStencilRawData ControlsStencils() const override;
    // Applies every stencil to image in place; false when there are none.
    bool ApplyStencils(unsigned short* image, int width, int height);
    // The stencils into a project's keys, and replaced by those of a project.
    void SaveStencils(QSettings& settings) const;
    void LoadStencils(const QSettings& settings);

    // No stencils, intensity 0.5, default template, variation off, stencils on, sources hidden.
    void Clear();
    void CreateShortcuts(CShortcutHelper* shortcuts);
    QRectF GetZoomRect() const override;
    QPixmap GetPixmap(int index) override;
    // The view state reset, the pictures stale, new-stencil mode left.
    void Reset();
    // Both views recomputed, then the controls.
    void Update();

    // IStencilViewOwner.
    const unsigned short* Image() const override { return m_pImage; }
    QSize ImageSize() const override;
    SStencilData NewStencilTemplate() const override { return m_NewStencil; }
    bool ShowsAllSources() const override { return m_bShowSources; }
    bool IsNewStencilMode() const override { return m_bNewStencilMode; }
    bool IsMouseInWindow() const override { return m_bMouseInWindow; }

    CStencilLabel* EditView() const { return m_pImageLabel; }
    CStencilPainterRadarLabel* Overview() const { return m_pRadar; }
    const CStencilPictures& Pictures() const { return m_Pictures; }
    float VariationIntensity() const { return m_fVariationIntensity; }
    bool IsVariationOn() const { return m_bVariationOn; }
    bool AreStencilsOn() const { return m_bStencilsOn; }
    // How often pixmap 0 and 1 were rendered.
    int PixmapRenders() const { return m_iPixmapRenders; }
    // The shortcut of name with modifier (0 none, 1 Shift, 2 Control), or null.
    QShortcut* Shortcut(const char* name, int modifier = 0) const;
    int ShortcutCount() const { return static_cast<int>(m_vShortcuts.size()); }

    // The controls, for the suites.
    QPushButton* m_pShowVariationButton = nullptr;
    HDRSlider* m_pVariationSlider = nullptr;
    QPushButton* m_pStencilsOnButton = nullptr;
    QPushButton* m_pShowSourcesButton = nullptr;
    QPushButton* m_pRecalcAllButton = nullptr;
    QPushButton* m_pDeleteAllButton = nullptr;
    GUI::COpacityGroupBox* m_pStencilGroup = nullptr;
    GUI::COpacityPushButton* m_pNewStencilButton = nullptr;
    GUI::CSlider* m_pNewSizeSlider = nullptr;
    GUI::COpacityLabel* m_pCaption = nullptr;
    GUI::CSlider* m_pSizeSlider = nullptr;
    GUI::COpacityPushButton* m_pBestMatchButton = nullptr;
    GUI::COpacityPushButton* m_pDeleteButton = nullptr;
    GUI::CSlider* m_pZoomSlider = nullptr;
    QPushButton* m_pFinishButton = nullptr;

public slots:
    void OnUpdate();
    void OnSetNewStencil(bool bState);
    void OnCreatePixmap();
    void OnZoomUpdated();
    void OnEnableVariation(bool on);
    void OnVariationIntensityUpdated();
    void OnEnableStencils(bool on);
    void OnShowSources(bool on);
    void OnRecalcAll();
    void OnDeleteAll();
    void OnNewStencil(bool on);
    void OnNewSizeUpdated();
    void OnSizeUpdated();
    void OnSizeUpdateFinished();
    void OnBestMatch();
    void OnToggleBestMatch();
    void OnDeleteSelected();
    void OnFinish();
    void OnSelectOther(int iMode);
    void OnMoveStencil(int iIdx);
    void OnSizePlus();
    void OnSizeMinus();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Which condition lets a shortcut work.
    enum EGate { eALWAYS, eMOUSE_IN_WINDOW, eEDITING, eNEW_STENCIL };
    struct SShortcut {
        QShortcut* shortcut;
        EGate gate;
        QString name;
        int modifier;
    };

    QWidget* CreateImage();
    QWidget* CreateRadarControl();
    QWidget* CreateGeneralControls();
    QWidget* CreateStencilControl();
    QWidget* CreatePageControls();
    void UpdateControls();
    void UpdateShortcuts();
    bool CreateResources(unsigned width, unsigned height);
    void FreeResources();
    bool AreResourcesValid() const;
    // The question (safety option on) or the log line (off); true when deletion may go on.
    bool confirmDeletion(const QString& title, const QString& text, const char* suppressedLine);
    void updateSelectedSize(bool finished);

    CDocumentSession& m_session;
    IPrompt& m_prompt;
    int m_iWindowWidth, m_iWindowHeight;
    float m_fVariationIntensity = fDEFAULT_VARIATION_INTENSITY;
    bool m_bShortcutsCreated = false;
    bool m_bPixmapsStale = true;
    bool m_bMouseInWindow = false;
    bool m_bNewStencilMode = false;
    bool m_bVariationOn = false;
    bool m_bStencilsOn = true;
    bool m_bShowSources = false;
    const unsigned short* m_pImage = nullptr;
    unsigned m_uiWidth = 0, m_uiHeight = 0;
    SStencilData m_NewStencil;
    CStencilPictures m_Pictures;
    std::array<HDRPixmapCreator*, 2> m_apPixmapCreators{};
    int m_iPixmapRenders = 0;
    CStencilLabel* m_pImageLabel = nullptr;
    CStencilPainterRadarLabel* m_pRadar = nullptr;
    std::vector<SShortcut> m_vShortcuts;
};
