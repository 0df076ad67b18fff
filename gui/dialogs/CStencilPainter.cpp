/*
 * Builds the retouch window and ties its controls to the stencil list, which lives in the edit
 * view m_pImageLabel. Slots write a change into that list or into the flags kept here, mark the
 * pixmaps stale where the rendered picture is concerned, and mostly end in Update, which refreshes
 * the views first and then derives the controls and shortcut gates from the new state. The
 * rendered pictures are fetched through GetPixmap, which renders on demand. Show brackets the
 * picture, the buffers and the pixmap creators: they are set up before the dialog runs and
 * released after it, while the stencils stay until Clear or LoadStencils replaces them.
 */
#include "CStencilPainter.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QThread>
#include <QVBoxLayout>
#include <cmath>
#include <iostream>

#include "CDocumentSession.h"
#include "COpacityWidgets.h"
#include "COptionsStore.h"
#include "CShortcutHelper.h"
#include "CSlider.h"
#include "CStencilLabel.h"
#include "CStencilPainterRadarLabel.h"
#include "CStencilProjectData.h"
#include "GuiDrawing.h"
#include "HDRProgressThread.h"
#include "HDRSlider.h"
#include "IPrompt.h"

namespace {

// Fixed pixel widths: a group is 26 wider than its column, which leaves room for the layout's
// margins. Controls that share a row have to fit in as well; two 106 wide buttons take 212.
constexpr int kGroupWidth = 252;
constexpr int kColumnWidth = 226;
// Just the stops of a gradient, not a complete style rule; the size sliders and the variation
// slider take it through SetStyleSheet.
const char* const kSliderStyle = "stop:0 #3f3f3f, stop:1 #dfdfdf";
// The progress category of the recalculation.
constexpr quint32 kRecalcCategory = 19;

QString tipText(const char* key)
{
    // translate() hands back the key itself when no translation is loaded, so the tooltip then
    // shows the raw key.
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("CStencilPainter", key) +
           QStringLiteral("</p></H3><p></p>");
}

// Takes a button made by the caller, so that the same setup serves plain and opacity buttons, and
// returns it for use in an assignment. The icon name doubles as the object name.
QPushButton* iconButton(QPushButton* b, const char* icon, const char* tip, QSize size, bool checkable)
{
    b->setObjectName(QString::fromLatin1(icon));
    b->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    b->setFixedSize(size);
    b->setCheckable(checkable);
    b->setToolTip(tipText(tip));
    return b;
}

// A row of two controls, the first to the left, the second to the right.
QHBoxLayout* pairRow(QWidget* left, QWidget* right)
{
    // The row has no parent yet; the caller's addLayout takes over its ownership.
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(left, 0, Qt::AlignLeft);
    row->addStretch();
    row->addWidget(right, 0, Qt::AlignRight);
    return row;
}

GUI::CSlider* sizeSlider(QWidget* parent, int width, const char* tip)
{
    auto* s = new GUI::CSlider(parent, QCoreApplication::translate("CStencilPainter", "Größe"), QStringLiteral("-"),
                               QStringLiteral("+"));
    s->setFixedWidth(width);
    s->SetStyleSheet(QString::fromLatin1(kSliderStyle));
    // Sliders work in percent while stencils store a relative radius, so the default radius of a
    // fresh SStencilData is converted before it becomes the reset value.
    s->SetResetValueFloat(SStencilData::RadiusRelToPercent(SStencilData().fRadius));
    s->SetSmoothUpdate(true);
    s->setToolTip(tipText(tip));
    return s;
}

}  // namespace

CStencilPainter::CStencilPainter(CDocumentSession& session, IPrompt& prompt, QWidget* parent, const QSize& screen)
    : GUI::CDialog(parent),
      m_session(session),
      m_prompt(prompt),
      m_iWindowWidth(static_cast<int>(static_cast<float>(screen.width()) * fWINDOW_SCALE)),
      m_iWindowHeight(static_cast<int>(static_cast<float>(screen.height()) * fWINDOW_SCALE))
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWindowWidth, m_iWindowHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Stencil Painter"));
    setWindowOpacity(1.0);

    auto* layout = new QHBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The image label has to exist before CreateRadarControl runs, because the overview's signals
    // are connected to it there. With stretch 1 it takes the width that the control column leaves.
    layout->addWidget(CreateImage(), 1);
    auto* column = new QVBoxLayout();
    column->addWidget(CreateRadarControl(), 0, Qt::AlignTop);
    column->addWidget(CreateGeneralControls());
    column->addSpacing(GUI::AdjustHeight(4));
    column->addWidget(CreateStencilControl());
    column->addSpacerItem(new QSpacerItem(kColumnWidth, 0, QSizePolicy::Fixed, QSizePolicy::Expanding));
    column->addWidget(CreatePageControls(), 0, Qt::AlignBottom);
    layout->addLayout(column);
    // Clear touches both views and several buttons, so it can run only after the Create methods
    // have made them.
    Clear();
    // The stencils belong to the document: a new one starts without them.
    connect(&m_session, &CDocumentSession::documentClosing, this, &CStencilPainter::Clear);
}

