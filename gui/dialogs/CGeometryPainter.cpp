/*
 * Builds the editor dialog and carries each edit from its controls to the picker. The areas inside
 * the label are the working copy: buttons and move shortcuts change them through edit(), which
 * writes them to the picker with OnUpdateGeometry and then redraws with Update. Mouse edits arrive
 * through the areas' geometryFinished signal, and slider drags are written back when the drag
 * ends. Show has to supply a picker first, since the editing slots return without one. Showing and
 * hiding the dialog start and stop the timer and set the size the result must keep.
 */
#include "CGeometryPainter.h"

#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>
#include <iostream>

#include "CContextMenuPushButton.h"
#include "CDocumentSession.h"
#include "CEngineLink.h"
#include "CGeometryLabel.h"
#include "GuiDrawing.h"
#include "COptionsStore.h"
#include "CShortcutHelper.h"
#include "HDRSlider.h"
#include "HelperMath.h"
#include "IGeometryPicker.h"
#include "IPrompt.h"
#include "IResultPicture.h"

namespace {

// The key is looked up in the translations of this class; without a translation Qt returns the key
// itself, which then appears as the tip.
QString tipText(const char* key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("CGeometryPainter", key) +
           QStringLiteral("</p></H3><p></p>");
}

}  // namespace

// The session's result as the editor's picture.
class CGeometryPainter::CSessionPicture : public IResultPicture {
public:
    // Holds just a reference, so the session must outlive the dialog.
    explicit CSessionPicture(const CDocumentSession& session) : m_session(session) {}
    const unsigned short* ResultPicture(int* width, int* height) const override
    {
        return m_session.ResultBuffer(false, width, height);
    }

private:
    const CDocumentSession& m_session;
};

