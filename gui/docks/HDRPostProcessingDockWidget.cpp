#include "HDRPostProcessingDockWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <iostream>

#include "CColourSpacePanel.h"
#include "CColourTonesPanel.h"
#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CExpertInfoPanel.h"
#include "CFilmTypePanel.h"
#include "CGrainPanel.h"
#include "CHDRAlgorithmPanel.h"
#include "CPathGuard.h"
#include "CRetouchPanels.h"
#include "CGreyConversionPanel.h"
#include "CLightEffectPanel.h"
#include "COptimizerPanel.h"
#include "COptionsStore.h"
#include "CPanelSection.h"
#include "CPostProcessing.h"
#include "CSplineCurve.h"
#include "CSpinBoxBase.h"
#include "CStructurePanel.h"
#include "CStyleSheetCodes.h"
#include "CWebAnimationPanel.h"
#include "HDRCollapsible.h"
#include "HDRPositionPicker.h"
#include "HDRPostProcessListWidget.h"
#include "HDRSlider.h"
#include "HDRTonemappingListWidget.h"
#include "_QListWidget.h"
#include "IAddonTable.h"
#include "IPostProcessingDockHost.h"
#include "IPrompt.h"
#include "Platform.h"
#include "HDRStartupFiles.h"
#include "HDRStartupLog.h"
#include "QLineEditExt.h"

namespace {

// Each catalogue item also carries its catalogue index, so that filtering a list of n items takes n steps, not
// n linear lookups of the operator id.
constexpr int kCatalogueIndexRole = Qt::UserRole + 1;

// Through the standard output stream, so that the lines reach the start-up log.
void writeLine(const QString& line) { std::cout << line.toLocal8Bit().constData() << std::endl; }

// Runs one construction step and writes its timing line: a blank, the whole milliseconds, " ms - ", the name.
void step(const char* name, const std::function<void()>& work, double start = -1.0)
{
    HDRStartupLog::DockStep(name, work, start);
}

QString dockToolTip(const char* key)
{
    return Platform::kWindowsToolTips
               ? "<H4><p>" + QCoreApplication::translate("HDRPostProcessingDockWidget", key) + "</p></H4><p></p>"
               : "<H3><p>" + QCoreApplication::translate("HDRPostProcessingDockWidget", key) + "</p></H3><p></p>";
}

}  // namespace