// The pixmap creators are raw pointers owned by this class, so they are deleted here.
CStencilPainter::~CStencilPainter() { FreeResources(); }

QWidget* CStencilPainter::CreateImage()
{
    m_pImageLabel = new CStencilLabel(this, this);
    m_pImageLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_pImageLabel, &CStencilLabel::SigUpdate, this, &CStencilPainter::OnUpdate);
    // The direct connection runs the slot inside the emit: the label finds the mode already
    // switched when it goes on. The same holds for the stale flag set through SigCreatePixmap
    // below.
    connect(m_pImageLabel, &CStencilLabel::SigSetNewStencil, this, &CStencilPainter::OnSetNewStencil,
            Qt::DirectConnection);
    connect(m_pImageLabel, &CStencilLabel::SigToggleBestMatch, this, &CStencilPainter::OnToggleBestMatch);
    connect(m_pImageLabel, &CStencilLabel::SigCreatePixmap, this, &CStencilPainter::OnCreatePixmap,
            Qt::DirectConnection);
    return m_pImageLabel;
}

QWidget* CStencilPainter::CreateRadarControl()
{
    auto* group = new QWidget(this);
    group->setFixedWidth(kGroupWidth);
    auto* box = new QVBoxLayout(group);
    box->setAlignment(Qt::AlignTop);
    m_pRadar = new CStencilPainterRadarLabel(this, group);
    // Gives the overview the window's proportions. On a 1920 x 1080 screen the window is 1632 x
    // 918, so the height is 226 * 918 / 1632 = 127.1, rounded to 127. The max keeps a zero window
    // width from dividing by zero.
    const int radarHeight = static_cast<int>(
        std::lround(static_cast<double>(kColumnWidth) * m_iWindowHeight / std::max(1, m_iWindowWidth)));
    m_pRadar->setFixedSize(kColumnWidth, radarHeight);
    connect(m_pRadar, &CStencilPainterRadarLabel::SigSetZoomCenter, m_pImageLabel, &CStencilLabel::OnSetZoomCenter);
    connect(m_pRadar, &CStencilPainterRadarLabel::SigWheel, m_pImageLabel, &CStencilLabel::OnWheel);
    box->addWidget(m_pRadar);

    m_pZoomSlider = new GUI::CSlider(group, tr("Zoom"), QStringLiteral("-"), QStringLiteral("+"));
    m_pZoomSlider->setFixedWidth(kColumnWidth);
    m_pZoomSlider->SetResetValueFloat(0.0f);
    m_pZoomSlider->SetSmoothUpdate(true);
    m_pZoomSlider->setToolTip(tipText("tooltip Stencil Window Zoom"));
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnZoomUpdated);
    box->addWidget(m_pZoomSlider);
    box->addSpacing(GUI::AdjustHeight(20));

    m_pShowVariationButton = iconButton(new QPushButton(group), "StencilShowVariation",
                                        "tooltip Stencil Window Show Variation", QSize(34, 34), true);
    connect(m_pShowVariationButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableVariation);
    m_pVariationSlider = new HDRSlider(group, QStringLiteral("-"), QStringLiteral("+"));
    m_pVariationSlider->setFixedWidth(158);
    m_pVariationSlider->SetValueVisible(false);
    // The same value as fDEFAULT_VARIATION_INTENSITY; keep the two equal so that the centre stands
    // for the intensity Clear restores.
    m_pVariationSlider->SetCenterValueF(0.5f);
    m_pVariationSlider->SetStyleSheet(QString::fromLatin1(kSliderStyle));
    m_pVariationSlider->setToolTip(tipText("tooltip Stencil Window Variation Intensity"));
    connect(m_pVariationSlider, &HDRSlider::controlUpdated, this, &CStencilPainter::OnVariationIntensityUpdated);
    box->addLayout(pairRow(m_pShowVariationButton, m_pVariationSlider));
    box->addSpacing(GUI::AdjustHeight(4));

    m_pStencilsOnButton = iconButton(new QPushButton(group), "StencilActive", "tooltip Stencil Window Stencil Active",
                                     QSize(106, 34), true);
    connect(m_pStencilsOnButton, &QPushButton::toggled, this, &CStencilPainter::OnEnableStencils);
    m_pShowSourcesButton = iconButton(new QPushButton(group), "StencilShowSources",
                                      "tooltip Stencil Window Show Sources", QSize(106, 34), true);
    connect(m_pShowSourcesButton, &QPushButton::toggled, this, &CStencilPainter::OnShowSources);
    box->addLayout(pairRow(m_pStencilsOnButton, m_pShowSourcesButton));
    return group;
}

