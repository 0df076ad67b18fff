#pragma once
// HDRPostProcessingDockWidget: the dock in which the merged result is finished. It reads the built-in operator
// definition file and the add-on files into its catalogue (COperatorCatalogue) with one parameter page per
// operator, offers the catalogue in the tone-mapping list and the filtered post-processing list, and holds the
// stack group with the page stack. Construction writes one timing line per step to standard output (" N ms -
// <step>"), the definition reader ten lines per file. Catalogue index i addresses entry i, item i, parameter
// set i and page i alike.
// The fixed panels stand above and between the catalogue's sections, each a class of its own, built in the
// construction's step order; two buttons in the title area choose finalise mode (the assistant panels) or expert
// mode (the catalogue, the stack and the pages), and collapsibles.ini keeps the open state of the collapsible
// sections "Tonemapping", "Post-Processing Filter" and "Lupe" between sessions.
// The stack group edits the current preset's operator stack (rules in COperatorStack): row i of the stack list is
// operator i, its check box the operator's active flag; every change that matters to the result asks the window
// for one recalculation (UpdatePostProcessing), and nothing else does. The pages edit the operator of the current
// row (parameterValueChanged; thresholds in CParameterEdit), a slider's play button sweeps it (CSliderAnimation),
// the rows show layer icons of their blend and shape-area state, and the geometry buttons edit, copy, paste,
// clear and preset the shape areas. An operator whose id the catalogue lacks is kept as it is: its row shows it
// as unavailable and no page edits it. A known entry (a later version that no list offers) has a page as well,
// built when a stack row first needs it.
#include <QList>
#include <QPushButton>
#include <QVector>
#include <array>
#include <functional>

#include "COperatorCatalogue.h"
#include "COptimizerAssistant.h"
#include "COperatorListFilter.h"
#include "COperatorStack.h"
#include "CSliderAnimation.h"
#include "CPostProcessingDockKeys.h"
#include "HDRDockWidget.h"
#include "IFusionMirror.h"
#include "IPostProcessingControls.h"
#include "IProject.h"

class CColourSpacePanel;
class CColourTonesPanel;
class CDocumentSession;
class CExpertInfoPanel;
class CExportToHostPanel;
class CFilmTypePanel;
class CFusionProfilePanel;
class CHDRAlgorithmPanel;
class CSelectivePainterPanel;
class CStencilPainter;
class CStencilPanel;
class HDROperatorDockWidget;
class CGrainPanel;
class CGreyConversionPanel;
class CLightEffectPanel;
class COptimizerPanel;
class CPanelSection;
class CPostProcessing;
class CRadarMagnifierPanel;
class CStructurePanel;
class CWebAnimationPanel;
class IHostHandBack;
class ILuminanceAutoMode;
class HDRCollapsible;
class HDRPositionPicker;
class HDRPostProcessListWidget;
class HDRSlider;
class HDRTonemappingListWidget;
class IAddonTable;
class IPostProcessingDockHost;
struct SStructureHandOver;
class IPrompt;
class _QListWidget;
class QCheckBox;
class QDomDocument;
class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class QVBoxLayout;
namespace GUI {
class CComboBox;
class CDoubleSpinBox;
class QLineEditExt;
}  // namespace GUI

