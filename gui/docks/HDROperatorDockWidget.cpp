// HDROperatorDockWidget: construction, the operator list with its pages of sliders, the presets, the
// smoothing combo and the dynamics panel. De-ghosting, fusion, profiles, projects and the export area
// are in HDROperatorDockWidgetSettings.cpp.
#include "HDROperatorDockWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <cstdio>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CExposureSeries.h"
#include "CExportToHostPanel.h"
#include "CMergeDynamics.h"
#include "CMergePresets.h"
#include "COptionsStore.h"
#include "CStyleSheetCodes.h"
#include "HDRSlider.h"
#include "IOperatorDockHost.h"
#include "IPrompt.h"
#include "_QListWidgetWithContextMenu.h"

namespace {

// Operator names, slider texts and operator tool tips are looked up under this context, so the
// tr() of the class would not find them.
constexpr const char* kOperatorContext = "HDROperators.xml";
constexpr int kCurveWidth = 255, kCurveHeight = 150;

// Qt returns the key itself when there is no translation, so an unknown operator still shows its
// name.
QString operatorText(const QString& key) { return QCoreApplication::translate(kOperatorContext, key.toUtf8()); }

QString tipOf(const QString& text) { return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"); }

QVBoxLayout* groupLayout(QGroupBox* box, Qt::Alignment alignment)
{
    auto* layout = new QVBoxLayout(box);
    layout->setAlignment(alignment);
    return layout;
}

}  // namespace

HDROperatorDockWidget::HDROperatorDockWidget(CDocumentSession& session, IPrompt& prompt, QWidget* parent,
                                             std::vector<SMergeOperator> operators)
    : HDRDockWidget(QCoreApplication::translate("HDRMainWindow", "HDR Algorithmen"), parent),
      m_session(session),
      m_prompt(prompt),
      m_vOperators(std::move(operators))
{
    // The content keeps the dock's fixed width; its height follows the panels.
    QVBoxLayout* content = ContentLayout();
    content->setSizeConstraint(QLayout::SetMinAndMaxSize);
    content->setSpacing(14);
    content->setContentsMargins(4, 11, 4, 11);
    // The build order is both the order on screen and a dependency order. The preset group needs
    // the finished operator list for its row count, the parameter pages need the slider table that
    // buildOperatorList sizes, and the final reset needs the sliders and combos to exist.
    InitializeExportArea();
    content->addSpacing(12);
    buildProfileGroup();
    content->addSpacing(12);
    buildFusionGroup();
    buildOperatorList();
    buildPresetGroup();
    content->addSpacing(-5);
    content->addSpacing(10);
    buildSmoothingGroup();
    content->addSpacing(7);
    buildParameterPages();
    content->addSpacing(7);
    buildBWGroup();
    buildDeGhostGroup();
    buildDepthmapGroup();
    content->addSpacing(7);
    buildDynamicsGroup();
    // Hidden from the user, but its combo still holds the current preset, which IsChangedToPreset
    // and ResetPreset work with.
    m_pPresetsGroupBox->hide();
    {
        // Blocks what the dock itself emits, not what its children emit. The row change inside
        // ResetAllValues still reaches operatorSelected, so titles and combos are brought up to
        // date, while operatorUpdated stays inside.
        const QSignalBlocker block(this);
        ResetAllValues();
    }
    Content()->adjustSize();
    // A new document takes the options' automatic reset of the merge operator, as the box reads then
    // (an edited box counts without an apply).
    connect(&m_session, &CDocumentSession::documentClosing, this, [this] {
        // The option is read at each closing, so changing it takes effect without building the
        // dock again.
        if (!m_session.Options().m_bResetHDRAlgorithm) return;
        ResetHDRWeighedBW();
        FusionProfileComboBoxSetToIndexZero();
    });
    // Once the start page shows, the same reset brings back every operator value and then the default preset.
    connect(&m_session, &CDocumentSession::startPageShown, this, [this] {
        if (!m_session.Options().m_bResetHDRAlgorithm) return;
        {
            // Mutes the many small changes of the reset. The block ends before ResetPreset, so a
            // change of the preset is still announced.
            const QSignalBlocker quiet(this);
            ResetAllValues();
        }
        // ResetAllValues may have moved the combo off the default preset. If the entry changes
        // here, comboBoxIndexChanged applies the preset's values and emits operatorUpdated; if it
        // is already the default entry, nothing fires.
        ResetPreset();
    });
}

HDROperatorDockWidget::~HDROperatorDockWidget() = default;

QString HDROperatorDockWidget::tip(const char* key) const { return tipOf(tr(key)); }

void HDROperatorDockWidget::SetHost(IOperatorDockHost* host)
{
    // The host may be null. The methods that use it check for that first, and without one the
    // buttons that depend on it skip their host calls.
    m_pHost = host;
    m_pExportPanel->SetHost(host);
}

void HDROperatorDockWidget::SetButtonStyler(ButtonStyler styler)
{
    m_buttonStyler = std::move(styler);
    // Applied at once, because the buttons already exist when the styler arrives.
    SetDynamicStylesheets();
}

// ----- Construction -------------------------------------------------------------------------------

void HDROperatorDockWidget::buildOperatorList()
{
    m_pOperatorList = new _QListWidgetWithContextMenu(this);
    m_pOperatorList->setObjectName(QStringLiteral("operatorList"));
    for (const SMergeOperator& op : m_vOperators) {
        auto* item = new QListWidgetItem(operatorText(op.name), m_pOperatorList);
        // The kernel name is stored next to the translated text, so GetKernelName does not depend
        // on the language.
        item->setData(Qt::UserRole, op.kernel);
        // The first operator becomes current right away, so currentRow() is valid before any
        // signal is connected.
        if (m_pOperatorList->count() == 1) m_pOperatorList->setCurrentItem(item);
    }
    // An empty list gives no row height, hence the fallback of 8. The list is made one row taller
    // than its content: 12 rows of 17 pixels give 17 * 13 = 221 pixels.
    const int rowHeight = m_pOperatorList->count() > 0 ? std::max(8, m_pOperatorList->sizeHintForRow(0)) : 8;
    m_pOperatorList->setFixedHeight(rowHeight * (m_pOperatorList->count() + 1));
    m_pOperatorList->setFixedWidth(kContentWidth - 20);
    // One entry per operator, with empty slots for now. buildParameterPages fills the slots an
    // operator uses; the others stay null, which is why users of the table test the pointer.
    m_vSliders.assign(m_vOperators.size(), {});
}

void HDROperatorDockWidget::buildPresetGroup()
{
    m_pPresetsGroupBox = new QGroupBox(tr("HDR Presets"), this);
    ContentLayout()->addWidget(m_pPresetsGroupBox);
    // The list was made earlier but joins the layout here, so the presets come above it.
    ContentLayout()->addWidget(m_pOperatorList);
    m_pPresetsGroupBox->setFixedHeight(50);
    m_pPresetsGroupBox->setToolTip(tip("tooltip HDRPreset Groupbox"));
    auto* layout = new QVBoxLayout(m_pPresetsGroupBox);
    layout->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(m_pPresetsGroupBox);
    m_pPresetComboBox->setObjectName(QStringLiteral("presetCombo"));
    m_pPresetComboBox->setFixedWidth(kContentWidth - 20);
    // Entries whose operator row is missing are left out: each entry keeps its table row.
    for (int k : CMergePresets::OfferedRows(m_pOperatorList->count()))
        m_pPresetComboBox->addItem(tr(CMergePresets::Table()[k].label), k);
    m_pPresetComboBox->setMaxVisibleItems(41);
    layout->addWidget(m_pPresetComboBox);
    // Called before the signal is connected, so choosing the default entry does not apply the
    // preset while the sliders are still missing.
    ResetPreset();
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::comboBoxIndexChanged);
}