// The dialog is fixed at 80 percent of the screen, for example 1536 x 864 on 1920 x 1080. A given
// picture is kept as a plain pointer and must outlive the dialog.
CGeometryPainter::CGeometryPainter(CDocumentSession& session, IPrompt& prompt, QWidget* parent, const QSize& screen,
                                   const IResultPicture* picture)
    : GUI::CDialog(parent),
      m_session(session),
      m_prompt(prompt),
      m_pSessionPicture(std::make_unique<CSessionPicture>(session)),
      m_pPicture(picture),
      m_iWidth(static_cast<int>(static_cast<float>(screen.width()) * 0.8f)),
      m_iHeight(static_cast<int>(static_cast<float>(screen.height()) * 0.8f))
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setWindowTitle(tr("Geometry Painter"));
    setWindowOpacity(1.0);
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pTimer = new QTimer(this);
    // Ten ticks a second drive the pulsing centres. The timer starts in showEvent, not here.
    m_pTimer->setInterval(100);
    connect(m_pTimer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);

    m_pTitle = new QLabel(this);
    QFont titleFont = m_pTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setUnderline(true);
    m_pTitle->setFont(titleFont);
    layout->addWidget(m_pTitle);
    layout->addSpacing(15);

    // Sliders of the selected area.
    auto* upper = new QHBoxLayout();
    upper->addStretch();
    struct SliderRow {
        const char *name, *low, *high, *tip;
    };
    // The row index is also the index in m_apSliders, which SyncSliderControls ties to exponent,
    // sharpness and intensity, so reordering rows would send values to the wrong field.
    const SliderRow rows[3] = {{"Rundung", "Raute", "Rechteck", "tooltip Geometry Window Exponent"},
                               {"Schärfe", "Weich", "Scharf", "tooltip Geometry Window Sharpness"},
                               {"Stärke", "Gering", "Hoch", "tooltip Geometry Window Intensity"}};
    // A dialog 1536 wide gives a gap of 40 pixels; narrow ones never go below 20.
    const int gap = std::max(20, Helper::MathRound(static_cast<float>(m_iWidth) * 0.026f));
    for (int i = 0; i < 3; ++i) {
        auto* s = new HDRSlider(this, tr(rows[i].name), tr(rows[i].low), tr(rows[i].high), true);
        s->SetValueWidth(28);
        GUI::FixWidthForTexts(s, 200);
        s->SetCenterValueF(0.5f);
        s->setToolTip(tipText(rows[i].tip));
        // The two signals differ in reach: an update changes the area and the view, while a finish
        // also writes to the picker.
        connect(s, &HDRSlider::controlUpdated, this, &CGeometryPainter::OnSliderControlUpdated);
        connect(s, &HDRSlider::controlFinished, this, &CGeometryPainter::OnSliderControlFinished);
        m_apSliders[static_cast<std::size_t>(i)] = s;
        if (i > 0) upper->addSpacing(gap);
        upper->addWidget(s);
    }
    upper->addStretch();
    layout->addLayout(upper);

    // The choice between the given picture and the session's must match the one in showEvent, or
    // the working size would be taken from another source than the rendered pixels.
    m_pLabel = new CGeometryLabel(this, picture ? *picture : *m_pSessionPicture);
    connect(m_pLabel, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    connect(&m_pLabel->Areas(), &CGeometryAreas::geometryFinished, this, &CGeometryPainter::OnUpdateGeometry);
    connect(&m_pLabel->Areas(), &CGeometryAreas::selectionChanged, this, &CGeometryPainter::OnSelectionChanged);
    // The stretch factor gives the label the height left over by the rows above and below it.
    layout->addWidget(m_pLabel, 1);

    // Buttons.
    auto* lower = new QHBoxLayout();
    lower->addSpacing(9);
    auto* reset = new QPushButton(tr("Reset"), this);
    // Update finds the button by this object name, so a rename has to be made in both places. The
    // same holds for the names in the tables below.
    reset->setObjectName(QStringLiteral("m_pResetButton"));
    reset->setFixedSize(106, 34);
    reset->setToolTip(tipText("tooltip Geometry Window Reset"));
    connect(reset, &QPushButton::clicked, this, &CGeometryPainter::OnReset);
    lower->addWidget(reset);
    auto* inner = new QHBoxLayout();
    inner->addStretch();
    struct IconRow {
        const char *member, *icon, *tip;
        void (CGeometryPainter::*slot)();
        int spacingAfter;
    };
    // One row per button: object name, theme icon, tip key, slot and the space added after it,
    // which groups related buttons.
    const IconRow icons[] = {
        {"m_pAddPositiveButton", "GeometryAddPositive", "tooltip Geometry Window Add Positive",
         &CGeometryPainter::OnAddPos, 0},
        {"m_pAddNegativeButton", "GeometryAddNegative", "tooltip Geometry Window Add Negative",
         &CGeometryPainter::OnAddNeg, 10},
        {"m_pInvertButton", "GeometryInvert", "tooltip Geometry Window Invert Selected",
         &CGeometryPainter::OnInvertSelected, 0},
        {"m_pDuplicateButton", "GeometryDuplicate", "tooltip Geometry Window Duplicate Selected",
         &CGeometryPainter::OnDuplicateSelected, 0},
        {"m_pDeleteButton", "GeometrySingleDelete", "tooltip Geometry Window Delete Selected",
         &CGeometryPainter::OnDeleteSelected, 10},
        {"m_pInvertAllButton", "GeometryInvertAll", "tooltip Geometry Window Invert All",
         &CGeometryPainter::OnInvertAll, 50},
    };
    for (const IconRow& row : icons) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(row.member));
        // The empty fallback leaves the button blank when the theme lacks the icon; the tip still
        // explains it.
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(row.icon), QIcon()));
        b->setFixedSize(34, 34);
        b->setToolTip(tipText(row.tip));
        connect(b, &QPushButton::clicked, this, row.slot);
        inner->addWidget(b);
        if (row.spacingAfter) inner->addSpacing(row.spacingAfter);
    }
    m_pDisplayGroup = new QButtonGroup(this);
    m_pDisplayGroup->setExclusive(true);
    const char* displayIcons[3] = {"GeometryShowNone", "GeometryShowSingle", "GeometryShowAll"};
    const char* displayTips[3] = {"tooltip Geometry Window Display Geometries None",
                                  "tooltip Geometry Window Display Geometries Single",
                                  "tooltip Geometry Window Display Geometries All"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new GUI::CContextMenuPushButton(this);
        b->setObjectName(QStringLiteral("m_apDisplayButtons%1").arg(i));
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(displayIcons[i]), QIcon()));
        b->setFixedSize(34, 34);
        b->setCheckable(true);
        b->setToolTip(tipText(displayTips[i]));
        // OnContextmenu ignores any id but 0, so the intensity menu opens only on the two buttons
        // whose modes shade the view.
        b->SetContextMenuId(i == 0 ? -1 : 0);
        b->SetCheckedOnly(true);
        connect(b, &GUI::CContextMenuPushButton::SigContextMenu, this, &CGeometryPainter::OnContextmenu);
        // The button id is the display mode that OnDisplayGeometriesChanged receives.
        m_pDisplayGroup->addButton(b, i);
        m_apDisplayButtons[static_cast<std::size_t>(i)] = b;
        inner->addWidget(b);
    }
    // Reacts to the press, so the view changes before the mouse button is released.
    connect(m_pDisplayGroup, &QButtonGroup::idPressed, this, &CGeometryPainter::OnDisplayGeometriesChanged);
    inner->addSpacing(50);
    const char* selectIcons[2] = {"GeometrySelectNext", "GeometrySelectPrevious"};
    const char* selectTips[2] = {"tooltip Geometry Window Select Next Geometry",
                                 "tooltip Geometry Window Select Previous Geometry"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("m_apSelectButtons%1").arg(i));
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(selectIcons[i]), QIcon()));
        b->setFixedSize(34, 34);
        b->setToolTip(tipText(selectTips[i]));
        // The first button selects forward, so index 0 has to pass 1 and index 1 has to pass 0.
        const int next = i == 0 ? 1 : 0;
        connect(b, &QPushButton::clicked, this, [this, next] { OnSelectOther(next); });
        inner->addWidget(b);
    }
    inner->addStretch();
    lower->addLayout(inner, 1);
    auto* finish = new QPushButton(tr("Beenden"), this);
    finish->setObjectName(QStringLiteral("m_pFinishButton"));
    finish->setFixedSize(106, 34);
    finish->setToolTip(tipText("tooltip Geometry Window Beenden"));
    connect(finish, &QPushButton::clicked, this, &CGeometryPainter::OnFinish);
    lower->addWidget(finish);
    lower->addSpacing(9);
    layout->addLayout(lower);

    // Has to come last, because it touches the sliders and display buttons created above.
    ResetDialogControls();
}