class HDRPostProcessingDockWidget : public HDRDockWidget,
                                    private COperatorCatalogue::IBuilder,
                                    public IFusionMirror,
                                    public IProject,
                                    public IPostProcessingControls {
    Q_OBJECT
public:
    // The widgets of one page; element k of an array belongs to the k-th control of its kind in document order.
    struct SParameterSet {
        QVector<GUI::CComboBox*> comboBoxes;
        QVector<GUI::CDoubleSpinBox*> opacitySpinBoxes;
        QVector<HDRSlider*> sliders;
        QVector<QPushButton*> sliderButtons;   // texture button or realtime-preview button
        QVector<QPushButton*> textureButtons;  // the texture buttons among them
        QVector<HDRPositionPicker*> positionPickers, linePickers, colorPickers, splinePickers, geometryPickers;
        QVector<QPushButton*> geometryEditButtons, geometryCopyButtons, geometryPasteButtons, geometryClearButtons,
            geometryPresetButtons;
    };
    // The colours of the catalogue items by type index (alpha 28); index 7 stands for no type.
    static const std::array<QColor, 8>& OperatorColors();
    // Widths of the page widgets.
    static constexpr int kPickerWidth = 230;
    static constexpr int kSliderWidth = 212;
    static constexpr int kDockWidth = 312;

    // addons: the installed add-ons (null: none); userFolder: the per-user folder with its closing "/".
    HDRPostProcessingDockWidget(CDocumentSession& session, IPrompt& prompt, QWidget* parent,
                                const IAddonTable* addons = nullptr, const QString& userFolder = {});
    ~HDRPostProcessingDockWidget() override;

    // The dock's text for the information dock: its three translated texts and "</br>".
    void GetInfoText(QString& text) override;

    // ----- Project files ---------------------------------------------------------------------------------------
    // The group "PostProcessingDock": the panels' and the stack switches' state and the stencil window's stencils
    // (CPostProcessingDockKeys, CStencilProjectData). Loading sets controls and engine settings and hands the grey
    // filter and the reset film type to every preset; it asks for no recalculation. The data folder is not used.
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;
    // The panels' state as the project keys hold it.
    CPostProcessingDockKeys::SState ProjectState() const;
    // The window whose stencils the project keeps (not owned; null: the project keeps none).
    void SetStencilWindow(CStencilPainter* window);

    // ----- Modes and sections --------------------------------------------------------------------------------
    // The sections a mode shows or hides, from the top of the panel column.
    enum ESection {
        eHDRAlgorithms = 0,
        eExpertInfo,
        eColourSpace,
        eToneMapping,
        eFilters,
        eGreyConversion,
        eFilmType,
        eLightEffect,
        eStructure,
        eOptimizer,
        eGrain,
        eSelectivePainter,
        eStencil,
        eWebAnimation,
        eStack,
        ePages,
        eModeSectionCount
    };
    QWidget* Section(ESection s) const;
    // Applies the visibility of the checked mode: expert, then finalise (so both checked ends in finalise, and
    // neither changes nothing). The pages are shown in expert mode only while the stack holds an operator.
    void SetupDockWidgetByMode();
    bool ExpertMode() const;
    QPushButton* FinishModeButton() const { return m_pFinishModeButton; }
    QPushButton* ExpertModeButton() const { return m_pExpertModeButton; }
    // The per-user folder (ending with a separator) that holds collapsibles.ini.
    void SetInitialUserPath(const QString& path);
    // Opens or collapses the three collapsible sections as stored; closing writes their states.
    void CollapsiblesFromSettings();
    void CollapsiblesToSettings();
    // The theme's styles of the search field and the hand-back buttons; again after every theme change.
    void SetDynamicStyleSheets();

    // ----- Panels ----------------------------------------------------------------------------------------------
    CRadarMagnifierPanel* RadarPanel() const { return m_pRadarPanel; }
    CLightEffectPanel* LightEffectPanel() const { return m_pLightEffectPanel; }
    CColourSpacePanel* ColourSpacePanel() const { return m_pColourSpacePanel; }
    CExportToHostPanel* ExportPanel() const { return m_pExportPanel; }
    CColourTonesPanel* ColourTonesPanel() const { return m_pColourTonesPanel; }
    COptimizerPanel* OptimizerPanel() const { return m_pOptimizerPanel; }
    CGreyConversionPanel* GreyConversionPanel() const { return m_pGreyConversionSection; }
    CStructurePanel* StructurePanel() const { return m_pStructureSection; }
    CFilmTypePanel* FilmTypePanel() const { return m_pFilmTypeSection; }
    CGrainPanel* GrainPanel() const { return m_pGrainSection; }
    CExpertInfoPanel* ExpertInfoPanel() const { return m_pExpertInfoSection; }
    CHDRAlgorithmPanel* HDRAlgorithmPanel() const { return m_pHDRAlgorithmSection; }
    CFusionProfilePanel* FusionProfilePanel() const { return m_pFusionProfileSection; }
    CSelectivePainterPanel* SelectivePainterPanel() const { return m_pSelectivePainterSection; }
    CStencilPanel* StencilPanel() const { return m_pStencilSection; }
    // The selective painter's switches: optimizer off and painting on (a new project; the engine mode is not
    // touched); the engine's selective calculation and stencil copy modes from the switches.
    void ResetSelectivePainterArea();
    void SetSelectiveCalcModefromButton();
    void SetStencilActiveModefromButton();
    // Whether the pipeline applies the selective painting before the optimizer's final pass.
    bool SelectivePainterOptimizerOn() const;

    // What a post-processing run reads of the dock: its panels and its catalogue.
    IPostProcessingEnvironment::OptimizerState ControlsOptimizerState() const override;
    void ControlsShowOptimizerEstimate(IPostProcessingEnvironment::Optimizer which, float optimum) override;
    SFilmLook ControlsFilmLook() const override;
    const CFilmTypes* ControlsFilmTypes() const override;
    IPostProcessingEnvironment::GrainState ControlsGrainState() const override;
    bool ControlsPainterOptimizerOn() const override { return SelectivePainterOptimizerOn(); }
    bool ControlsHaveCatalogue() const override { return true; }
    bool ControlsKernelInCatalogue(const QString& kernel) const override { return IsKernelInWidgetList(kernel); }
    // The merge-operator dock whose fusion choices the two merge panels copy and write back into (null: none);
    // the dock becomes its fusion mirror.
    void SetMergeOperatorDock(HDROperatorDockWidget* dock);
    // A new project: the profile choice back to "Profil auswählen".
    void FusionProfileComboBoxSetToIndexZero();
    // The merge-operator dock's fusion choices, mirrored into the merge panels without their signals.
    void SetFusionState(bool integral) override;
    void SetMetricIndex(int index) override;
    void SetProfileIndex(int index) override;
    void FillProfiles() override;
    // The information panel's rows from the state of the panels it watches.
    void RecalcExpertInfoArea();
    // The structure state for the batch window and project loading: none of these hands anything over or
    // recalculates.
    int getStructureType() const;
    void setStructureType(int type);
    void setStructureSliderValues(float smoothing, float c1, float c2, float c3, float c4);
    // After the grey filter's sliders were restored: the reset button follows them.
    void SetGreyScaleResetEnabled();
    // The optimizer's numbers, set up (learned trends read) before the panels are built.
    const COptimizerAssistant& Optimizer() const { return m_optimizer; }
    // A result picture was saved: the switched-on optimizers' trends go to optimizer.ini.
    void OptimizerDataToSettings();
    // The sections whose panels have variants buttons: fusion profiles, HDR algorithms, film type, optimizer.
    QList<CPanelSection*> VariantSections() const;
    // The options window's luminance boxes that the colour-space panel sets (not owned; null: none).
    void SetLuminanceAutoMode(ILuminanceAutoMode* options);
    // The window's hand-back and button styles for the hand-back buttons.
    void SetHostHandBack(IHostHandBack* host);
    void SetButtonStyler(std::function<void(QPushButton*, bool green)> styler);
    void SetExportAreaByImportApplication(const QString& application, const QString& pluginType);
    // The magnifier: a pointer position relative to the picture (or -1, -1 for a redraw), a new project's reset
    // and empty picture, and its tool tip with the lock shortcut's text.
    void UpdateRadarLabel(float x, float y);
    void ResetRadarLabel();
    void ClearRadarLabel();
    void UpdateRadarTooltip(const QString& shortcut);

    // ----- Catalogue -----------------------------------------------------------------------------------------
    // Reads one definition document into the catalogue: entries, items and pages; source names it in messages.
    void AddToStackedWidgetFromDoc(const QDomDocument& doc, const QString& source);
    bool IsKernelInWidgetList(const QString& kernel) const { return m_catalogue.IsKernelInList(kernel); }
    const COperatorCatalogue& Catalogue() const { return m_catalogue; }
    const QVector<QListWidgetItem*>& OperatorItems() const { return m_arrOperatorItems; }
    const QVector<SParameterSet>& ParameterSets() const { return m_arrParameterSets; }
    QStackedWidget* ParameterStack() const { return m_pParameterStackedWidget; }
    // Shows page index of the page stack and fits the dock's content to it.
    void ShowParameterPage(int index);

    // ----- Lists, filters, search ----------------------------------------------------------------------------
    // The catalogue index of an operator id (0 when no item has it), its item, and that of a stack row.
    int FindOperatorListItemIdx(unsigned id) const;
    QListWidgetItem* FindOperatorListItem(unsigned id) const;
    int FindOperatorListItemIdxByRow(unsigned row) const;
    void ResetAllFilterButtons();
    // The filter buttons in the order all, six categories, panorama, none; the importance buttons all, 1, 2, 3.
    QPushButton* FilterButton(int i) const { return m_apFilterButtons[i]; }
    QPushButton* ImportanceButton(int i) const { return m_apImportanceButtons[i]; }
    GUI::QLineEditExt* SearchField() const { return m_pSearchField; }
    HDRTonemappingListWidget* ToneMappingList() const { return m_pTonemappingList; }
    HDRPostProcessListWidget* PostProcessList() const { return m_pPostProcessList; }
    HDRCollapsible* ToneMappingSection() const { return m_pTonemappingSection; }
    HDRCollapsible* FilterSection() const { return m_pFilterSection; }
    QGroupBox* StackGroup() const { return m_pStackGroup; }
    _QListWidget* StackList() const { return m_pStackList; }
    // The four hidden stack command buttons: all on, up to the selected row, only the selected rows, all off.
    QPushButton* StackCommandButton(int i) const { return m_apStackButtons[i]; }
    QCheckBox* PanoramaCheckBox() const { return m_pPanoramaCheckBox; }
    QPushButton* RadiusDisplayButton() const { return m_pRadiusDisplayButton; }

    // ----- Dock-wide operations ------------------------------------------------------------------------------
    // The window's side (not owned; null: a stand-in that answers preview mode on and does nothing else).
    void SetHost(IPostProcessingDockHost* host);
    // Loads the preset being edited into the stack (not owned; null: none, the stack empties).
    void SetCurrentPostProcessing(CPostProcessing* preset);
    CPostProcessing* CurrentPostProcessing() const { return m_stack.Preset(); }
    // The catalogue index of an operator id; -1 when the catalogue lacks it.
    int KnownOperatorIndex(unsigned id) const;
    // Appends the 38 blend mode entries (32 modes, 6 separators) to combo; null is ignored.
    static void FillLayerEffectComboBox(GUI::CComboBox* combo);
    // Gives a stack row the icon and tool tip of a layer icon index; null is ignored.
    void setOperatorLayerIcon(QListWidgetItem* item, int index);
    // The shape areas that copy and presets put aside for paste: 32 sets of 8 floats.
    const std::array<float, 256>& GeometryClipboard() const { return m_afGeometryClipboard; }
    // What the last slider sweep computed.
    const CSliderAnimation::SResult& LastSweep() const { return m_lastSweep; }
    // Marks the current preset (recalculate: its recalculation flag; panelChange: its panel-change flag; either,
    // or a recalculation flag already set: its changed flag) and asks the window for the post-processing; nothing
    // without a current preset. The window takes a change without the panel flag for an edit of the preset.
    void UpdatePostProcessing(bool recalculate, bool panelChange);
    void Resize();

protected:
    // Each time the dock shows, the algorithm combo follows the merge-operator dock's current row silently.
    void showEvent(QShowEvent* event) override;

signals:
    // The window recalculates the current preset (its updateCurrentPostProcessing).
    void postProcessingRequested();
    // A click on a filter button or entry: the window marks this dock as the active one.
    void highlightRequested();

public slots:
    void modeButtonClicked();
    // The web-animation panel's values (title, author, the quality slider's value clamped to 1..100; no metadata,
    // the automatic size) handed to the window's web animation / movie.
    void webAnimSaveButtonClicked();
    void webAnimVideoSaveButtonClicked();
    void finishModeButtonClicked();
    // The lock shortcut: only while the dock is shown and the pointer is over the picture.
    void OnRadarLock();
    void updateFilterList();
    void filterButtonClicked();
    void filterImportanceButtonClicked();
    void removeFilterButtonMargins();
    void updateListHeader();
    void listItemEntered(QListWidgetItem* item);
    void radiusDisplayClicked();
    void panoramaModeClicked();

    // Stack.
    void selectOperator(int row);
    void operatorItemChanged(QListWidgetItem* item);
    void operatorOrderChanged();
    void addNewOperator(QListWidgetItem* item);
    QListWidgetItem* addOperator(QListWidgetItem* item, bool select);
    void copyOperator(QListWidgetItem* item);
    void resetOperator(QListWidgetItem* item);
    void removeOperator(QListWidgetItem* item);
    void removeAllOperators();
    void clearOperatorList();
    void choosenFilterButtonClicked();
    // Parameters.
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    void sliderButtonPressed();
    void updateAllLayerIcons();
    void geometryButtonPressed();
    void selectivePainterActiveButtonClicked();
    void selectivePainterOptimizerButtonClicked();
    void selectivePainterOpenButtonClicked();
    void stencilActiveButtonClicked();
    void stencilOpenButtonClicked();

private:
    void BeginEntry(int index, const COperatorCatalogue::SEntry& entry) override;
    void AddControl(int index, const COperatorCatalogue::SControl& control) override;
    void EndEntry(int index, const COperatorCatalogue::SEntry& entry) override;
    void InitializeEditingMode();
    void InitializeExportArea();
    void InitializeRadarLabel();
    // Appends a section to the panel column.
    CPanelSection* addPanelSection(const char* title, const char* toolTipKey, bool variantsButton, bool shown);
    // A panel change: the post-processing again, with the preset previews stopped around it when previews is set.
    void panelChanged(bool previews);
    // The frame of a retouch window: the result brought to the size the window works on (full size or
    // preview) and the preset previews paused while it is open; afterwards the buffer size goes back and
    // the result is computed again. open shows the window and says whether it was confirmed; the preset
    // is marked changed when it was, or always with markAlways.
    void runRetouchWindow(bool fullSize, bool markAlways, const std::function<bool()>& open);
    void structureChanged(const SStructureHandOver& data);
    void greyScaleChanged(float hue, float intensity);
    void filmTypeChosen(int index);
    void watchSpecialFunctions();
    void connectMergeChanges(QObject* panel);
    // A collapsible section of the content, 285 wide at most.
    HDRCollapsible* addSection(const QString& header, const char* toolTipKey);
    void InitializeTonemappingPostprocessList(QWidget* parent);
    void InitializeFilterStack(QWidget* parent);
    void AddEffectsToListWidgets();
    void readBuiltInFile();
    void readAddonFiles();
    // The known entries after the last file: an item each, and a page that waits until a stack row needs it.
    void addKnownEntries();
    QListWidgetItem* newCatalogueItem(const SOperator& op) const;
    // Builds the page of catalogue index when it is still waiting; any other index is left alone.
    void ensurePage(int index);
    COperatorListFilter::SState filterState() const;
    QString pageToolTip(const QString& text) const;
    // Stack helpers.
    bool askRemoval(const char* title, const QString& text);
    // Appends op to the preset and a copy of item to the list, selected, and recalculates.
    void appendOperator(const SOperator& op, QListWidgetItem* item);
    // The parameter set of the current row's operator; null without one or for an operator the catalogue lacks.
    const SParameterSet* currentSet() const;
    // Loads the operator of row into the widgets of its page; true when a slider of it carries the radius flag.
    bool loadPage(int row);
    void showPagesForRows();
    void rebuildStackFromPreset();
    QListWidgetItem* unavailableItem(const SOperator& op) const;
    void connectPage(const SParameterSet& set);
    // Takes a change of a page widget (parameterValueChanged's work, for a known sender).
    void takeChange(QObject* source);
    // An opacity change: taken now, or once the engine's running calculation has ended.
    void opacityChanged(QObject* source);
    // The recalculation of a value taken while its slider is dragged with live update on: one run once the
    // events already waiting are handled, however many values arrive until then.
    void recalculateAfterWaitingEvents();
    IPostProcessingDockHost& host() const;
    CDocumentSession& m_session;
    IPrompt& m_prompt;
    const IAddonTable* m_pAddons;
    QString m_sUserFolder;
    QString m_sInfoText;

    // Modes and panels.
    QPushButton* m_pFinishModeButton = nullptr;
    QPushButton* m_pExpertModeButton = nullptr;
    CExportToHostPanel* m_pExportPanel = nullptr;
    CRadarMagnifierPanel* m_pRadarPanel = nullptr;
    CFusionProfilePanel* m_pFusionProfileSection = nullptr;
    CHDRAlgorithmPanel* m_pHDRAlgorithmSection = nullptr;
    CExpertInfoPanel* m_pExpertInfoSection = nullptr;
    CColourSpacePanel* m_pColourSpacePanel = nullptr;
    CGreyConversionPanel* m_pGreyConversionSection = nullptr;
    CFilmTypePanel* m_pFilmTypeSection = nullptr;
    CLightEffectPanel* m_pLightEffectPanel = nullptr;
    CStructurePanel* m_pStructureSection = nullptr;
    CPanelSection* m_pOptimizerSection = nullptr;  // the optimizer panel
    COptimizerPanel* m_pOptimizerPanel = nullptr;
    COptimizerAssistant m_optimizer;
    CColourTonesPanel* m_pColourTonesPanel = nullptr;
    CGrainPanel* m_pGrainSection = nullptr;
    CSelectivePainterPanel* m_pSelectivePainterSection = nullptr;
    CStencilPanel* m_pStencilSection = nullptr;
    CWebAnimationPanel* m_pWebAnimationPanel = nullptr;
    CStencilPainter* m_pStencilWindow = nullptr;

    // Lists, filters and search.
    HDRCollapsible* m_pTonemappingSection = nullptr;
    HDRCollapsible* m_pFilterSection = nullptr;
    QHBoxLayout* m_pFilterButtonLayout = nullptr;
    HDRTonemappingListWidget* m_pTonemappingList = nullptr;
    HDRPostProcessListWidget* m_pPostProcessList = nullptr;
    std::array<QPushButton*, 9> m_apFilterButtons{};
    GUI::QLineEditExt* m_pSearchField = nullptr;
    std::array<QPushButton*, 4> m_apImportanceButtons{};

    // Stack group.
    QGroupBox* m_pStackGroup = nullptr;
    _QListWidget* m_pStackList = nullptr;
    std::array<QPushButton*, 4> m_apStackButtons{};
    COperatorStack m_stack;
    IPostProcessingDockHost* m_pHost = nullptr;
    CSliderAnimation::SResult m_lastSweep;
    QCheckBox* m_pPanoramaCheckBox = nullptr;
    QPushButton* m_pRadiusDisplayButton = nullptr;

    // Catalogue.
    COperatorCatalogue m_catalogue;
    QVector<QListWidgetItem*> m_arrOperatorItems;
    QStackedWidget* m_pParameterStackedWidget = nullptr;
    QVector<SParameterSet> m_arrParameterSets;
    QGroupBox* m_pPage = nullptr;  // the page being built
    QVBoxLayout* m_pPageLayout = nullptr;
    SParameterSet m_pageSet;
    QVector<int> m_vPageToBuild;  // catalogue indexes of the known entries whose page waits
    std::array<float, 256> m_afGeometryClipboard{};
    bool m_bGeometryCopied = false;  // shape areas were copied: every page's paste button is enabled
    bool m_bDragRecalculationQueued = false;  // recalculateAfterWaitingEvents has a run waiting
};