const std::array<QColor, 8>& HDRPostProcessingDockWidget::OperatorColors()
{
    static const std::array<QColor, 8> kColors = {
        QColor(255, 127, 57, 28), QColor(248, 255, 57, 28), QColor(118, 255, 57, 28), QColor(57, 255, 211, 28),
        QColor(57, 99, 255, 28),  QColor(187, 57, 255, 28), QColor(255, 57, 178, 28), QColor(128, 128, 128, 28)};
    return kColors;
}

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(CDocumentSession& session, IPrompt& prompt, QWidget* parent,
                                                         const IAddonTable* addons, const QString& userFolder)
    : HDRDockWidget(QCoreApplication::translate("HDRMainWindow", "Expertenmodus"), parent),
      m_session(session),
      m_prompt(prompt),
      m_pAddons(addons),
      m_sUserFolder(userFolder),
      m_optimizer(userFolder)
{
    setObjectName("m_pPostProcessingDockWidget");
    // The sections are 285 wide at most with lists of 256: the dock takes the width that holds them.
    setFixedWidth(kDockWidth);
    Content()->setFixedWidth(kDockWidth - 10);
    const double clock = CEngineState::Now();
    auto* titleBar = new QWidget;
    titleBar->setFixedWidth(width() - 10);
    titleBar->setLayout(SecondLayout());
    setTitleBarWidget(titleBar);
    QVBoxLayout* content = ContentLayout();
    content->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    content->setSizeConstraint(QLayout::SetFixedSize);
    content->setSpacing(19);
    content->setContentsMargins(9, 11, 7, 11);
    step("Clear Data", nullptr, clock);
    step("SetupOptimizerTrends", [this] { m_optimizer.SetupTrends(); });
    step("InitializeEditingMode", [this] { InitializeEditingMode(); });
    step("InitializeExportArea", [this] { InitializeExportArea(); });
    step("InitializeRadarLabel", [this] { InitializeRadarLabel(); });
    // The sections of panels that other classes fill in stand in the column from the start, so that the modes
    // show and hide them in their places.
    step("InitializeFusionProfileArea", [this] {
        m_pFusionProfileSection = new CFusionProfilePanel(Content());
        ContentLayout()->addWidget(m_pFusionProfileSection);
        connectMergeChanges(m_pFusionProfileSection);
    });
    step("InitializeHDRAlgorithmArea", [this] {
        m_pHDRAlgorithmSection = new CHDRAlgorithmPanel(Content());
        ContentLayout()->addWidget(m_pHDRAlgorithmSection);
        connectMergeChanges(m_pHDRAlgorithmSection);
        connect(m_pFusionProfileSection, &CFusionProfilePanel::profileOperatorChosen, m_pHDRAlgorithmSection,
                &CHDRAlgorithmPanel::SetAlgorithmIndexSilently);
    });
    step("InitializeExpertInfoArea", [this] {
        m_pExpertInfoSection = new CExpertInfoPanel(Content());
        ContentLayout()->addWidget(m_pExpertInfoSection);
        connect(m_pExpertInfoSection, &CExpertInfoPanel::finishModeRequested, this,
                &HDRPostProcessingDockWidget::finishModeButtonClicked);
    });
    step("InitializeSCAArea", [this] {
        m_pColourSpacePanel = new CColourSpacePanel(Content());
        ContentLayout()->addWidget(m_pColourSpacePanel);
        connect(m_pColourSpacePanel, &CColourSpacePanel::recalculationRequested, this, [this] { panelChanged(false); });
    });
    step("InitializeTonemappingPostprocessList", [this, parent] { InitializeTonemappingPostprocessList(parent); });
    step("InitializeGreyConversion", [this] {
        m_pGreyConversionSection = new CGreyConversionPanel(Content());
        ContentLayout()->addWidget(m_pGreyConversionSection);
        connect(m_pGreyConversionSection, &CGreyConversionPanel::greyScaleChanged, this,
                &HDRPostProcessingDockWidget::greyScaleChanged);
    });
    step("InitializeFilmtypes", [this] {
        m_pFilmTypeSection = new CFilmTypePanel(
            HDRStartupFiles::DataFolder(QCoreApplication::applicationDirPath()) + "/settings/filmtypes.xml", std::cout,
            Content());
        ContentLayout()->addWidget(m_pFilmTypeSection);
        connect(m_pFilmTypeSection, &CFilmTypePanel::filmTypeChosen, this,
                &HDRPostProcessingDockWidget::filmTypeChosen);
        connect(m_pFilmTypeSection, &CFilmTypePanel::recalculationRequested, this,
                &HDRPostProcessingDockWidget::panelChanged);
    });
    step("InitializeMultipleTonemapping", [this] {
        m_pLightEffectPanel = new CLightEffectPanel(Content());
        ContentLayout()->addWidget(m_pLightEffectPanel);
        connect(m_pLightEffectPanel, &CLightEffectPanel::recalculationRequested, this,
                &HDRPostProcessingDockWidget::panelChanged);
    });
    step("InitializeStructureDetection", [this] {
        m_pStructureSection = new CStructurePanel(Content());
        ContentLayout()->addWidget(m_pStructureSection);
        connect(m_pStructureSection, &CStructurePanel::structureDataChanged, this,
                &HDRPostProcessingDockWidget::structureChanged);
        connect(m_pStructureSection, &CStructurePanel::recalculationRequested, this,
                &HDRPostProcessingDockWidget::panelChanged);
    });
    step("InitializeOptimizerArea", [this] {
        m_pOptimizerPanel = new COptimizerPanel(m_optimizer, m_session, m_prompt, Content());
        m_pOptimizerSection = m_pOptimizerPanel;
        ContentLayout()->addWidget(m_pOptimizerPanel);
        connect(m_pOptimizerPanel, &COptimizerPanel::recalculationRequested, this, [this] { panelChanged(false); });
        connect(m_pOptimizerPanel, &COptimizerPanel::resetDone, this, [this] {
            if (host().PostProcessedViewShown()) panelChanged(true);
        });
    });
    step("InitializeColorTones", [this] {
        m_pColourTonesPanel = new CColourTonesPanel(Content());
        ContentLayout()->addWidget(m_pColourTonesPanel);
    });
    step("InitializeGrainEngine", [this] {
        m_pGrainSection = new CGrainPanel(Content());
        ContentLayout()->addWidget(m_pGrainSection);
        connect(m_pGrainSection, &CGrainPanel::recalculationRequested, this,
                &HDRPostProcessingDockWidget::panelChanged);
    });
    step("InitializeSelectivePainter", [this] {
        m_pSelectivePainterSection = new CSelectivePainterPanel(Content());
        ContentLayout()->addWidget(m_pSelectivePainterSection);
        connect(m_pSelectivePainterSection->ActiveButton(), &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked);
        connect(m_pSelectivePainterSection->OptimizerButton(), &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::selectivePainterOptimizerButtonClicked);
        connect(m_pSelectivePainterSection->OpenButton(), &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked);
        ResetSelectivePainterArea();
        SetSelectiveCalcModefromButton();
    });
    step("InitializeStencilPainter", [this] {
        m_pStencilSection = new CStencilPanel(Content());
        ContentLayout()->addWidget(m_pStencilSection);
        connect(m_pStencilSection->ActiveButton(), &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::stencilActiveButtonClicked);
        connect(m_pStencilSection->OpenButton(), &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::stencilOpenButtonClicked);
    });
    step("InitializeWebAnimArea", [this] {
        m_pWebAnimationPanel = new CWebAnimationPanel(Content());
        ContentLayout()->addWidget(m_pWebAnimationPanel);
        connect(m_pWebAnimationPanel->SaveButton(), &QPushButton::clicked, this,
                &HDRPostProcessingDockWidget::webAnimSaveButtonClicked);
    });
    step("InitializeFilterStack", [this, parent] { InitializeFilterStack(parent); });
    step("AddEffectsToStackedWidget", [this] { readBuiltInFile(); });
    step("Addons AddEffectsToStackedWidget", [this] {
        readAddonFiles();
        addKnownEntries();
    });
    step("AddEffectsToListWidgets", [this] { AddEffectsToListWidgets(); });
    step("RecalcExpertInfoArea", [this] {
        watchSpecialFunctions();
        RecalcExpertInfoArea();
    });
    step("updateListHeader", [this] { updateListHeader(); });
    m_pTonemappingList->setFixedHeight(COperatorListFilter::ToneMappingListHeight(m_pTonemappingList->count()));
    step("SetDynamicStyleSheets", [this] { SetDynamicStyleSheets(); });
    step("ResetAllFilterButtons", [this] { ResetAllFilterButtons(); });
    step("SetupDockWidgetByMode", [this] { SetupDockWidgetByMode(); });

    // A new document: the stack lets go of its preset (the tiles read theirs from their files again), the
    // options' automatic resets as the boxes read then (an edited box counts without an apply), and the grain
    // area drawn again; once the start page shows, the filter buttons, the radar and the selective painter's
    // area go back to their start.
    connect(&m_session, &CDocumentSession::documentClosing, this, [this] {
        SetCurrentPostProcessing(nullptr);
        if (m_session.Options().m_bResetHDRAlgorithm) FusionProfileComboBoxSetToIndexZero();
        if (m_session.Options().m_bResetGrainEngine) {
            m_pGrainSection->GrainAnalogReset();
            m_pGrainSection->GrainFraktalReset();
        }
        m_pGrainSection->GrainAreaUpdate();
    });
    connect(&m_session, &CDocumentSession::startPageShown, this, [this] {
        ResetAllFilterButtons();
        ResetRadarLabel();
        ClearRadarLabel();
        ResetSelectivePainterArea();
    });
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    // Items never placed in a list (an empty type block cannot occur, but a list may be cleared) are not owned
    // by any widget.
    for (QListWidgetItem* item : m_arrOperatorItems)
        if (!item->listWidget()) delete item;
    if (m_pFilterButtonLayout && !m_pFilterButtonLayout->parent()) delete m_pFilterButtonLayout;
    // The dock's two thousand widgets would each look up their waiting polish request in the whole posted-event
    // queue when destroyed before the event loop ran (as HDRMainWindow's destructor says): they go in one pass.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
}