// Defined here because the header only forward declares IResultPicture, and unique_ptr needs the
// complete type to delete it.
CGeometryPainter::~CGeometryPainter() = default;

// Searches the whole child tree and returns null for an unknown name. Callers here use the result
// unchecked, so they must pass a name set in the constructor.
QPushButton* CGeometryPainter::Button(const char* name) const
{
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

void CGeometryPainter::ResetDialogControls()
{
    for (HDRSlider* s : m_apSliders) s->SetValueF(0.5f);
    // setChecked does not emit the press signal that normally sets the mode, so the field is set
    // by hand to agree with button 0.
    m_uiDisplayMode = 0;
    m_apDisplayButtons[0]->setChecked(true);
}

// Takes no ownership of the picker. Its areas are loaded before the dialog opens, so the first
// render in showEvent already includes them. A null picker opens nothing and still prints 0.
bool CGeometryPainter::Show(IGeometryPicker* picker, const QString& title)
{
    bool result = false;
    if (picker) {
        m_pPicker = picker;
        m_pTitle->setText(title);
        m_pLabel->Areas().SetGeometries(picker);
        result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    }
    std::cout << "CGeometryPainter::Show() -> Return value: " << (result ? 1 : 0) << std::endl;
    return result;
}

bool CGeometryPainter::Refresh()
{
    if (!isVisible()) return false;
    Update();
    return true;
}

// Renders first and then reads the areas to set the buttons, so both show the same state. It runs
// after every edit, selection change and mouse event.
void CGeometryPainter::Update()
{
    m_pLabel->Update();
    const CGeometryAreas& a = m_pLabel->Areas();
    const bool selected = a.IsGeometrySelected(), used = a.IsGeometryInUse(), free = a.IsGeometryUnused();
    for (HDRSlider* s : m_apSliders) s->setEnabled(selected);
    Button("m_pInvertButton")->setEnabled(selected);
    Button("m_pDeleteButton")->setEnabled(selected);
    Button("m_pResetButton")->setEnabled(used);
    Button("m_pInvertAllButton")->setEnabled(used);
    Button("m_pAddPositiveButton")->setEnabled(free);
    Button("m_pAddNegativeButton")->setEnabled(free);
    // Duplicating needs a source area and an unused slot to put the copy in.
    Button("m_pDuplicateButton")->setEnabled(selected && free);
    // Stepping through the areas only makes sense with at least two of them.
    for (int i = 0; i < 2; ++i)
        Button(QStringLiteral("m_apSelectButtons%1").arg(i).toLatin1().constData())
            ->setEnabled(a.GetNumGeometries() > 1);
    // Paints at once instead of waiting for the event loop, so the view keeps up during a drag.
    repaint();
}

// The flag also gates shading in the label, so a change needs a full render and not just a
// repaint.
void CGeometryPainter::SetShowGeometries(bool show)
{
    m_bShowGeometries = show;
    EnableShortcuts(show);
    Update();
}

// Only the first call with a helper has an effect; later calls return without adding duplicates.
void CGeometryPainter::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper || m_bShortcutsCreated) return;
    helper->SetCategory(QStringLiteral("GeometryPainter"));
    const auto add = [&](const char* name, CShortcutHelper::EModifier modifier, std::function<void()> action,
                         bool repeat) {
        QShortcut* s = helper->CreateShortcut(this, QString::fromLatin1(name), modifier);
        if (!s) return;  // no key configured: the entry is left out
        s->setContext(Qt::WindowShortcut);
        s->setAutoRepeat(repeat);
        // Shortcuts start out muted and work only after EnableShortcuts(true), which normally
        // comes when the cursor enters the dialog.
        s->blockSignals(true);
        connect(s, &QShortcut::activated, this, action);
        m_apShortcuts.push_back(s);
    };
    // Going through click() makes the key obey the button's state: a disabled button ignores it.
    add(
        "deleteSelected", CShortcutHelper::eNONE, [this] { Button("m_pDeleteButton")->click(); }, true);
    add(
        "selectPrevious", CShortcutHelper::eNONE, [this] { OnSelectOther(0); }, true);
    add(
        "selectNext", CShortcutHelper::eNONE, [this] { OnSelectOther(1); }, true);
    const char* display[3] = {"displayNone", "displaySelected", "displayAll"};
    // click() also emits the press signal, so the key checks the button and reaches
    // OnDisplayGeometriesChanged just as the mouse does.
    for (int i = 0; i < 3; ++i)
        add(
            display[i], CShortcutHelper::eNONE, [this, i] { m_apDisplayButtons[static_cast<std::size_t>(i)]->click(); },
            true);
    const CShortcutHelper::EModifier modifiers[3] = {CShortcutHelper::eNONE, CShortcutHelper::eSHIFT,
                                                     CShortcutHelper::eCONTROL};
    const char* moves[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    // The code packs step and direction: shift with moveUp has m = 1 and n = 2, giving 6. Repeat
    // is off, so a held key makes one move and one write to the picker.
    for (int m = 0; m < 3; ++m)
        for (int n = 0; n < 4; ++n)
            add(
                moves[n], modifiers[m], [this, m, n] { OnMoveGeometry(4 * m + n); }, false);
    m_bShortcutsCreated = true;
}