QWidget* CStencilPainter::CreateGeneralControls()
{
    auto* group = new QWidget(this);
    group->setFixedWidth(kGroupWidth);
    auto* box = new QVBoxLayout(group);
    m_pRecalcAllButton = iconButton(new QPushButton(group), "StencilRecalcAll", "tooltip Stencil Window Recalc All",
                                    QSize(106, 34), false);
    connect(m_pRecalcAllButton, &QPushButton::clicked, this, &CStencilPainter::OnRecalcAll);
    m_pDeleteAllButton = iconButton(new QPushButton(group), "StencilDeleteAll", "tooltip Stencil Window Delete All",
                                    QSize(106, 34), false);
    connect(m_pDeleteAllButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteAll);
    box->addLayout(pairRow(m_pRecalcAllButton, m_pDeleteAllButton));
    return group;
}

QWidget* CStencilPainter::CreateStencilControl()
{
    m_pStencilGroup = new GUI::COpacityGroupBox(this);
    m_pStencilGroup->setFixedWidth(kGroupWidth);
    auto* box = new QVBoxLayout(m_pStencilGroup);

    m_pNewStencilButton = new GUI::COpacityPushButton(m_pStencilGroup);
    iconButton(m_pNewStencilButton, "StencilNew", "tooltip Stencil Window New Stencil", QSize(34, 34), true);
    // Wired to clicked and not to toggled, so setChecked from code does not run OnNewStencil; a
    // mouse click or click() does.
    connect(m_pNewStencilButton, &QPushButton::clicked, this, &CStencilPainter::OnNewStencil);
    m_pNewSizeSlider = sizeSlider(m_pStencilGroup, 158, "tooltip Stencil Window New Stencil Size");
    connect(m_pNewSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnNewSizeUpdated);
    box->addLayout(pairRow(m_pNewStencilButton, m_pNewSizeSlider));
    box->addSpacing(GUI::AdjustHeight(40));

    m_pCaption = new GUI::COpacityLabel(tr("Selektierter Bereich"), m_pStencilGroup);
    m_pCaption->SetStyleSheet(QStringLiteral("QLabel { font-weight: bold; }"));
    box->addWidget(m_pCaption, 0, Qt::AlignHCenter);
    m_pSizeSlider = sizeSlider(m_pStencilGroup, kColumnWidth, "tooltip Stencil Window Stencil Size");
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CStencilPainter::OnSizeUpdated);
    // Two signals share one job: each change of value takes the light path, and the end of the
    // operation adds the update of the stencil in the list.
    connect(m_pSizeSlider, &GUI::CSlider::SigControlFinished, this, &CStencilPainter::OnSizeUpdateFinished);
    box->addWidget(m_pSizeSlider, 0, Qt::AlignHCenter);
    box->addSpacing(GUI::AdjustHeight(20));

    m_pBestMatchButton = new GUI::COpacityPushButton(m_pStencilGroup);
    iconButton(m_pBestMatchButton, "StencilBestMatch", "tooltip Stencil Window Best Match", QSize(106, 34), false);
    connect(m_pBestMatchButton, &QPushButton::clicked, this, &CStencilPainter::OnBestMatch);
    m_pDeleteButton = new GUI::COpacityPushButton(m_pStencilGroup);
    iconButton(m_pDeleteButton, "StencilDelete", "tooltip Stencil Window Delete", QSize(106, 34), false);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CStencilPainter::OnDeleteSelected);
    box->addLayout(pairRow(m_pBestMatchButton, m_pDeleteButton));
    return m_pStencilGroup;
}

QWidget* CStencilPainter::CreatePageControls()
{
    auto* group = new QWidget(this);
    group->setFixedWidth(kGroupWidth);
    auto* box = new QVBoxLayout(group);
    m_pFinishButton = new QPushButton(tr("Beenden"), group);
    m_pFinishButton->setObjectName(QStringLiteral("m_pFinishButton"));
    m_pFinishButton->setFixedSize(kColumnWidth, 34);
    m_pFinishButton->setToolTip(tipText("tooltip Stencil Window Finish"));
    connect(m_pFinishButton, &QPushButton::clicked, this, &CStencilPainter::OnFinish);
    box->addWidget(m_pFinishButton, 0, Qt::AlignHCenter);
    return group;
}

bool CStencilPainter::Show(unsigned short* image, unsigned int width, unsigned int height)
{
    bool result = false;
    // The order of the tests matters: a null picture or a zero size ends the chain before any
    // buffer is requested.
    if (image && width > 0 && height > 0 && CreateResources(width, height)) {
        // Set only after CreateResources, which starts with FreeResources and would reset these
        // three members again.
        m_pImage = image;
        m_uiWidth = width;
        m_uiHeight = height;
        // The picture has to be in place by now, since showEvent and the views ask for its size
        // and pixmaps while this call runs.
        result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    }
    // Runs on the failure paths too, so no pointer to the caller's picture outlives this call.
    FreeResources();
    std::cout << "CStencilPainter::Show() -> Return value: " << (result ? 1 : 0) << std::endl;
    return result;
}