// ----- Catalogue lists and filter section -------------------------------------------------------------------

HDRCollapsible* HDRPostProcessingDockWidget::addSection(const QString& header, const char* toolTipKey)
{
    auto* section = new HDRCollapsible(Content());
    section->SetHeader(header);
    section->setMaximumWidth(285);
    section->setStyleSheet("padding-top: 0px;");
    section->setToolTip(dockToolTip(toolTipKey));
    ContentLayout()->addWidget(section);
    return section;
}

void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList(QWidget*)
{
    m_pTonemappingSection = addSection(tr("Tonemapping"), "tooltip Tonemapping groupBox");
    m_pTonemappingList = new HDRTonemappingListWidget(this);
    m_pTonemappingSection->AddWidget(m_pTonemappingList, true, true);
    m_pTonemappingList->setFixedWidth(256);
    m_pTonemappingList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTonemappingList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    m_pFilterSection = addSection(tr("Post-Processing Filter"), "tooltip Post-Processing Filter groupBox");
    auto* importance = new QHBoxLayout;
    m_pFilterSection->InsertLayout(importance, true);
    const char* const importanceButtons[4][2] = {
        {"FilterList_ImportanceAll",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteFilter priority 0 aktivieren")},
        {"FilterList_Importance1",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteFilter priority 1 aktivieren")},
        {"FilterList_Importance2",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteFilter priority 2 aktivieren")},
        {"FilterList_Importance3",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip gewählteFilter priority 3 aktivieren")}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QIcon::fromTheme(importanceButtons[i][0]), QString(), this);
        b->setToolTip(dockToolTip(importanceButtons[i][1]));
        b->setFlat(true);
        b->setCheckable(true);
        b->setChecked(i == 0);
        b->setFixedSize(56, 20);
        importance->addWidget(b);
        m_pFilterSection->AddWidget(b, false, true);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterImportanceButtonClicked);
        m_apImportanceButtons[i] = b;
    }
    m_pFilterButtonLayout = new QHBoxLayout;
    for (int i = 0; i < 9; ++i) {
        auto* b = new QPushButton(this);
        b->setCheckable(i >= 1 && i <= 7);
        b->setFixedSize(18, 18);
        m_pFilterButtonLayout->addWidget(b);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::highlightRequested);
        m_apFilterButtons[i] = b;
    }
    removeFilterButtonMargins();
    m_pSearchField = new GUI::QLineEditExt(this);
    m_pFilterSection->AddWidget(m_pSearchField, true, true);
    m_pSearchField->setToolTip(dockToolTip("Tooltip PP Effekt Suchfilter"));
    m_pSearchField->setTextMargins(20, 1, 5, 1);
    m_pSearchField->setMaxLength(100);
    m_pSearchField->setFixedWidth(256);
    m_pSearchField->setContextMenuPolicy(Qt::NoContextMenu);
    connect(m_pSearchField, &QLineEdit::textChanged, this, &HDRPostProcessingDockWidget::updateFilterList);
    m_pPostProcessList = new HDRPostProcessListWidget(this);
    m_pFilterSection->AddWidget(m_pPostProcessList, true, true);
    m_pPostProcessList->setFixedHeight(207);
    m_pPostProcessList->setFixedWidth(256);
    m_pPostProcessList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPostProcessList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pPostProcessList->SetFilterState([this](HDRPostProcessListWidget::EFilter f) {
        return f > HDRPostProcessListWidget::eALL && f < HDRPostProcessListWidget::eNONE &&
               m_apFilterButtons[f]->isChecked();
    });
}

void HDRPostProcessingDockWidget::InitializeFilterStack(QWidget*)
{
    m_pStackGroup = new QGroupBox(tr("gewählte Filter"), Content());
    m_pStackGroup->setMaximumWidth(285);
    m_pStackGroup->setToolTip(dockToolTip("tooltip gewählte Filter groupBox"));
    auto* layout = new QVBoxLayout(m_pStackGroup);
    layout->setContentsMargins(11, 5, 11, 11);
    layout->setSpacing(3);
    const char* const commands[4][2] = {
        {"StacklistAllActive", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle gewählten Filter aktivieren")},
        {"StacklistUptothis",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle bis zum selektierten Filter einschalten")},
        {"StacklistOnlythis", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "nur selektierten Filter einschalten")},
        {"StacklistAllInActive",
         QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "alle gewählten Filter deaktivieren")}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(QIcon::fromTheme(commands[i][0]), QString(), m_pStackGroup);
        b->setFixedSize(18, 18);
        b->setToolTip(dockToolTip(commands[i][1]));
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::choosenFilterButtonClicked);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::highlightRequested);
        b->hide();
        m_apStackButtons[i] = b;
    }
    m_pStackList = new _QListWidget(m_pStackGroup);
    m_pStackList->setDragEnabled(true);
    m_pStackList->setDragDropMode(QAbstractItemView::InternalMove);
    m_pStackList->setFixedWidth(256);
    m_pStackList->setFixedHeight(4182);
    m_pStackList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pStackList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    layout->addWidget(m_pStackList);
    for (HDRTonemappingListWidget* list :
         {m_pTonemappingList, static_cast<HDRTonemappingListWidget*>(m_pPostProcessList)}) {
        connect(list, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::addNewOperator);
        connect(list, &HDRTonemappingListWidget::contextItemAdd, this, &HDRPostProcessingDockWidget::addNewOperator);
    }
    auto* switches = new QHBoxLayout;
    m_pPanoramaCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), m_pStackGroup);
    m_pPanoramaCheckBox->setToolTip(dockToolTip("tooltip 360 Grad Panorama mode"));
    m_pRadiusDisplayButton = new QPushButton(QIcon::fromTheme("RadiusDisplay"), QString(), m_pStackGroup);
    m_pRadiusDisplayButton->setToolTip(dockToolTip("Tooltip Radiusanzeige ein/aus"));
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    switches->addWidget(m_pPanoramaCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    switches->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    layout->addLayout(switches);
    ContentLayout()->addWidget(m_pStackGroup);
    ContentLayout()->setSpacing(-14);
    m_pParameterStackedWidget = new QStackedWidget(Content());
    ContentLayout()->addWidget(m_pParameterStackedWidget);
    connect(m_pPanoramaCheckBox, &QCheckBox::clicked, this, &HDRPostProcessingDockWidget::panoramaModeClicked);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::radiusDisplayClicked);

    connect(m_pStackList, &_QListWidget::itemContextRemoveAllClicked, this,
            &HDRPostProcessingDockWidget::removeAllOperators);
    connect(m_pStackList, &QListWidget::itemDoubleClicked, this, &HDRPostProcessingDockWidget::removeOperator);
    connect(m_pStackList, &_QListWidget::itemContextRemoveClicked, this, &HDRPostProcessingDockWidget::removeOperator);
    connect(m_pStackList, &_QListWidget::itemContextCopyClicked, this, &HDRPostProcessingDockWidget::copyOperator);
    connect(m_pStackList, &_QListWidget::itemContextResetClicked, this, &HDRPostProcessingDockWidget::resetOperator);
    connect(m_pStackList, &QListWidget::itemChanged, this, &HDRPostProcessingDockWidget::operatorItemChanged);
    connect(m_pStackList, &QListWidget::currentRowChanged, this, &HDRPostProcessingDockWidget::selectOperator);
    connect(m_pStackList, &_QListWidget::orderChanged, this, &HDRPostProcessingDockWidget::operatorOrderChanged);
    connect(m_pStackList, &_QListWidget::contextFilterAllActivate, m_apStackButtons[0], &QPushButton::click);
    connect(m_pStackList, &_QListWidget::contextFilterAllToggle, m_apStackButtons[1], &QPushButton::click);
    connect(m_pStackList, &_QListWidget::contextFilterAllSingle, m_apStackButtons[2], &QPushButton::click);
    connect(m_pStackList, &_QListWidget::contextFilterAllDeactivate, m_apStackButtons[3], &QPushButton::click);

    // The post-processing list's context entries click the hidden filter buttons.
    void (HDRPostProcessListWidget::*const filters[9])() = {
        &HDRPostProcessListWidget::contextFilterAll,      &HDRPostProcessListWidget::contextFilterEnhance,
        &HDRPostProcessListWidget::contextFilterGeometry, &HDRPostProcessListWidget::contextFilterExposure,
        &HDRPostProcessListWidget::contextFilterColorize, &HDRPostProcessListWidget::contextFilterSmooth,
        &HDRPostProcessListWidget::contextFilterArtistic, &HDRPostProcessListWidget::contextFilterPanorama,
        &HDRPostProcessListWidget::contextFilterNone};
    for (int i = 0; i < 9; ++i) {
        connect(m_pPostProcessList, filters[i], m_apFilterButtons[i], &QPushButton::click);
        m_apFilterButtons[i]->hide();
    }
    for (QListWidget* list : {static_cast<QListWidget*>(m_pTonemappingList),
                              static_cast<QListWidget*>(m_pPostProcessList), static_cast<QListWidget*>(m_pStackList)}) {
        list->setMouseTracking(true);
        connect(list, &QListWidget::itemEntered, this, &HDRPostProcessingDockWidget::listItemEntered);
        connect(list, &QListWidget::itemClicked, this, &HDRPostProcessingDockWidget::highlightRequested);
    }
    connect(m_pFilterSection, &HDRCollapsible::collapse, this, &HDRPostProcessingDockWidget::removeFilterButtonMargins);
}