void CGeometryPainter::EnableShortcuts(bool enable)
{
    if (!m_bShortcutsCreated) return;
    // Blocking signals leaves the shortcut registered, so it can still take its key while nothing
    // happens.
    for (QShortcut* s : m_apShortcuts) s->blockSignals(!enable);
}

void CGeometryPainter::showEvent(QShowEvent* event)
{
    // Both stay 0 if the picture does not set them, and the label then renders nothing.
    int w = 0, h = 0;
    (m_pPicture ? *m_pPicture : *m_pSessionPicture).ResultPicture(&w, &h);
    m_pLabel->SetWorkingSize(QSize(w, h));
    // Set before the timer starts, so the first tick does not count the time the dialog was
    // hidden.
    m_dLastTick = CEngineLink::ActualTime();
    m_pTimer->start();
    GUI::CDialog::showEvent(event);
    Update();
    setFocus();
}

void CGeometryPainter::hideEvent(QHideEvent* event)
{
    // A zero size makes the label's Update return early, so calls while hidden keep the last
    // pixmap.
    m_pLabel->SetWorkingSize(QSize(0, 0));
    m_pTimer->stop();
    GUI::CDialog::hideEvent(event);
}

// Entry turns on outlines, shading and shortcuts together; leaveEvent turns them off again.
void CGeometryPainter::enterEvent(QEnterEvent* event)
{
    SetShowGeometries(true);
    GUI::CDialog::enterEvent(event);
}