QSize CStencilPainter::ImageSize() const
{
    // Without a picture the result is the default QSize, which is -1 x -1 and not valid, rather
    // than 0 x 0.
    return m_pImage ? QSize(static_cast<int>(m_uiWidth), static_cast<int>(m_uiHeight)) : QSize();
}

unsigned CStencilPainter::GetNumStencils() const { return m_pImageLabel->Stencils().GetNumStencils(); }

SStencilData CStencilPainter::GetStencilData(unsigned index) const
{
    return m_pImageLabel->Stencils().GetStencilData(index);
}

void CStencilPainter::SetStencilData(unsigned index, const SStencilData& data)
{
    m_pImageLabel->Stencils().SetStencilData(index, data);
}

const SStencilRawData& CStencilPainter::GetStencilRawData() { return m_pImageLabel->Stencils().GetStencilRawData(); }

// Returns the raw data by value, whereas GetStencilRawData returns a reference to it.
SStencilRawData CStencilPainter::ControlsStencils() const { return m_pImageLabel->Stencils().GetStencilRawData(); }

bool CStencilPainter::ApplyStencils(unsigned short* image, int width, int height)
{
    // The stencils-on button has no say here: m_bStencilsOn affects the rendering of pixmap 0, not
    // the stencils applied to a picture.
    return CStencilPictures::ApplyAll(GetStencilRawData(), image, width, height);
}

void CStencilPainter::SaveStencils(QSettings& settings) const
{
    std::vector<SStencilData> stencils;
    // Reads the indices 0 to count - 1, and so relies on the list holding its stencils at the
    // front without gaps.
    for (unsigned i = 0; i < GetNumStencils(); ++i) stencils.push_back(GetStencilData(i));
    CStencilProjectData::Write(settings, stencils);
}

void CStencilPainter::LoadStencils(const QSettings& settings)
{
    // Emptied first, since the loop below overwrites only as many entries as the project has; with
    // 5 old and 3 loaded stencils, 2 old ones would otherwise remain.
    m_pImageLabel->Stencils().Clear();
    const std::vector<SStencilData> stencils = CStencilProjectData::Read(settings);
    for (std::size_t i = 0; i < stencils.size(); ++i) SetStencilData(static_cast<unsigned>(i), stencils[i]);
    // Stored stencils may come in any order: the engine applies large ones first.
    m_pImageLabel->Stencils().SortStencils();
    // The pixmaps are only marked here, nothing is redrawn; the next Update or showEvent brings
    // the views up to date.
    m_bPixmapsStale = true;
}

void CStencilPainter::Clear()
{
    m_pImageLabel->Stencils().Clear();
    m_fVariationIntensity = fDEFAULT_VARIATION_INTENSITY;
    m_NewStencil.Reset();
    m_bVariationOn = false;
    m_bStencilsOn = true;
    m_bShowSources = false;
    // Without the blockers setChecked would emit toggled and run OnEnableVariation,
    // OnEnableStencils and OnShowSources, each with a full Update in the middle of the reset. The
    // flags are therefore set by hand above and must match the button states below.
    const QSignalBlocker b1(m_pShowVariationButton), b2(m_pStencilsOnButton), b3(m_pShowSourcesButton);
    m_pShowVariationButton->setChecked(false);
    m_pStencilsOnButton->setChecked(true);
    m_pShowSourcesButton->setChecked(false);
    Reset();
}

// Resets how the picture is viewed and leaves the stencils, the intensity and the three display
// switches alone, which is why showEvent can call it each time the window opens.
void CStencilPainter::Reset()
{
    m_pImageLabel->Reset();
    m_pRadar->Reset();
    m_bPixmapsStale = true;
    OnSetNewStencil(false);
}

// The views come first because UpdateControls reads the zoom, the edit state and the selection
// back from the image label.
void CStencilPainter::Update()
{
    m_pImageLabel->Update();
    m_pRadar->Update();
    UpdateControls();
}