void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    for (int i : COperatorListFilter::ToneMappingRows(m_catalogue)) m_pTonemappingList->addItem(m_arrOperatorItems[i]);
    for (int i : COperatorListFilter::PostProcessingRows(m_catalogue))
        m_pPostProcessList->addItem(m_arrOperatorItems[i]);
}

COperatorListFilter::SState HDRPostProcessingDockWidget::filterState() const
{
    COperatorListFilter::SState s;
    for (int c = 0; c < 6; ++c) s.categories[c] = m_apFilterButtons[c + 1]->isChecked();
    s.panoramaOnly = m_apFilterButtons[7]->isChecked();
    s.importance = 0;
    for (int i = 1; i < 4; ++i)
        if (!m_apImportanceButtons[0]->isChecked() && m_apImportanceButtons[i]->isChecked()) s.importance = i;
    s.search = m_pSearchField->text();
    return s;
}

void HDRPostProcessingDockWidget::updateFilterList()
{
    const COperatorListFilter::SState state = filterState();
    for (int r = 0; r < m_pPostProcessList->count(); ++r) {
        QListWidgetItem* item = m_pPostProcessList->item(r);
        const SOperator& op = m_catalogue.Entries()[item->data(kCatalogueIndexRole).toInt()].op;
        const int importance = CEngineState::KernelImportance(op.m_sKernel.toLatin1().constData());
        item->setHidden(!COperatorListFilter::IsShown(op, importance, state));
    }
    updateListHeader();
}