void CGeometryPainter::leaveEvent(QEvent* event)
{
    // A popup (the intensity menu) also sends a leave while the cursor stays over the editor.
    if (!geometry().contains(QCursor::pos())) SetShowGeometries(false);
    GUI::CDialog::leaveEvent(event);
}

void CGeometryPainter::OnUpdate() { Update(); }

// The picker must hold the new values before ForceValueUpdate is called, so the order matters.
void CGeometryPainter::OnUpdateGeometry()
{
    if (!m_pPicker) return;
    m_pLabel->Areas().GetGeometries(m_pPicker);
    m_pPicker->ForceValueUpdate();
}

void CGeometryPainter::OnSelectionChanged() { SyncSliderControls(true); }

// Copies in one direction per call: from the selected area to the sliders when fromArea is true,
// otherwise back. Does nothing without a selection.
void CGeometryPainter::SyncSliderControls(bool fromArea)
{
    CGeometryAreas& areas = m_pLabel->Areas();
    if (!areas.IsGeometrySelected()) return;
    // Starts from the area's complete data, so fields without a slider, such as the mode, keep
    // their values when d is written back.
    SGeometryData d = areas.GetSelectedData();
    if (fromArea) {
        m_apSliders[0]->SetValueF(d.m_fExponent);
        m_apSliders[1]->SetValueF(d.m_fSharpness);
        m_apSliders[2]->SetValueF(d.m_fIntensity);
        return;
    }
    d.m_fExponent = m_apSliders[0]->GetValueF();
    d.m_fSharpness = m_apSliders[1]->GetValueF();
    d.m_fIntensity = m_apSliders[2]->GetValueF();
    areas.SetSelectedData(d);
}

void CGeometryPainter::OnFinish() { accept(); }

void CGeometryPainter::OnReset()
{
    if (!m_pPicker) return;
    // With the option on, only answer 0, "Ja", goes on. Enter and Escape both lead to button 1,
    // "Nein", and keep the areas. With it off, the reset runs at once and is just logged.
    if (m_session.Options().m_bAutoSafeBox) {  // "Sicherheitsabfragen immer anzeigen"
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eQuestion;
        q.title = tr("Alle Geometrien löschen");
        q.text = tr("Sollen alle Geometrien wirklich gelöscht werden?");
        q.buttons = {tr("Ja"), tr("Nein")};
        q.defaultButton = 1;
        q.escapeButton = 1;
        if (m_prompt.Ask(q) != 0) return;
    } else
        std::cout << "CGeometryPainter::OnReset() -> Security query suppressed." << std::endl;
    // Here the picker changes first and the areas are reloaded from it, the reverse of edit().
    // OnUpdateGeometry then announces the new values.
    m_pPicker->ResetToDefaultValues(true);
    m_pLabel->Areas().SetGeometries(m_pPicker);
    OnUpdateGeometry();
    Update();
}

// Writes back and redraws even if the operation changed nothing, for example a move without a
// selection.
void CGeometryPainter::edit(const std::function<void(CGeometryAreas&)>& operation)
{
    if (!m_pPicker) return;
    operation(m_pLabel->Areas());
    OnUpdateGeometry();
    Update();
}