void HDROperatorDockWidget::buildSmoothingGroup()
{
    m_pSmoothingGroupBox = new QGroupBox(QString(), this);
    m_pSmoothingGroupBox->setFixedHeight(50);
    m_pSmoothingGroupBox->setToolTip(tip("tooltip HDRSmoothing Groupbox"));
    auto* layout = new QVBoxLayout(m_pSmoothingGroupBox);
    layout->setContentsMargins(4, 1, 4, 5);
    m_pSmoothingComboBox = new GUI::CComboBox(m_pSmoothingGroupBox);
    m_pSmoothingComboBox->setObjectName(QStringLiteral("smoothingCombo"));
    layout->addWidget(m_pSmoothingComboBox);
    ContentLayout()->addWidget(m_pSmoothingGroupBox);
    // Fires for program changes as well as for the user's choice, so updateSmoothingComboBox
    // blocks the combo while it refills it.
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::smoothingSelected);
}

void HDROperatorDockWidget::buildParameterPages()
{
    m_pParameterGroupBox = new QGroupBox(this);
    auto* layout = new QVBoxLayout(m_pParameterGroupBox);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pParameterPages = new QStackedWidget(m_pParameterGroupBox);
    // Styled before its pages are made: set afterwards, the sheet restyles every slider of every page again.
    SetOperatorStackedWidgetStylesheet();
    layout->addWidget(m_pParameterPages);
    ContentLayout()->addWidget(m_pParameterGroupBox);
    // Connected before operatorSelected. Qt calls the slots in the order of connection, so the
    // page has already changed when operatorUpdated goes out.
    connect(m_pOperatorList, &QListWidget::currentRowChanged, m_pParameterPages, &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorList, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    connect(m_pOperatorList, &QListWidget::itemDoubleClicked, this, &HDROperatorDockWidget::itemDoubleClicked);
    // The context menu's reset and a double click do the same, so they share one slot.
    connect(m_pOperatorList, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    // Without mouse tracking itemEntered comes only while a mouse button is pressed, and the tool
    // tip would not follow the pointer.
    m_pOperatorList->setMouseTracking(true);
    connect(m_pOperatorList, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);

    // Pages are added in operator order, so page index, list row and the first index of m_vSliders
    // are the same number.
    for (std::size_t row = 0; row < m_vOperators.size(); ++row) {
        const SMergeOperator& op = m_vOperators[row];
        auto* page = new QWidget(m_pParameterPages);
        m_pParameterPages->addWidget(page);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        // pageOrder decides where a slider appears, slot which parameter it is. With the order 2,
        // 0 the slider of slot 2 is on top, yet it is still stored and handed to the merge as slot
        // 2.
        for (int slot : op.pageOrder) {
            const SMergeSlider& p = op.sliders[slot];
            // The grating is raised to at least 1 before the cast, because a negative number
            // turned into unsigned would become huge.
            auto* s =
                new HDRSlider(page, operatorText(p.name), operatorText(p.low), operatorText(p.high), p.unit, p.minimum,
                              p.maximum, 5, unsigned(std::max(1, p.grating)), false, operatorText(p.style), false);
            s->setObjectName(QStringLiteral("slider%1_%2").arg(row).arg(slot));
            m_vSliders[row][slot] = s;
            pageLayout->addWidget(s);
            s->setToolTip(tipOf(operatorText(p.tooltip)));
            s->SetValueF(p.defaultValue);
            // The centre is the default value, and ResetValues relies on it: it only moves the
            // sliders back to their centre.
            s->SetCenterValueF(p.defaultValue);
            connect(s, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::parameterSliderValueChanged);
        }
    }
}

void HDROperatorDockWidget::buildBWGroup()
{
    m_pBWGroupBox = new QGroupBox(tr("Schwarz-Weißpunkt Methode"), this);
    m_pBWGroupBox->setToolTip(tip("Tooltip HDR BW Groupbox"));
    QVBoxLayout* layout = groupLayout(m_pBWGroupBox, Qt::AlignLeft | Qt::AlignVCenter);
    m_pBWCheckBox = new QCheckBox(tr("gewogener Schwarz-Weißpunkt"), m_pBWGroupBox);
    m_pBWCheckBox->setObjectName(QStringLiteral("bwCheckBox"));
    m_pBWCheckBox->setToolTip(tip("Tooltip HDR BW Checkbox"));
    m_pBWCheckBox->setChecked(true);
    layout->addWidget(m_pBWCheckBox);
    ContentLayout()->addWidget(m_pBWGroupBox);
    // Connected to clicked, not toggled, so a setChecked from the program does not emit
    // operatorUpdatedForced.
    connect(m_pBWCheckBox, &QCheckBox::clicked, this, &HDROperatorDockWidget::bwCheckBoxChanged);
}

void HDROperatorDockWidget::buildDepthmapGroup()
{
    m_pDepthmapGroupBox = new QGroupBox(tr("Tiefenkarte"), this);
    QVBoxLayout* layout = groupLayout(m_pDepthmapGroupBox, Qt::AlignLeft | Qt::AlignVCenter);
    m_pDepthmapInvertButton = new QPushButton(tr("Tiefenkarte invertieren"), m_pDepthmapGroupBox);
    m_pDepthmapInvertButton->setToolTip(tip("tooltip Tiefenkarte invertieren checkbox"));
    m_pDepthmapInvertButton->setFixedHeight(24);
    m_pDepthmapInvertButton->setCheckable(true);
    m_pDepthmapSmoothSlider =
        new HDRSlider(m_pDepthmapGroupBox, tr("Depthmap Glättung"), QStringLiteral("-"), QStringLiteral("+"),
                      QStringLiteral("%"), 0, 100, 10, 1, false, QStringLiteral(" "), false);
    m_pDepthmapSmoothSlider->setToolTip(tip("Tooltip Depthmap Smooth Slider"));
    m_pDepthmapSmoothSlider->SetValueF(0.5f);
    m_pDepthmapSmoothSlider->SetCenterValueF(0.5f);
    m_pDepthmapSaveButton = new QPushButton(QIcon::fromTheme(QStringLiteral("TiefenkarteSpeichern")),
                                            tr("Tiefenkarte speichern"), m_pDepthmapGroupBox);
    m_pDepthmapSaveButton->setToolTip(tip("tooltip Tiefenkarte speichern button"));
    m_pDepthmapSaveButton->setFixedHeight(30);
    layout->addWidget(m_pDepthmapInvertButton);
    layout->addWidget(m_pDepthmapSmoothSlider);
    layout->addWidget(m_pDepthmapSaveButton);
    ContentLayout()->addWidget(m_pDepthmapGroupBox);
    // The group starts hidden, but MergeState still reads the invert button in it.
    m_pDepthmapGroupBox->hide();
    connect(m_pDepthmapInvertButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapInvertButtonClicked);
    connect(m_pDepthmapSmoothSlider, &HDRSlider::valueUpdated, this,
            &HDROperatorDockWidget::depthmapSmoothSliderValueChanged);
    connect(m_pDepthmapSaveButton, &QPushButton::clicked, this, &HDROperatorDockWidget::depthmapSaveButtonClicked);
}

void HDROperatorDockWidget::buildDynamicsGroup()
{
    m_pDynamicGroupBox = new QGroupBox(tr("HDR-Dynamik"), this);
    QVBoxLayout* layout = groupLayout(m_pDynamicGroupBox, Qt::AlignLeft | Qt::AlignVCenter);
    layout->setContentsMargins(0, 9, 0, 9);  // the curve picture is 255 pixels wide
    m_pSigmoidSlider = new HDRSlider(m_pDynamicGroupBox, tr("Kompression"), QStringLiteral("-"), QStringLiteral("+"),
                                     QStringLiteral("%"), -100, 100, 10, 1, false, QStringLiteral(" "), false);
    m_pSigmoidSlider->setObjectName(QStringLiteral("sigmoidSlider"));
    m_pSigmoidSlider->setToolTip(tip("HDR Dynamik Slider Tooltip"));
    m_pSigmoidSlider->SetValueF(0.5f);
    // ResetAllValues returns the slider to this centre, which is also where it starts.
    m_pSigmoidSlider->SetCenterValueF(0.5f);
    layout->addWidget(m_pSigmoidSlider);

    auto* row = new QHBoxLayout;
    // The three buttons share the row, each at least as wide as its text in the language needs.
    const auto button = [this](const char* text, const char* key, const char* name) {
        auto* b = new QPushButton(tr(text), m_pDynamicGroupBox);
        b->setObjectName(QLatin1String(name));
        b->setFixedHeight(20);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setToolTip(tip(key));
        return b;
    };
    m_pSigmoidDarkButton = button("Hochkontrast", "Tooltip Sigmoid Hochkontrast Button", "sigmoidDark");
    m_pSigmoidOptimalButton = button("Optimal", "Tooltip Sigmoid Optimal Button", "sigmoidOptimal");
    m_pSigmoidBrightButton = button("Komprimiert", "Tooltip Sigmoid Komprimiert Button", "sigmoidBright");
    row->addWidget(m_pSigmoidDarkButton);
    row->addWidget(m_pSigmoidOptimalButton);
    row->addWidget(m_pSigmoidBrightButton);
    layout->addLayout(row);

    m_pSigmoidLabel = new QLabel(m_pDynamicGroupBox);
    m_pSigmoidLabel->setObjectName(QStringLiteral("sigmoidCurve"));
    m_pSigmoidLabel->setFixedSize(kCurveWidth, kCurveHeight);
    m_pSigmoidLabel->setToolTip(tip("tooltip HDR Dynamik Label Tooltip"));
    layout->addWidget(m_pSigmoidLabel);
    m_pDynamicLabel = new QLabel(m_pDynamicGroupBox);
    m_pDynamicLabel->setObjectName(QStringLiteral("dynamicLabel"));
    m_pDynamicLabel->setFixedSize(255, 20);
    m_pDynamicLabel->setToolTip(tip("tooltip HDR Dynamik anzeige"));
    layout->addWidget(m_pDynamicLabel);
    ContentLayout()->addWidget(m_pDynamicGroupBox);

    connect(m_pSigmoidSlider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::sigmoidSliderValueChanged);
    connect(m_pSigmoidDarkButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidDarkButtonClicked);
    connect(m_pSigmoidOptimalButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidOptimalButtonClicked);
    connect(m_pSigmoidBrightButton, &QPushButton::clicked, this, &HDROperatorDockWidget::sigmoidBrightButtonClicked);
    // Draws the first curve, since the label would otherwise stay empty until the slider moves.
    UpdateHDRSigmoidLabel();
    m_pDynamicLabel->hide();
}

// ----- What the merge and other windows read --------------------------------------------------------

HDRSlider* HDROperatorDockWidget::slider(int row, int slot) const
{
    // Callers pass currentRow() unchecked, which is -1 without a selection. That and a bad slot
    // give null, the same answer as for a slot the operator does not use, so one null test covers
    // the three cases.
    if (row < 0 || row >= int(m_vSliders.size()) || slot < 0 || slot >= CMergeOperatorFile::kSlots) return nullptr;
    return m_vSliders[row][slot];
}

QString HDROperatorDockWidget::GetKernelName() const
{
    const QListWidgetItem* item = m_pOperatorList->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void HDROperatorDockWidget::GetParameterValues(float* block) const
{
    // The block must have room for kBlockFloats floats. It is cleared first, so slots without a
    // slider read as 0.
    std::fill(block, block + kBlockFloats, 0.0f);
    const int row = m_pOperatorList->currentRow();
    // Each slot starts a stretch of 256 floats and uses its first one: slot 0 is block[0], slot 2
    // is block[512].
    for (int i = 0; i < CMergeOperatorFile::kSlots; ++i)
        if (const HDRSlider* s = slider(row, i)) block[i * 256] = s->GetValueF();
}

// Gives the translated text of the row, or an empty string when the row does not exist.
QString HDROperatorDockWidget::GetOperatorName(int row) const
{
    const QListWidgetItem* item = m_pOperatorList->item(row);
    return item ? item->text() : QString();
}

QString HDROperatorDockWidget::GetHDRAlgorithmText(int row) const { return GetOperatorName(row); }

// Turns "no selection" (-1) into 0, so the result alone does not prove that there is an operator;
// GetHDRAlgorithmAmount tells that.
int HDROperatorDockWidget::GetCurrentHDRAlgorithmIndex() const { return std::max(0, m_pOperatorList->currentRow()); }

int HDROperatorDockWidget::GetHDRAlgorithmAmount() const { return m_pOperatorList->count(); }

bool HDROperatorDockWidget::CopyToSession() const
{
    // Without operators the session stays untouched and the caller learns it from the result.
    if (GetHDRAlgorithmAmount() == 0) return false;
    std::vector<float> block(kBlockFloats);
    GetParameterValues(block.data());
    m_session.SetMergeOperator(GetKernelName(), block.data());
    // Comes after SetMergeOperator, because TakeMergeOperator is given just the series and the
    // operator has to be in the session by then. Without a series the session alone is updated.
    if (CExposureSeries* series = m_session.Series()) m_session.TakeMergeOperator(*series);
    return true;
}

// Reads the settings that are not part of the operator's parameter block. They are taken from the
// controls at each call, so nothing has to be kept in step.
SMergeDockState HDROperatorDockWidget::MergeState() const
{
    SMergeDockState s;
    s.exists = true;
    s.fusionIndex = m_pFusionComboBox->currentIndex();
    s.metricIndex = m_pMetricComboBox->currentIndex();
    s.sigmoid = m_pSigmoidSlider->GetValueF();
    s.weighedBW = m_pBWCheckBox->isChecked();
    s.depthInverted = m_pDepthmapInvertButton->isChecked();
    return s;
}

// ----- Operators and presets ----------------------------------------------------------------------------

void HDROperatorDockWidget::SetOperatorByIndex(int row)
{
    if (row < 0 || row >= m_pOperatorList->count()) return;
    {
        // With the list muted neither of its row connections runs, so page, smoothing combo and
        // title are set by hand below. The preset combo is not compared and operatorUpdated is not
        // emitted; a caller that needs a new merge has to ask for it.
        const QSignalBlocker block(m_pOperatorList);
        m_pOperatorList->setCurrentRow(row);
    }
    m_pParameterPages->setCurrentIndex(row);
    updateSmoothingComboBox();
    m_pParameterGroupBox->setTitle(GetOperatorName(row));
}

void HDROperatorDockWidget::ResetValues(unsigned int row)
{
    // The row is unsigned, so a -1 cast by the caller becomes a huge number and is turned away
    // here.
    if (row >= m_vSliders.size()) return;
    for (HDRSlider* s : m_vSliders[row]) {
        if (!s) continue;
        // Each slider is muted while it moves, so resetting five sliders does not start five
        // updates. The caller refreshes the combos and emits once afterwards, as itemDoubleClicked
        // does.
        const QSignalBlocker block(s);
        s->SetToCenterValue();
    }
}

void HDROperatorDockWidget::ResetAllValues()
{
    for (unsigned int row = 0; row < m_vSliders.size(); ++row) ResetValues(row);
    // Prefers the second operator and takes the first when there is just one. A real change of row
    // runs operatorSelected, which emits operatorUpdated; the callers in this file therefore mute
    // the dock around this method.
    m_pOperatorList->setCurrentRow(m_pOperatorList->count() >= 2 ? 1 : 0);
    m_pSigmoidSlider->SetToCenterValue();
    // Redraws explicitly, so the curve matches the slider whether or not the slider reported its
    // move.
    UpdateHDRSigmoidLabel();
}

// The entry's data is the table row. An empty combo has no data, which reads as 0.
int HDROperatorDockWidget::presetTableRow() const { return m_pPresetComboBox->currentData().toInt(); }

// Entry and table row differ once rows are left out: with rows 0, 1 and 3 offered, row 3 is entry
// 2 and asking for row 2 gives -1.
int HDROperatorDockWidget::presetEntryOf(int tableRow) const { return m_pPresetComboBox->findData(tableRow); }

bool HDROperatorDockWidget::IsChangedToPreset() const
{
    const int k = presetTableRow();
    // A row outside the table cannot match any state, so it counts as changed.
    if (k < 0 || k >= CMergePresets::kCount) return true;
    const int r = CMergePresets::Table()[k].row;
    std::array<float, 5> values{};
    std::array<bool, 5> has{};
    // Reads the sliders of the preset's own operator, not of the selected one; the selected row
    // goes separately into the comparison. has marks the sliders that exist, so a missing one is
    // not mistaken for a value of 0.
    for (int i = 0; i < 5; ++i)
        if (const HDRSlider* s = slider(r, i)) {
            values[i] = s->GetValueF();
            has[i] = true;
        }
    return CMergePresets::IsChanged(k, m_pOperatorList->currentRow(), values, has);
}

void HDROperatorDockWidget::presetFollowsSliders()
{
    // Goes one way only: entry 0 is chosen when the state no longer fits, but moving the sliders
    // back onto a preset does not select that preset again.
    if (IsChangedToPreset()) m_pPresetComboBox->setCurrentIndex(0);
}

void HDROperatorDockWidget::ResetPreset()
{
    std::printf(
        "------------------------------------\nHDROperatorDockWidget::ResetPreset()\n"
        "------------------------------------\n");
    std::fflush(stdout);
    const int entry = presetEntryOf(CMergePresets::kDefault);
    // When the default preset was not offered because its operator is missing, the combo keeps its
    // entry.
    if (entry >= 0) m_pPresetComboBox->setCurrentIndex(entry);
}

void HDROperatorDockWidget::comboBoxIndexChanged(int entry)
{
    const int k = m_pPresetComboBox->itemData(entry).toInt();
    // Table row 0 carries no values to apply, so choosing it leaves operator and sliders alone.
    // This also ends the call that presetFollowsSliders causes when it selects such an entry.
    if (entry < 0 || k <= 0 || k >= CMergePresets::kCount) return;
    const SMergePreset& p = CMergePresets::Table()[k];
    // Checked before any slider is touched, so a preset whose operator is missing changes nothing.
    if (p.row < 0 || p.row >= m_pOperatorList->count()) return;
    // The values have to be in place before the row changes. The row change runs operatorSelected,
    // which compares the sliders with the preset; with the old values still there it would find a
    // difference and put the combo back to entry 0.
    for (int i = 0; i < 5; ++i)
        if (HDRSlider* s = slider(p.row, i)) s->SetValueF(p.values[i]);
    m_pOperatorList->setCurrentRow(p.row);
    // Needed when the preset belongs to the operator already selected: the row does not change
    // then, operatorSelected does not run, and combo and listeners would miss the new values.
    updateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::operatorSelected(int row)
{
    // Each preset belongs to one operator, so picking another operator by hand can end the current
    // preset.
    presetFollowsSliders();
    updateSmoothingComboBox();
    m_pParameterGroupBox->setTitle(GetOperatorName(row));
    emit operatorUpdated();
}

void HDROperatorDockWidget::parameterSliderValueChanged()
{
    presetFollowsSliders();
    // The moved slider may be the smoothing one, and then the combo has to show the matching
    // strength or "individuell".
    updateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem* item)
{
    if (!item) return;
    // Resets the operator of the given item, while the two refreshes below look at the selected
    // row; with the context menu these need not be the same.
    ResetValues(unsigned(m_pOperatorList->row(item)));
    presetFollowsSliders();
    updateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem* item)
{
    if (!item) return;
    // The tool tip belongs to the whole list and is replaced as the pointer enters another row.
    // Its key is "tooltip " followed by the kernel name, so it does not change with the translated
    // operator name.
    m_pOperatorList->setToolTip(tipOf(operatorText(QStringLiteral("tooltip ") + item->data(Qt::UserRole).toString())));
}

// The box is no operator slider: its state travels in MergeState, not in the parameter block, and
// its change goes out through the forced signal.
void HDROperatorDockWidget::bwCheckBoxChanged() { emit operatorUpdatedForced(); }

void HDROperatorDockWidget::depthmapInvertButtonClicked() { emit operatorUpdatedForced(); }

void HDROperatorDockWidget::depthmapSmoothSliderValueChanged() { emit operatorUpdatedForced(); }

void HDROperatorDockWidget::depthmapSaveButtonClicked()
{
    if (m_pHost) m_pHost->SaveDepthMap();
}

void HDROperatorDockWidget::FusionProfileComboBoxSetToIndexZero() { m_pFusionProfileComboBox->setCurrentIndex(0); }

void HDROperatorDockWidget::SetDynamicStylesheets()
{
    // The dock can exist without a styler; SetButtonStyler calls this again once there is one.
    if (!m_buttonStyler) return;
    m_buttonStyler(m_pDeghostOptimizeButton, true);
    m_pExportPanel->SetButtonStyler(m_buttonStyler);
}

void HDROperatorDockWidget::SetOperatorStackedWidgetStylesheet()
{
    // Allows a call before the pages are built.
    if (!m_pParameterPages) return;
    // The first rule makes the pages see-through and would also reach the tool tips of the widgets
    // on them, so the second rule gives tool tips their own background, text colour and border.
    m_pParameterPages->setStyleSheet(GUI::CStyleSheetCodes::Replace(QStringLiteral(
        "QWidget { background-color: transparent; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
        "1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); color: #STYLE_TEXTCOLOR+1; font: 11px; "
        "font-family: \"Arial\"; border-style: outset; border: 1px solid; border-color: #STYLE_MAINCOLOR+1; "
        "border-radius: STYLE_BORDERRADIUS; }")));
}

void HDROperatorDockWidget::SetDepthmapGroupboxVisible(bool) {}

void HDROperatorDockWidget::GetInfoText(QString& text) { text = tr("HDROperatorDockWidget"); }

// ----- Smoothing and dynamics -----------------------------------------------------------------------------

void HDROperatorDockWidget::updateSmoothingComboBox()
{
    // Rebuilds the combo for the selected operator; it has to run whenever the row or the
    // smoothing slider may have changed.
    const int row = m_pOperatorList->currentRow();
    m_pSmoothingGroupBox->setTitle(GetOperatorName(row) + QLatin1Char(' ') + tr("Glättung"));
    // Filling the combo changes its index. Unblocked, choosing the matching entry would run
    // smoothingSelected, which writes the slider, drops the preset and emits operatorUpdated,
    // although the user chose nothing.
    const QSignalBlocker block(m_pSmoothingComboBox);
    m_pSmoothingComboBox->clear();
    // Entry 0 stands for a slider value outside the four strengths and is the one entry left when
    // the operator offers no smoothing.
    m_pSmoothingComboBox->addItem(tr("individuell"), -1.0f);
    const HDRSlider* smoothing = slider(row, 4);
    if (!CMergeDynamics::SmoothingOffered(row) || row < 0) {
        m_pSmoothingComboBox->setEnabled(false);
        return;
    }
    m_pSmoothingComboBox->setEnabled(true);
    const std::array<float, 4> s = CMergeDynamics::SmoothingStrengths(row);
    const char* names[4] = {QT_TR_NOOP("scharf"), QT_TR_NOOP("normal"), QT_TR_NOOP("weich"), QT_TR_NOOP("sehr weich")};
    // Strength k becomes entry k + 1, because "individuell" takes entry 0: "weich" has k = 2 and
    // is entry 3. SmoothingEntry has to count the same way, as its result is used directly as the
    // index.
    for (int k = 0; k < 4; ++k) m_pSmoothingComboBox->addItem(tr(names[k]), s[k]);
    if (smoothing) m_pSmoothingComboBox->setCurrentIndex(CMergeDynamics::SmoothingEntry(row, smoothing->GetValueF()));
}

void HDROperatorDockWidget::smoothingSelected(int index)
{
    // "individuell" has no strength of its own, so choosing it leaves the slider where it is.
    if (index <= 0) return;
    // Slot 4 is the smoothing parameter, the same slot updateSmoothingComboBox compares with.
    HDRSlider* smoothing = slider(m_pOperatorList->currentRow(), 4);
    if (!smoothing) return;
    smoothing->SetValueF(m_pSmoothingComboBox->itemData(index).toFloat());
    {
        // Leaves the preset without running comboBoxIndexChanged. Unlike presetFollowsSliders this
        // does not compare first: choosing a strength by hand ends the preset even if the value
        // happens to fit it.
        const QSignalBlocker block(m_pPresetComboBox);
        m_pPresetComboBox->setCurrentIndex(0);
    }
    emit operatorUpdated();
}

void HDROperatorDockWidget::UpdateHDRSigmoidLabel()
{
    std::vector<std::uint32_t> pixels;
    // Any result other than 0 means there is no curve, and the label is emptied instead of showing
    // an outdated one.
    if (CMergeDynamics::SigmoidCurve(m_pSigmoidSlider->GetValueF(), kCurveWidth, kCurveHeight, pixels) != 0) {
        m_pSigmoidLabel->clear();
        return;
    }
    // The image uses the memory of pixels without copying it, with 255 * 4 = 1020 bytes per row.
    // It must not outlive the vector; fromImage makes the pixmap while both still exist.
    const QImage image(reinterpret_cast<const uchar*>(pixels.data()), kCurveWidth, kCurveHeight, kCurveWidth * 4,
                       QImage::Format_ARGB32);
    m_pSigmoidLabel->setPixmap(QPixmap::fromImage(image));
}

void HDROperatorDockWidget::UpdateHDRContrastLabel()
{
    float ratio = 0.0f;
    // Without a host or a known range the label keeps its old text.
    if (!m_pHost || !m_pHost->DynamicRange(&ratio)) return;
    // In preview mode the label says that the range is shown in full view only, provided the
    // preview button is visible; otherwise the ratio is shown.
    if (m_pHost->PreviewMode() && m_pHost->PreviewButtonVisible())
        m_pDynamicLabel->setText(tr("Dynamik: nur im Vollbild-Modus"));
    else
        m_pDynamicLabel->setText(CMergeDynamics::ContrastText(ratio));
}

// setChecked does not emit clicked, so the reset causes no operatorUpdatedForced.
void HDROperatorDockWidget::ResetHDRWeighedBW() { m_pBWCheckBox->setChecked(true); }

void HDROperatorDockWidget::sigmoidSliderValueChanged()
{
    // Also called from the fit in optimizeSigmoidByValue, so the curve follows each value tried
    // there.
    UpdateHDRSigmoidLabel();
    emit operatorUpdatedForced();
}

void HDROperatorDockWidget::sigmoidDarkButtonClicked()
{
    if (m_pHost) m_pHost->CountUsage(QStringLiteral("m_iHDRDynamicHighUsed"));
    // The three dynamics buttons differ in their usage counter and in the exponent they pass on;
    // the fit itself is shared.
    optimizeSigmoidByValue(CMergeDynamics::kHighContrast);
}

void HDROperatorDockWidget::sigmoidOptimalButtonClicked()
{
    if (m_pHost) m_pHost->CountUsage(QStringLiteral("m_iHDRDynamicOptimalUsed"));
    optimizeSigmoidByValue(CMergeDynamics::kOptimal);
}

void HDROperatorDockWidget::sigmoidBrightButtonClicked()
{
    if (m_pHost) m_pHost->CountUsage(QStringLiteral("m_iHDRDynamicCompressedUsed"));
    optimizeSigmoidByValue(CMergeDynamics::kCompressed);
}

void HDROperatorDockWidget::optimizeSigmoidByValue(float exponent)
{
    // Remembers whether this call turned the preview on, so that a preview the user had already
    // chosen stays on at the end.
    const bool switched = offerPreviewMode(
        QT_TR_NOOP("HDR-Dynamik Optimierung"),
        QT_TR_NOOP("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll dieser "
                   "zwischenzeitlich aktiviert werden?"));
    // The fit works through two callbacks: one reads the luminance of the merged picture, the
    // other writes a value to the slider, redraws the curve and emits operatorUpdatedForced.
    // Without a host the luminance reads as 0.
    CMergeDynamics::FitSigmoid(
        exponent, [this] { return m_pHost ? m_pHost->MergedLuminance() : 0.0f; },
        [this](float f) {
            m_pSigmoidSlider->SetValueF(f);
            sigmoidSliderValueChanged();
        });
    // switched is true only if offerPreviewMode found a host, so the pointer needs no further
    // test.
    if (switched) m_pHost->TogglePreviewMode();
}

bool HDROperatorDockWidget::offerPreviewMode(const char* title, const char* text)
{
    // Asks nothing when there is no host or the preview is already on. The result is true only
    // after this method itself has switched, which tells the caller to switch back.
    if (!m_pHost || m_pHost->PreviewMode()) return false;
    if (!askYesNo(tr(title), tr(text))) return false;
    m_pHost->TogglePreviewMode();
    return true;
}

bool HDROperatorDockWidget::askYesNo(const QString& title, const QString& text)
{
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eQuestion;
    q.title = title;
    q.text = text;
    // The order counts: the result is compared with 0, the position of "Ja", so swapping the two
    // would turn the answer round.
    q.buttons = {tr("Ja"), tr("Nein")};
    q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    return m_prompt.Ask(q) == 0;
}

void HDROperatorDockWidget::inform(const QString& title, const QString& text, const QString& style, bool richText)
{
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eInformation;
    q.title = title;
    q.text = text;
    q.richText = richText;
    q.buttons = {tr("Ok")};
    // The single button also serves as the answer for Escape, so the message can be closed from
    // the keyboard; the result is not used.
    q.escapeButton = 0;
    q.styleSheet = style;
    m_prompt.Ask(q);
}