void HDRPostProcessingDockWidget::filterButtonClicked()
{
    QObject* s = sender();
    if (s == m_apFilterButtons[0] || s == m_apFilterButtons[8])
        for (int c = 1; c <= 6; ++c) m_apFilterButtons[c]->setChecked(s == m_apFilterButtons[0]);
    updateFilterList();
}

void HDRPostProcessingDockWidget::filterImportanceButtonClicked()
{
    for (QPushButton* b : m_apImportanceButtons) b->setChecked(b == sender());
    updateFilterList();
}

void HDRPostProcessingDockWidget::ResetAllFilterButtons() { m_apFilterButtons[0]->click(); }

void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

void HDRPostProcessingDockWidget::updateListHeader()
{
    m_pTonemappingSection->SetHeader(COperatorListFilter::CountHeader(tr("Tonemapping"), m_pTonemappingList->count()));
    int shown = 0;
    for (int r = 0; r < m_pPostProcessList->count(); ++r) shown += m_pPostProcessList->item(r)->isHidden() ? 0 : 1;
    m_pFilterSection->SetHeader(
        COperatorListFilter::CountHeader(tr("Post-Processing Filter"), shown, m_pPostProcessList->count()));
    int active = 0;
    for (int r = 0; r < m_pStackList->count(); ++r) active += m_pStackList->item(r)->checkState() == Qt::Checked;
    m_pStackGroup->setTitle(COperatorListFilter::CountHeader(tr("gewählte Filter"), active, m_pStackList->count()));
    m_pStackList->setFixedHeight(COperatorListFilter::StackListHeight(m_pStackList->count()));
}

void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem* item)
{
    auto* list = qobject_cast<QListWidget*>(sender());
    if (!list || !item || m_catalogue.Entries().isEmpty()) return;
    const SOperator& op = m_catalogue.Entries()[FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt())].op;
    list->setToolTip(pageToolTip(COperatorCatalogue::TranslatedRichText("tooltip " + op.m_sKernel)));
}

int HDRPostProcessingDockWidget::FindOperatorListItemIdx(unsigned id) const
{
    for (int i = 0; i < m_arrOperatorItems.size(); ++i)
        if (m_arrOperatorItems[i]->data(Qt::UserRole).toUInt() == id) return i;
    return 0;
}

