/*
 * Runs the browser dialog as a loop of timed frames: showEvent() loads the entries, measures how
 * long a frame takes and starts the timer, whose ticks call calcView(). Buttons, pointer and
 * shortcuts do not draw; they change the state of m_browser, and the next tick shows the result.
 * calcView() also records the entry under the pointer, which doubleClick() takes as the choice.
 * done() stops the timer, so frames are drawn only while the dialog is open.
 */
#include "CHistoryView.h"

#include <QDate>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <iostream>

#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CHistoryStore.h"
#include "CShortcutHelper.h"
#include "CWeightPainting.h"
#include "algorithmviewQScrollArea.h"

namespace {

QString tip(const QString& text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

struct SDaysEntry {
    const char* text;
    const char* icon;
};
// The order matters: the combo box index is passed to CHistoryBrowser::DayLimit(). The texts are
// only marked here and translated when the constructor fills the box.
const SDaysEntry kDays[] = {
    {QT_TRANSLATE_NOOP("CHistoryView", "heute"), "HistoryDays_1"},
    {QT_TRANSLATE_NOOP("CHistoryView", "1 Woche"), "HistoryDays_7"},
    {QT_TRANSLATE_NOOP("CHistoryView", "1 Monat"), "HistoryDays_30"},
    {QT_TRANSLATE_NOOP("CHistoryView", "3 Monate"), "HistoryDays_90"},
    {QT_TRANSLATE_NOOP("CHistoryView", "1 Jahr"), "HistoryDays_365"},
    {QT_TRANSLATE_NOOP("CHistoryView", "alle"), "HistoryDays_all"},
};

QPushButton* button(const QString& text, int width, bool checkable, bool checked, const QString& tooltip)
{
    auto* b = new QPushButton(text);
    b->setFixedSize(width, 34);
    b->setCheckable(checkable);
    b->setChecked(checked);
    b->setToolTip(tip(tooltip));
    return b;
}

}  // namespace

CHistoryView::CHistoryView(CDocumentSession& session, IPrompt& prompt, QWidget* parent, const QSize& screen)
    : QDialog(parent),
      m_session(session),
      m_prompt(prompt),
      m_viewSize(CHistoryBrowser::ViewSize(screen)),
      m_frame(m_viewSize)
{
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("History Viewer"));
    auto* main = new QHBoxLayout(this);
    // The layout fixes the dialog at its size hint, so the user cannot resize it away from the
    // fixed view size.
    main->setSizeConstraint(QLayout::SetFixedSize);
    auto* column = new QVBoxLayout;
    main->addLayout(column);
    column->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    auto* top = new QHBoxLayout;
    auto* empty = new QLabel;
    empty->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    top->addWidget(empty);
    m_pImageButton = button(tr("Bilder"), 146, true, true, tr("tooltip Histoyview ImageButton"));
    m_pProjectButton = button(tr("Projekte"), 146, true, false, tr("tooltip Histoyview ProjectButton"));
    m_pDaysBackComboBox = new GUI::CComboBox;
    m_pDaysBackComboBox->setFixedSize(130, 34);
    m_pDaysBackComboBox->setMaxVisibleItems(20);
    m_pDaysBackComboBox->setToolTip(tip(tr("Tooltip History Daysback")));
    for (const SDaysEntry& d : kDays)
        m_pDaysBackComboBox->addItem(QIcon::fromTheme(QString::fromLatin1(d.icon)), "  " + tr(d.text));
    // Starts with "alle". The signal is connected further down, so this does not filter yet;
    // resetData() does so on opening.
    m_pDaysBackComboBox->setCurrentIndex(5);
    top->addWidget(m_pImageButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(m_pProjectButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    top->addWidget(m_pDaysBackComboBox, 0, Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(top);

    m_pScrollArea = new algorithmviewQScrollArea;
    m_pScrollArea->setCursor(Qt::OpenHandCursor);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFixedSize(m_viewSize);
    // Without tracking, Qt reports moves only while a button is held, and hovering would not be
    // noticed. The label fills the viewport, so area, label and viewport all need it.
    m_pScrollArea->setMouseTracking(true);
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    m_pViewLabel = new QLabel;
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(m_viewSize);
    m_pViewLabel->setMouseTracking(true);
    m_pScrollArea->setWidget(m_pViewLabel);
    m_pScrollArea->viewport()->setMouseTracking(true);
    column->addWidget(m_pScrollArea, 0, Qt::AlignHCenter | Qt::AlignVCenter);

    auto* bottom = new QHBoxLayout;
    m_pClearButton = button(tr("History löschen"), 136, false, false, tr("tooltip History löschen"));
    m_pAutomaticButton = button(tr("Automatisch"), 136, true, false, tr("tooltip History automatisch"));
    m_pExitButton = button(tr("History Exit"), 136, false, false, tr("tooltip Historyview verlassen"));
    bottom->addWidget(m_pClearButton, 0, Qt::AlignLeft | Qt::AlignBottom);
    bottom->addWidget(m_pAutomaticButton, 0, Qt::AlignHCenter | Qt::AlignBottom);
    bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    column->addLayout(bottom);

    // clicked is emitted for user clicks and not by setChecked(), so the slots can set both
    // buttons without calling each other.
    connect(m_pImageButton, &QPushButton::clicked, this, &CHistoryView::imageButtonClicked);
    connect(m_pProjectButton, &QPushButton::clicked, this, &CHistoryView::projectButtonClicked);
    connect(m_pDaysBackComboBox, &QComboBox::currentIndexChanged, this, &CHistoryView::daysBackIndexChanged);
    connect(m_pScrollArea, &algorithmviewQScrollArea::doubleClick, this, &CHistoryView::doubleClick);
    connect(m_pScrollArea, &algorithmviewQScrollArea::wheelZoom, this, &CHistoryView::wheelZoom);
    connect(m_pScrollArea, &algorithmviewQScrollArea::cursorDrag, this, &CHistoryView::cursorDrag);
    connect(m_pScrollArea, &algorithmviewQScrollArea::mousePressed, this, &CHistoryView::mousePressed);
    connect(m_pClearButton, &QPushButton::clicked, this, &CHistoryView::clearClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &CHistoryView::exitClicked);
    // Connected for the dialog's whole life, so an entry created while it is hidden resets the
    // position as well.
    connect(&m_session, &CDocumentSession::historyEntryCreated, this, &CHistoryView::ResetPosition);
}

CHistoryView::~CHistoryView() = default;

void CHistoryView::CreateShortcuts(CShortcutHelper* helper)
{
    if (!helper) return;
    helper->SetCategory(QStringLiteral("HistoryViewer"));
    using Slot = void (CHistoryView::*)();
    const std::pair<const char*, Slot> names[6] = {
        {"previousPage", &CHistoryView::previousPage}, {"nextPage", &CHistoryView::nextPage},
        {"toStart", &CHistoryView::toStart},           {"toEnd", &CHistoryView::toEnd},
        {"toPrev", &CHistoryView::toPrev},             {"toNext", &CHistoryView::toNext},
    };
    for (int i = 0; i < 6; ++i) {
        QShortcut* s = helper->CreateShortcut(this, QString::fromLatin1(names[i].first));
        // When the helper returns no shortcut, the move simply has no key and its array place
        // stays null.
        if (s) connect(s, &QShortcut::activated, this, names[i].second);
        m_apShortcuts[std::size_t(i)] = s;
    }
}

void CHistoryView::ResetPosition(bool project)
{
    m_browser.ResetPosition(project ? CHistoryBrowser::eProjects : CHistoryBrowser::eImages);
}

// Brings the dialog to its opening state. The lists must be set before the filter runs on them.
// Filter choice and image or project choice are not reset here, so they survive from the last
// opening.
void CHistoryView::resetData()
{
    m_frame.ResetTitle();
    m_sHoveredEntry.clear();
    m_sSelectedEntry.clear();
    // Cleared on opening, so that leaving without a choice does not hand the previous entry to the
    // caller.
    setProperty("entryPath", QString());
    QStringList projects, images;
    m_session.History().CreateLists(&projects, &images, true, true, true);
    m_browser.SetEntries(images, projects);
    // Called directly because the combo box emits nothing while its index stays the same. It also
    // refreshes the counts on the buttons.
    daysBackIndexChanged();
    m_pAutomaticButton->setChecked(false);
    m_browser.ResetSweep();
    if (CEngineState::TimingOutput()) {
        std::cout << "History Viewer initialized... " << std::endl;
        std::cout << "Image Entries found: " << m_browser.Entries(CHistoryBrowser::eImages).size() << std::endl;
        std::cout << "Project Entries found: " << m_browser.Entries(CHistoryBrowser::eProjects).size() << std::endl;
    }
}

void CHistoryView::showEvent(QShowEvent* event)
{
    resetData();
    // The frame period: 1.5 times the mean of five rendered frames (the first is left out).
    float sum = 0.0f;
    for (int i = 0; i < 6; ++i) {
        // The first pass may have to read thumbnails from disk into the cache, which would distort
        // the mean. Each pass also advances the browser by one step.
        calcView();
        if (i > 0) sum += m_fRenderTime;
    }
    // Five frames of 8 ms add up to 40 and give 12 ms, which leaves the event loop time between
    // frames.
    const float measured = sum / 5.0f * 1.5f;
    m_browser.SetFrameTime(CHistoryBrowser::QuantiseFrameTime(measured));
    if (CEngineState::TimingOutput())
        std::cout << "Synctime " << measured << " to " << m_browser.FrameTime() << std::endl;
    // A repeated show event would otherwise leave a second timer running. Deleting a null pointer
    // does nothing.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &CHistoryView::calcView);
    m_pTimer->start(int(m_browser.FrameTime()));
    QDialog::showEvent(event);
}

// accept(), reject() and closing the visible window all end here in QDialog, so this one place is
// enough to stop the frames.
void CHistoryView::done(int r)
{
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

// Advances the browser, draws, and shows the result. The fade is paced by the duration of the
// previous frame, because that of the current one is known only at the end.
void CHistoryView::calcView()
{
    QElapsedTimer clock;
    clock.start();
    const float p = m_browser.Step(m_pAutomaticButton->isChecked());
    const int hovered = m_frame.Render(m_browser, p, m_pScrollArea->MousePosition(), m_fRenderTime);
    m_pViewLabel->setPixmap(QPixmap::fromImage(m_frame.Canvas()));
    // Stored as a path, not as an index, so a double click still names the entry seen in this
    // frame if the list changes in between.
    m_sHoveredEntry = hovered >= 0 ? m_browser.Shown().at(hovered) : QString();
    // Nanoseconds to milliseconds: 8000000 becomes 8.0. The time covers the conversion to a pixmap
    // too.
    m_fRenderTime = float(clock.nsecsElapsed()) / 1.0e6f;
}

void CHistoryView::imageButtonClicked()
{
    // A click on the button already down would release it, so its state is set explicitly and
    // exactly one kind stays marked.
    m_pImageButton->setChecked(true);
    m_pProjectButton->setChecked(false);
    m_browser.ShowKind(CHistoryBrowser::eImages);
}

void CHistoryView::projectButtonClicked()
{
    m_pImageButton->setChecked(false);
    m_pProjectButton->setChecked(true);
    m_browser.ShowKind(CHistoryBrowser::eProjects);
}

void CHistoryView::daysBackIndexChanged()
{
    // A day set through SetToday() takes precedence over the system date, which is read anew on
    // each call.
    const std::int64_t today = m_iToday > 0 ? m_iToday : QDate::currentDate().toJulianDay();
    m_browser.Filter(CHistoryBrowser::DayLimit(m_pDaysBackComboBox->currentIndex()), today);
    updateButtonTexts();
}

void CHistoryView::updateButtonTexts()
{
    m_pImageButton->setText(tr("Bilder") +
                            QString::asprintf(" (%d)", int(m_browser.Entries(CHistoryBrowser::eImages).size())));
    m_pProjectButton->setText(tr("Projekte") +
                              QString::asprintf(" (%d)", int(m_browser.Entries(CHistoryBrowser::eProjects).size())));
}

void CHistoryView::clearClicked()
{
    if (!CWeightPainting::AskSafetyQuestion(m_prompt, m_session.Options(), tr("History löschen?"),
                                            tr("Wollen Sie alle History Einträge endgültig löschen?"),
                                            {tr("Ja"), tr("Nein")}))
        return;
    m_session.History().ClearAll();
    // The cache finds pictures by path and knows nothing of deleted files. If a path were used
    // again, the old picture would appear.
    m_frame.ClearImageCache();
    close();
}

void CHistoryView::doubleClick()
{
    // Set before close(), which ends the modal run. close() reports Rejected even after a choice,
    // so a caller must go by the entry and not by the result. Over an empty place the selection
    // becomes empty and the dialog stays open.
    m_sSelectedEntry = m_sHoveredEntry;
    setProperty("entryPath", m_sSelectedEntry);
    if (m_sSelectedEntry.isEmpty()) return;
    m_pAutomaticButton->setChecked(false);
    close();
}

void CHistoryView::cursorDrag(qint32 dx, qint32)
{
    // A drag or press takes over from the automatic sweep; otherwise the sweep would go on moving
    // the strip under the user's hand.
    m_pAutomaticButton->setChecked(false);
    m_browser.Drag(dx);
}

void CHistoryView::mousePressed(qint32 x, qint32 y)
{
    m_pAutomaticButton->setChecked(false);
    // The band is that of the last frame drawn, which is what the user sees when pressing.
    m_browser.Press(x, y, m_frame.SliderBand());
}