void CGeometryPainter::OnAddPos()
{
    edit([](CGeometryAreas& a) { a.AddGeometry(true); });
}

void CGeometryPainter::OnAddNeg()
{
    edit([](CGeometryAreas& a) { a.AddGeometry(false); });
}

void CGeometryPainter::OnInvertSelected()
{
    edit([](CGeometryAreas& a) { a.InvertSelectedGeometry(); });
}

void CGeometryPainter::OnDuplicateSelected()
{
    edit([](CGeometryAreas& a) { a.DuplicateSelectedGeometry(); });
}

void CGeometryPainter::OnDeleteSelected()
{
    edit([](CGeometryAreas& a) { a.DeleteSelectedGeometry(); });
}

void CGeometryPainter::OnInvertAll()
{
    edit([](CGeometryAreas& a) { a.InvertAll(); });
}

void CGeometryPainter::OnDisplayGeometriesChanged(int id)
{
    // An id other than 1 or 2 falls back to mode 0, no shading.
    m_uiDisplayMode = id == 1 ? 1u : (id == 2 ? 2u : 0u);
    Update();
}

void CGeometryPainter::OnContextmenu(int id, const QPoint& point)
{
    if (id != 0) return;
    QMenu menu(this);
    struct Entry {
        const char* text;
        float value;
    };
    for (const Entry& e :
         {Entry{"Darstellung stark", 0.7f}, Entry{"Darstellung normal", 0.5f}, Entry{"Darstellung schwach", 0.3f}}) {
        QAction* a = menu.addAction(tr(e.text));
        a->setCheckable(true);
        // The entries lie 0.2 apart, so a tolerance of 0.1 checks just the current one: at 0.5 the
        // others differ by 0.2.
        a->setChecked(std::fabs(m_fIntensity - e.value) < 0.1f);
        a->setData(e.value);
    }
    // exec blocks until the menu closes, so the handler runs while the local menu still exists.
    connect(&menu, &QMenu::triggered, this, [this](QAction* chosen) {
        m_fIntensity = chosen->data().toFloat();
        Update();
    });
    menu.adjustSize();
    // Moves the menu up by its own height, so it opens above the point.
    menu.exec(point - QPoint(0, menu.sizeHint().height()));
}

// Skips edit() because a new selection changes no area data and the picker needs no write. The
// sliders follow through selectionChanged.
void CGeometryPainter::OnSelectOther(int next)
{
    m_pLabel->Areas().SelectOther(next != 0);
    Update();
}

void CGeometryPainter::OnMoveGeometry(int code)
{
    if (code < 0 || code > 11) return;
    static constexpr int kStep[3] = {1, 5, 10};
    static constexpr int kDx[4] = {-1, 1, 0, 0}, kDy[4] = {0, 0, -1, 1};
    // Unpacks the shortcut's code: 11 gives 11 % 4 = 3, down, and 11 / 4 = 2, a step of 10, so the
    // offset is (0, 10).
    const QPoint offset(kDx[code % 4] * kStep[code / 4], kDy[code % 4] * kStep[code / 4]);
    edit([offset](CGeometryAreas& a) { a.MoveSelectedGeometry(offset); });
}

// Runs during a drag and leaves the picker alone; OnSliderControlFinished writes the final value
// once.
void CGeometryPainter::OnSliderControlUpdated()
{
    SyncSliderControls(false);
    Update();
}

void CGeometryPainter::OnSliderControlFinished()
{
    SyncSliderControls(false);
    OnUpdateGeometry();
    Update();
}

void CGeometryPainter::OnTimer()
{
    if (!m_pPicker || !isVisible()) return;
    // Passes the measured time instead of a fixed 100 ms, so the pulse keeps its speed when ticks
    // come late.
    m_pLabel->OnTimer(static_cast<float>(CEngineLink::TimeSince(m_dLastTick)));
    m_dLastTick = CEngineLink::ActualTime();
    // The pulse affects only what paintEvent draws, so a repaint is enough and the engine is not
    // asked for a new view.
    repaint();
}