QListWidgetItem* HDRPostProcessingDockWidget::FindOperatorListItem(unsigned id) const
{
    return m_arrOperatorItems.isEmpty() ? nullptr : m_arrOperatorItems[FindOperatorListItemIdx(id)];
}

int HDRPostProcessingDockWidget::FindOperatorListItemIdxByRow(unsigned row) const
{
    QListWidgetItem* item = m_pStackList->item(static_cast<int>(row));
    return item ? FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt()) : 0;
}

// ----- Definition files -------------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::readBuiltInFile()
{
    QDomDocument doc;
    QFile file(":/operators/PPOperators.xml");
    if (file.open(QIODevice::ReadOnly)) {
        QString message;
        int line = 0, column = 0;
        if (!doc.setContent(&file, &message, &line, &column))
            writeLine(QString("ERROR in PPOperators.xml: %1 at line %2 column %3").arg(message).arg(line).arg(column));
    }
    AddToStackedWidgetFromDoc(doc, "PPOperators.xml");
}

void HDRPostProcessingDockWidget::readAddonFiles()
{
    if (!m_pAddons) return;
    for (int j = 0; j < IAddonTable::kSlots; ++j) {
        const QString name = m_pAddons->AddonGetXmlName(j);
        if (name.isEmpty() || !m_pAddons->AddonIsValid(j)) continue;
        const QString path = COperatorCatalogue::AddonPath(m_sUserFolder, name);
        if (path.isEmpty()) {
            writeLine(QString("ERROR in Addons/xml/%1: the name leaves the add-on folder").arg(name));
            continue;
        }
        QFile file(path);
        if (!CPathGuard::OpenRegular(file)) continue;
        QDomDocument doc;
        QString message;
        int line = 0, column = 0;
        if (doc.setContent(&file, &message, &line, &column))
            writeLine("Addon XML " + path + " successful");
        else
            writeLine(QString("ERROR in %1: %2 at line %3 column %4").arg(path, message).arg(line).arg(column));
        AddToStackedWidgetFromDoc(doc, path);
    }
}

void HDRPostProcessingDockWidget::AddToStackedWidgetFromDoc(const QDomDocument& doc, const QString& source)
{
    COperatorCatalogue::SReadReport report;
    QStringList messages;
    m_catalogue.AddDocument(doc, source, &report, &messages, this);
    for (const QString& m : messages) writeLine(m);
    std::cout << report.TimingLines().toLocal8Bit().constData() << std::flush;
}

QString HDRPostProcessingDockWidget::pageToolTip(const QString& text) const
{
    return Platform::kWindowsToolTips ? "<H4><p>" + text + "</p></H4><p></p>" : "<H3><p>" + text + "</p></H3><p></p>";
}

QListWidgetItem* HDRPostProcessingDockWidget::newCatalogueItem(const SOperator& op) const
{
    auto* item = new QListWidgetItem(op.m_sName);
    item->setData(Qt::UserRole, op.m_uiId);
    item->setData(kCatalogueIndexRole, static_cast<int>(m_arrOperatorItems.size()));
    item->setBackground(OperatorColors()[op.m_eType]);
    return item;
}

void HDRPostProcessingDockWidget::addKnownEntries()
{
    const int first = static_cast<int>(m_catalogue.Entries().size());
    m_catalogue.AddKnownEntries();
    for (int i = first; i < m_catalogue.Entries().size(); ++i) {
        const COperatorCatalogue::SEntry& entry = m_catalogue.Entries()[i];
        m_arrOperatorItems.push_back(newCatalogueItem(entry.op));
        // The page waits for the first stack row of the operator (ensurePage); the textures of its sliders are
        // loaded with the others at start.
        m_pParameterStackedWidget->addWidget(new QWidget);
        m_arrParameterSets.push_back(SParameterSet{});
        m_vPageToBuild.push_back(i);
        for (const COperatorCatalogue::SControl& c : entry.controls)
            if (c.kind == eSLIDER && c.hasTexture)
                for (int slot = c.minimum; slot <= c.maximum; ++slot) CEngineState::SetTextureNeeded(slot);
    }
}

void HDRPostProcessingDockWidget::ensurePage(int index)
{
    const auto waiting = std::find(m_vPageToBuild.begin(), m_vPageToBuild.end(), index);
    if (waiting == m_vPageToBuild.end()) return;
    m_vPageToBuild.erase(waiting);
    m_catalogue.BuildEntry(index, *this);
}

void HDRPostProcessingDockWidget::BeginEntry(int index, const COperatorCatalogue::SEntry& entry)
{
    const SOperator& op = entry.op;
    if (index == m_arrOperatorItems.size()) m_arrOperatorItems.push_back(newCatalogueItem(op));

    m_pPage = new QGroupBox(op.m_sName);
    if (index < m_pParameterStackedWidget->count()) {
        // A page built when first needed takes the place its entry kept.
        QWidget* waiting = m_pParameterStackedWidget->widget(index);
        const bool current = m_pParameterStackedWidget->currentIndex() == index;
        m_pParameterStackedWidget->removeWidget(waiting);
        delete waiting;
        m_pParameterStackedWidget->insertWidget(index, m_pPage);
        if (current) m_pParameterStackedWidget->setCurrentIndex(index);
    } else {
        m_pParameterStackedWidget->addWidget(m_pPage);
    }
    m_pPageLayout = new QVBoxLayout(m_pPage);
    m_pPageLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pPageLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pPageLayout->setContentsMargins(9, 0, 10, 11);
    m_pPageLayout->addSpacing(5);
    m_pageSet = SParameterSet{};
}