// Derives the state of the controls from the list, the label and the flags, so slots change the
// state and call Update instead of enabling buttons themselves.
void CStencilPainter::UpdateControls()
{
    const CStencilList& list = m_pImageLabel->Stencils();
    const unsigned count = list.GetNumStencils();
    const bool editing = m_pImageLabel->IsStencilEditEnabled();
    const unsigned selected = list.SelectedIdx();
    // Both tests are needed: an index may be set while the list no longer regards that entry as
    // valid.
    const bool haveSelection = selected != CStencilList::kNone && list.IsStencilValid(selected);
    bool newSize = false, size = false, del = false, best = false;
    if (editing) {
        // New-stencil mode wins over a selection, so at most one of the two size sliders is
        // enabled, and deleting or matching is not offered while a new stencil is being placed.
        if (m_bNewStencilMode) {
            newSize = true;
        } else if (haveSelection) {
            const SStencilData d = list.GetStencilData(selected);
            m_pSizeSlider->SetValueFloat(SStencilData::RadiusRelToPercent(d.fRadius), true);
            size = del = true;
            // A stencil already flagged for best match has nothing to switch on, so the button is
            // offered only while the flag is off.
            best = !d.bFindBestMatch;
        }
    }
    m_pNewSizeSlider->SetEnabled(newSize);
    m_pSizeSlider->SetEnabled(size);
    m_pDeleteButton->setEnabled(del);
    m_pBestMatchButton->setEnabled(best);
    m_pNewStencilButton->setEnabled(editing && count < kMaxStencils);
    // The whole group fades to a quarter when editing is not possible; the children are set one by
    // one along with the box.
    const float opacity = editing ? 1.0f : 0.25f;
    m_pStencilGroup->SetOpacity(opacity);
    m_pNewStencilButton->SetOpacity(opacity);
    m_pBestMatchButton->SetOpacity(opacity);
    m_pDeleteButton->SetOpacity(opacity);
    m_pNewSizeSlider->SetOpacity(opacity);
    m_pSizeSlider->SetOpacity(opacity);
    m_pCaption->SetOpacity(opacity);

    m_pZoomSlider->SetValueFloat(m_pImageLabel->GetZoomStrengthRel(), true);
    m_pVariationSlider->setEnabled(m_bVariationOn);
    m_pVariationSlider->SetValueF(m_fVariationIntensity);
    // Writes back the value that OnNewSizeUpdated has just read from this slider. The two
    // conversions must therefore undo each other, or the handle would shift while it is dragged.
    m_pNewSizeSlider->SetValueFloat(SStencilData::RadiusRelToPercent(m_NewStencil.fRadius), true);
    // With 3 stencils the title ends in "( 3/200 )".
    m_pStencilGroup->setTitle(tr("Korrektureinheiten") + QStringLiteral("  ") +
                              QString::asprintf("( %i/%i )", static_cast<int>(count), static_cast<int>(kMaxStencils)));
    m_pRecalcAllButton->setEnabled(count > 0);
    m_pDeleteAllButton->setEnabled(count > 0);
    UpdateShortcuts();
}