// A control that is shown is left to show with its page: showing it here would style it at once, and a page is
// styled only when it is first shown (most pages never are).
void HDRPostProcessingDockWidget::AddControl(int, const COperatorCatalogue::SControl& c)
{
    QWidget* page = m_pPage;
    const QString tip = pageToolTip(c.tooltip);
    const auto button = [page](const char* icon, const char* tipKey, QSize size, bool shown) {
        auto* b = new QPushButton(QIcon::fromTheme(icon), QString(), page);
        b->setToolTip(dockToolTip(tipKey));
        b->setFixedSize(size);
        if (!shown) b->hide();
        return b;
    };
    switch (c.kind) {
    case eCOMBO: {
        auto* row = new QHBoxLayout;
        m_pPageLayout->addLayout(row);
        auto* combo = new GUI::CComboBox(page);
        FillLayerEffectComboBox(combo);
        combo->setToolTip(tip);
        combo->setMaxVisibleItems(combo->count());
        combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
        if (!c.shown) combo->hide();
        row->addWidget(combo);
        if (c.shown) {
            auto* label = new QLabel(tr("Deckkraft"), page);
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setStyleSheet("font: 9px;");
            row->addWidget(label);
        }
        auto* opacity = new GUI::CDoubleSpinBox(page);
        opacity->setContextMenuPolicy(Qt::NoContextMenu);
        opacity->setKeyboardTracking(false);
        opacity->setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
        opacity->setFocusPolicy(Qt::StrongFocus);
        opacity->setToolTip(dockToolTip("Tooltip LayerEffekt SpinBox"));
        opacity->setFixedSize(55, 22);
        opacity->setDecimals(0);
        opacity->setRange(0, 100);
        opacity->setSingleStep(10);
        opacity->setAccelerated(true);
        opacity->setValue(100);
        opacity->setSuffix("%");
        if (!c.shown) opacity->hide();
        row->addWidget(opacity);
        m_pageSet.comboBoxes.push_back(combo);
        m_pageSet.opacitySpinBoxes.push_back(opacity);
        break;
    }
    case eGEO: {
        auto* picker = new HDRPositionPicker(HDRPositionPicker::eGEOMETRY, c.name, page);
        picker->setFixedWidth(kPickerWidth);
        m_pPageLayout->addWidget(picker);
        picker->setToolTip(tip);
        picker->hide();
        picker->setEnabled(c.shown);
        for (unsigned i = 0; i < 128; ++i) picker->SetDefaultValue(0.0f, 0.0f, i);
        picker->ResetToDefaultValues(false);
        m_pageSet.geometryPickers.push_back(picker);
        auto* row = new QHBoxLayout;
        m_pPageLayout->addLayout(row);
        QPushButton* edit = button("GeometryEdit", "Tooltip GeometryButton Select", {52, 32}, c.shown);
        QPushButton* copy = button("GeometryCopy", "Tooltip GeometryButtonCopy Select", {32, 32}, c.shown);
        QPushButton* paste = button("GeometryPaste", "Tooltip GeometryButtonPaste Select", {32, 32}, c.shown);
        QPushButton* preset = button("GeometryPreset", "Tooltip GeometryButtonPreset Select", {32, 32}, c.shown);
        QPushButton* clear = button("GeometryDelete", "Tooltip GeometryButtonClear Select", {40, 32}, c.shown);
        paste->setEnabled(m_bGeometryCopied);
        row->addWidget(edit, 0, Qt::AlignLeft | Qt::AlignVCenter);
        row->addWidget(copy, 0, Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(paste, 0, Qt::AlignLeft | Qt::AlignVCenter);
        row->addWidget(preset, 0, Qt::AlignCenter);
        row->addWidget(clear, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pageSet.geometryEditButtons.push_back(edit);
        m_pageSet.geometryCopyButtons.push_back(copy);
        m_pageSet.geometryPasteButtons.push_back(paste);
        m_pageSet.geometryPresetButtons.push_back(preset);
        m_pageSet.geometryClearButtons.push_back(clear);
        break;
    }
    case eSLIDER: {
        auto* row = new QHBoxLayout;
        m_pPageLayout->addLayout(row);
        if (c.hasTexture) {
            for (int slot = c.minimum; slot <= c.maximum; ++slot) CEngineState::SetTextureNeeded(slot);
            auto* texture = new QPushButton(QIcon::fromTheme("TextureSelect"), QString(), page);
            texture->setToolTip(dockToolTip("Tooltip SliderButton Texture Select"));
            texture->setFixedHeight(51);
            if (!c.shown) texture->hide();
            row->addWidget(texture);
            m_pageSet.sliderButtons.push_back(texture);
            m_pageSet.textureButtons.push_back(texture);
            m_pPageLayout->addSpacerItem(new QSpacerItem(10, 16, QSizePolicy::Minimum, QSizePolicy::Minimum));
        }
        if (!c.hasTexture) {
            QPushButton* play = button("Play", "Tooltip SliderButton Realtime Preview", {14, 18}, c.shown);
            row->addWidget(play);
            m_pageSet.sliderButtons.push_back(play);
        }
        auto* slider = new HDRSlider(page, c.name, c.low, c.high, c.unit, c.minimum, c.maximum, 5,
                                     static_cast<unsigned>(c.grating), false, c.style, false);
        slider->setFixedWidth(kSliderWidth);
        slider->setToolTip(tip);
        if (!c.shown || c.hasTexture) slider->hide();
        slider->SetValueF(c.defaultValue);
        slider->SetCenterValueF(c.defaultValue);
        slider->m_bIsRadius = c.isRadius;
        row->addWidget(slider);
        m_pageSet.sliders.push_back(slider);
        break;
    }
    case eLINE:
    case ePOS:
    case eSPLINE:
    case eCOLOR: {
        const HDRPositionPicker::EMode mode = c.kind == eLINE     ? HDRPositionPicker::eLINE
                                              : c.kind == ePOS    ? HDRPositionPicker::ePOSITION
                                              : c.kind == eSPLINE ? HDRPositionPicker::eSPLINE
                                                                  : HDRPositionPicker::eCOLOR;
        const auto family = c.category == 1 ? HDRPositionPicker::eEFFECT : HDRPositionPicker::eGRADATION;
        auto* picker = new HDRPositionPicker(mode, c.name, page, family);
        picker->setFixedWidth(kPickerWidth);
        picker->SetSession(&m_session);
        m_pPageLayout->addWidget(picker);
        picker->setToolTip(tip);
        if (!c.shown) {
            picker->hide();
            picker->setEnabled(false);
        }
        if (c.kind == eLINE) {
            picker->SetDefaultValue(c.x1, c.y1, 0u);
            picker->SetDefaultValue(c.x2, c.y2, 1u);
            picker->ResetToDefaultValues(false);
            m_pageSet.linePickers.push_back(picker);
        } else if (c.kind == ePOS) {
            picker->SetPositionType(c.positionType);
            picker->SetDefaultValue(c.x1, c.y1, 0u);
            picker->ResetToDefaultValues(false);
            m_pageSet.positionPickers.push_back(picker);
        } else if (c.kind == eSPLINE) {
            picker->SetSplineMode(family, c.preset);
            picker->SetDisplayColorMode(c.colorMode);
            picker->SetCurveFiles(m_sUserFolder + CSplineCurve::kClipboardName, [this](bool save) {
                IPrompt::SFileQuestion q;
                q.mode = save ? IPrompt::EFileMode::eSaveFile : IPrompt::EFileMode::eOpenFile;
                q.title = save ? tr("Kurve speichern") : tr("Kurve laden");
                q.path = m_sUserFolder;
                q.filter = tr("Kurven (*.ini)");
                const QStringList files = m_prompt.AskFiles(q);
                return files.isEmpty() ? QString() : files.first();
            });
            m_pageSet.splinePickers.push_back(picker);
        } else {
            picker->SetDefaultValue(c.red, c.green, c.blue);
            picker->ResetToDefaultValues(false);
            m_pageSet.colorPickers.push_back(picker);
        }
        break;
    }
    }
}

void HDRPostProcessingDockWidget::EndEntry(int index, const COperatorCatalogue::SEntry& entry)
{
    if (index < m_arrParameterSets.size())
        m_arrParameterSets[index] = m_pageSet;
    else
        m_arrParameterSets.push_back(m_pageSet);
    connectPage(m_pageSet);
    if (entry.controls.isEmpty()) {
        auto* label = new QLabel(tr("keine Parameter verfügbar"), m_pPage);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet("font: italic");
        label->setFixedSize(233, 15);
        m_pPageLayout->addWidget(label);
    }
    m_pPageLayout->addSpacing(15);
}

void HDRPostProcessingDockWidget::ShowParameterPage(int index)
{
    if (index < 0 || index >= m_pParameterStackedWidget->count()) return;
    ensurePage(index);
    m_pParameterStackedWidget->setCurrentIndex(index);
    Resize();
}

// ----- Dock-wide operations ---------------------------------------------------------------------------------

void HDRPostProcessingDockWidget::UpdatePostProcessing(bool recalculate, bool panelChange)
{
    CPostProcessing* preset = m_stack.Preset();
    if (!preset) return;
    if (recalculate) preset->m_bRecalcRequested = true;
    // A panel's setting belongs to the document, not to the preset (panel flag); any other change that
    // asks for a recalculation edited the stack or an operator's parameters (changed flag).
    if (panelChange) preset->m_bDisplayUpdatePending = true;
    if (panelChange || preset->m_bRecalcRequested) preset->m_bParametersChanged = true;
    emit postProcessingRequested();
}

void HDRPostProcessingDockWidget::Resize() { Content()->adjustSize(); }

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    CEngineState::SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked());
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    CEngineState::SetPanoramaMode(m_pPanoramaCheckBox->isChecked());
    // The mode is the engine's, not recorded in the series' state: the merge runs again on every change of it.
    if (m_session.Series()) m_session.Remerge(false);
    UpdatePostProcessing(true, true);
}