void CStencilPainter::CreateShortcuts(CShortcutHelper* shortcuts)
{
    // A null helper leaves m_bShortcutsCreated false, so a later call with a real one still works;
    // after a successful pass further calls do nothing and no shortcut is made twice.
    if (!shortcuts || m_bShortcutsCreated) return;
    shortcuts->SetCategory(QStringLiteral("StencilPainter"));
    const auto add = [&](const char* name, int modifier, EGate gate, auto action, bool repeat) {
        static constexpr CShortcutHelper::EModifier kModifiers[3] = {CShortcutHelper::eNONE, CShortcutHelper::eSHIFT,
                                                                     CShortcutHelper::eCONTROL};
        QShortcut* s = shortcuts->CreateShortcut(this, QString::fromLatin1(name), kModifiers[modifier]);
        if (!s) return;  // no key configured: the entry is left out
        s->setContext(Qt::WindowShortcut);
        s->setAutoRepeat(repeat);
        // Starts mute; UpdateShortcuts at the end of this method opens those whose gate allows it.
        s->blockSignals(true);
        connect(s, &QShortcut::activated, this, action);
        m_vShortcuts.push_back({s, gate, QString::fromLatin1(name), modifier});
    };
    add(
        "zoomIn", 0, eALWAYS, [this] { m_pImageLabel->OnZoomIn(); }, true);
    add(
        "zoomOut", 0, eALWAYS, [this] { m_pImageLabel->OnZoomOut(); }, true);
    add(
        "enableStencils", 0, eMOUSE_IN_WINDOW, [this] { m_pStencilsOnButton->click(); }, true);
    // The button is checkable, so the same key enters the new-stencil mode and leaves it again.
    add(
        "newStencil", 0, eNEW_STENCIL, [this] { m_pNewStencilButton->click(); }, true);
    // Going through click() keeps the button's own condition in force: a disabled button ignores
    // it, so without a selection the key does nothing.
    add(
        "deleteSelected", 0, eEDITING, [this] { m_pDeleteButton->click(); }, true);
    add(
        "sizePlus", 0, eEDITING, [this] { OnSizePlus(); }, true);
    add(
        "sizeMinus", 0, eEDITING, [this] { OnSizeMinus(); }, true);
    add(
        "selectPrevious", 0, eEDITING, [this] { OnSelectOther(0); }, true);
    add(
        "selectNext", 0, eEDITING, [this] { OnSelectOther(1); }, true);
    const char* moves[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    // Three modifiers times four directions give the codes 0 to 11 that OnMoveStencil takes apart
    // again. The order of moves has to match its direction tables. Auto-repeat is off, so holding
    // the key moves the stencil once.
    for (int m = 0; m < 3; ++m)
        for (int n = 0; n < 4; ++n)
            add(
                moves[n], m, eEDITING, [this, m, n] { OnMoveStencil(4 * m + n); }, false);
    m_bShortcutsCreated = true;
    UpdateShortcuts();
}

// A null result also means that no key is configured for this entry, since such entries are never
// stored.
QShortcut* CStencilPainter::Shortcut(const char* name, int modifier) const
{
    for (const SShortcut& s : m_vShortcuts)
        if (s.modifier == modifier && s.name == QLatin1String(name)) return s.shortcut;
    return nullptr;
}

// Called at the end of UpdateControls, so the gates follow each Update, including those from
// enterEvent and leaveEvent.
void CStencilPainter::UpdateShortcuts()
{
    if (!m_bShortcutsCreated) return;
    // Stricter than the edit state in UpdateControls: the buttons need only the label's
    // permission, the editing keys also need the pointer in the window.
    const bool editing = m_bMouseInWindow && m_pImageLabel->IsStencilEditEnabled();
    for (const SShortcut& s : m_vShortcuts) {
        bool on = true;
        switch (s.gate) {
        case eALWAYS: on = true; break;
        case eMOUSE_IN_WINDOW: on = m_bMouseInWindow; break;
        case eEDITING: on = editing; break;
        case eNEW_STENCIL: on = editing && GetNumStencils() < kMaxStencils; break;
        }
        // Blocks the activated signal and leaves the shortcut itself enabled.
        s.shortcut->blockSignals(!on);
    }
}

QRectF CStencilPainter::GetZoomRect() const { return m_pImageLabel->GetZoomRect(); }

bool CStencilPainter::CreateResources(unsigned width, unsigned height)
{
    FreeResources();
    if (!m_Pictures.Create(width, height)) return false;
    // Made only once the buffers exist; after a failed Create both pointers stay null and
    // AreResourcesValid reports false.
    for (HDRPixmapCreator*& c : m_apPixmapCreators) c = new HDRPixmapCreator();
    m_bPixmapsStale = true;
    return true;
}

// Can be called repeatedly and before anything was created, since deleting null does nothing and
// the pointers are reset. The picture belongs to the caller of Show and is only forgotten.
void CStencilPainter::FreeResources()
{
    for (HDRPixmapCreator*& c : m_apPixmapCreators) {
        delete c;
        c = nullptr;
    }
    m_Pictures.Free();
    m_pImage = nullptr;
    m_uiWidth = m_uiHeight = 0;
}

bool CStencilPainter::AreResourcesValid() const
{
    return m_Pictures.IsValid() && m_apPixmapCreators[0] && m_apPixmapCreators[1];
}

// Returns a null pixmap for an index other than 0 or 1, and while no picture is shown. One request
// refreshes both pixmaps if they are stale, so the edit view and the overview work from the same
// state.
QPixmap CStencilPainter::GetPixmap(int index)
{
    if ((index != 0 && index != 1) || !AreResourcesValid() || !m_pImage) return QPixmap();
    for (int i = 0; i < 2; ++i) {
        HDRPixmapCreator& creator = *m_apPixmapCreators[static_cast<std::size_t>(i)];
        // Skips a pixmap that is present and current; one that is still null is rendered even when
        // nothing is marked stale.
        if (!m_bPixmapsStale && !creator.m_Pixmap.isNull()) continue;
        // Passing null for the stencils renders pixmap 0 without them. Pixmap 1 gets neither
        // stencils nor variation, whatever the switches say.
        QImage image = i == 0 ? m_Pictures.Render(m_pImage, m_bStencilsOn ? &GetStencilRawData() : nullptr,
                                                  m_bVariationOn, m_fVariationIntensity)
                              : m_Pictures.Render(m_pImage, nullptr, false, 0.0f);
        creator.Create(&image);
        // The image is local to this pass of the loop, so the creator must not keep a pointer to
        // it.
        creator.m_pImage = nullptr;
        // Counts pixmaps and not requests: a stale pair adds 2.
        ++m_iPixmapRenders;
    }
    // Cleared after the loop and not inside it, as otherwise pixmap 1 would be skipped once pixmap
    // 0 was done.
    m_bPixmapsStale = false;
    return m_apPixmapCreators[static_cast<std::size_t>(index)]->m_Pixmap;
}

// With the option off the deletion is logged and goes ahead unasked. With it on, only button 0,
// "Ja", returns true.
bool CStencilPainter::confirmDeletion(const QString& title, const QString& text, const char* suppressedLine)
{
    if (!m_session.Options().m_bAutoSafeBox) {  // "Sicherheitsabfragen immer anzeigen"
        std::cout << suppressedLine << std::endl;
        return true;
    }
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eQuestion;
    q.title = title;
    q.text = text;
    q.buttons = {tr("Ja"), tr("Nein")};
    // Both Enter and Escape lead to "Nein", so a careless key press deletes nothing.
    q.defaultButton = 1;
    q.escapeButton = 1;
    return m_prompt.Ask(q) == 0;
}

void CStencilPainter::OnUpdate() { Update(); }

// Sets the mode and the button but neither touches the selection nor calls Update; a caller that
// needs the controls refreshed does that itself.
void CStencilPainter::OnSetNewStencil(bool bState)
{
    m_bNewStencilMode = bState;
    const QSignalBlocker blocker(m_pNewStencilButton);
    m_pNewStencilButton->setChecked(bState);
}

// Only sets the flag. Several signals before the next GetPixmap thus cost a single rendering.
void CStencilPainter::OnCreatePixmap() { m_bPixmapsStale = true; }

void CStencilPainter::OnZoomUpdated()
{
    // The pixmaps stay valid, because rendering does not depend on the zoom. Update then writes
    // the strength the label really uses back to the slider.
    m_pImageLabel->SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
    Update();
}

void CStencilPainter::OnEnableVariation(bool on)
{
    m_bVariationOn = on;
    m_bPixmapsStale = true;
    Update();
}

void CStencilPainter::OnVariationIntensityUpdated()
{
    m_fVariationIntensity = m_pVariationSlider->GetValueF();
    m_bPixmapsStale = true;
    Update();
}

void CStencilPainter::OnEnableStencils(bool on)
{
    // Reached by the mouse and by the enableStencils key, which clicks the button; both arrive
    // through toggled.
    m_bStencilsOn = on;
    m_bPixmapsStale = true;
    Update();
}

void CStencilPainter::OnShowSources(bool on)
{
    m_bShowSources = on;
    m_bPixmapsStale = true;
    Update();
}

void CStencilPainter::OnRecalcAll()
{
    CStencilList& list = m_pImageLabel->Stencils();
    const unsigned count = list.GetNumStencils();
    // Also guards the division by count in the progress message.
    if (count > 0) {
        HDRProgressThread scope(1, QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"), 0);
        // If the progress is refused the recalculation is left out, but the pixmaps are still
        // marked stale and the views updated.
        if (!scope.IsRefused()) {
            HDRProgressThread::OpenCategory(kRecalcCategory, false);
            QElapsedTimer clock;
            clock.start();
            unsigned done = 0;
            // Walks over all slots and lets the list decide which ones count. A slot that returns
            // false leaves done unchanged, so the message repeats the last fraction; with 4
            // stencils the second success reports 2 / 4 = 0.5.
            for (unsigned i = 0; i < CStencilList::kSlots; ++i) {
                if (list.UpdateStencilData(i, false)) ++done;
                HDRProgressThread::AddMessage(kRecalcCategory, static_cast<float>(done) / static_cast<float>(count));
            }
            std::cout << "OnRecalcAll: " << clock.elapsed() << " ms" << std::endl;
            // The pause comes after the time is printed, so it is not part of it, and before scope
            // ends, so the progress is still open. It blocks the calling thread for a quarter of a
            // second.
            QThread::msleep(250);
        }
        m_bPixmapsStale = true;
    }
    Update();
}

void CStencilPainter::OnDeleteAll()
{
    if (!confirmDeletion(tr("Alle Korrekturen löschen"), tr("Sollen alle Korrekturen wirklich gelöscht werden?"),
                         "CStencilPainter::OnDeleteAll() -> Security query suppressed."))
        return;
    m_pImageLabel->Stencils().Clear();
    m_bPixmapsStale = true;
    Update();
}

void CStencilPainter::OnNewStencil(bool on)
{
    // Selecting and placing exclude each other, so the selection is dropped on entering the mode;
    // leaving it does not bring the selection back.
    if (on) m_pImageLabel->Stencils().Deselect();
    m_bNewStencilMode = on;
    Update();
}

void CStencilPainter::OnNewSizeUpdated()
{
    // Changes the template handed out by NewStencilTemplate; stencils already placed keep their
    // radius.
    m_NewStencil.fRadius = SStencilData::PercentToRadiusRel(m_pNewSizeSlider->GetValueFloat());
    Update();
}

// Shared by both signals of the size slider. While dragging, finished is false and only the stored
// radius changes; on release the list is told to update the stencil too.
void CStencilPainter::updateSelectedSize(bool finished)
{
    CStencilList& list = m_pImageLabel->Stencils();
    const unsigned selected = list.SelectedIdx();
    if (selected != CStencilList::kNone && list.IsStencilValid(selected)) {
        // A copy, so changes take effect only through SetStencilData below.
        SStencilData d = list.GetStencilData(selected);
        d.fRadius = SStencilData::PercentToRadiusRel(m_pSizeSlider->GetValueFloat());
        // A new radius turns best match on again, even if the user had switched it off for this
        // stencil.
        d.bFindBestMatch = true;
        list.SetStencilData(selected, d);
        if (finished) list.UpdateStencilData(selected, true);
        m_bPixmapsStale = true;
    }
    Update();
}

void CStencilPainter::OnSizeUpdated() { updateSelectedSize(false); }

void CStencilPainter::OnSizeUpdateFinished() { updateSelectedSize(true); }

void CStencilPainter::OnBestMatch()
{
    CStencilList& list = m_pImageLabel->Stencils();
    const unsigned selected = list.SelectedIdx();
    if (selected != CStencilList::kNone && list.IsStencilValid(selected)) {
        SStencilData d = list.GetStencilData(selected);
        d.bFindBestMatch = true;
        // The flag has to be stored before UpdateStencilData, which gets only the index and so
        // works from what the list holds.
        list.SetStencilData(selected, d);
        list.UpdateStencilData(selected, false);
    }
    Update();
}

void CStencilPainter::OnToggleBestMatch()
{
    CStencilList& list = m_pImageLabel->Stencils();
    const unsigned selected = list.SelectedIdx();
    if (selected != CStencilList::kNone && list.IsStencilValid(selected)) {
        SStencilData d = list.GetStencilData(selected);
        d.bFindBestMatch = !d.bFindBestMatch;
        list.SetStencilData(selected, d);
        // Only switching on starts an update; switching off merely stores the flag.
        if (d.bFindBestMatch) list.UpdateStencilData(selected, false);
    }
    Update();
}

void CStencilPainter::OnDeleteSelected()
{
    if (!confirmDeletion(tr("Korrektur löschen"), tr("Soll die ausgewählte Korrektur wirklich gelöscht werden?"),
                         "CStencilPainter::OnDeleteSelected() -> Security query suppressed."))
        return;
    m_pImageLabel->Stencils().DeleteSelected();
    Update();
}

void CStencilPainter::OnFinish() { accept(); }

void CStencilPainter::OnSelectOther(int iMode)
{
    CStencilList& list = m_pImageLabel->Stencils();
    // Mode 0 asks for the previous stencil and any other value for the next; the shortcuts pass 0
    // and 1.
    list.SelectOther(static_cast<int>(list.SelectedIdx()), iMode != 0);
    Update();
}

void CStencilPainter::OnMoveStencil(int iIdx)
{
    // Protects the table lookups below. The remainder by 4 picks the direction and the quotient
    // the step: code 6 gives direction 2, up, and step 5, hence a move of (0, -5).
    if (iIdx < 0 || iIdx > 11) return;
    static constexpr int kStep[3] = {1, 5, 10};
    static constexpr int kDx[4] = {-1, 1, 0, 0}, kDy[4] = {0, 0, -1, 1};
    m_pImageLabel->Stencils().MoveSelected(QPoint(kDx[iIdx % 4] * kStep[iIdx / 4], kDy[iIdx % 4] * kStep[iIdx / 4]));
    m_bPixmapsStale = true;
    Update();
}

void CStencilPainter::OnSizePlus()
{
    // Both sliders are stepped without asking which one is in use; UpdateControls enables at most
    // one of them.
    m_pNewSizeSlider->SingleStepPlus();
    m_pSizeSlider->SingleStepPlus();
}

void CStencilPainter::OnSizeMinus()
{
    m_pNewSizeSlider->SingleStepMinus();
    m_pSizeSlider->SingleStepMinus();
}

void CStencilPainter::enterEvent(QEnterEvent* event)
{
    m_bMouseInWindow = true;
    // Opens the shortcuts that depend on the pointer, so the flag is set before this call.
    Update();
    GUI::CDialog::enterEvent(event);
}

// For a top-level window geometry() is in screen coordinates, as is QCursor::pos(), so the two can
// be compared without mapping.
void CStencilPainter::leaveEvent(QEvent* event)
{
    // A child's popup also sends a leave while the pointer stays over the window.
    if (!geometry().contains(QCursor::pos())) {
        m_bMouseInWindow = false;
        Update();
    }
    GUI::CDialog::leaveEvent(event);
}

void CStencilPainter::showEvent(QShowEvent* event)
{
    // The view state is cleared before the initial zoom is set, otherwise the reset would come
    // after it. The zoom found that way becomes the slider's reset value, and Update then shows
    // the result.
    Reset();
    m_pImageLabel->SetInitialZoom();
    m_pZoomSlider->SetResetValueFloat(m_pImageLabel->GetZoomStrengthRel());
    Update();
    setFocus();
    GUI::CDialog::showEvent(event);
}
