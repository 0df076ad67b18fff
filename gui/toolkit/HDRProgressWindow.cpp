/*
 * Shows the progress bar, the coloured log and the buttons of one progress scope.
 * HDRProgressThread creates the window, feeds it through queued signals and deletes it, so the
 * slots run only while events are processed. The log is filled from the first message on but stays
 * hidden until one of the three methods that change the buttons shows it and enlarges the fixed
 * size. The window's place is kept in static rectangles, which lets the next window open where the
 * last one was moved.
 */
#include "HDRProgressWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "CSealedTextDocument.h"
#include "CStyleSheetCodes.h"
#include "Platform.h"

// These corners give a width of -3 - (-1) + 1 = -1, and the same height: a negative size means
// that no frame has been recorded yet.
QRect HDRProgressWindow::ProgressInitialPosition(QPoint(-1, -1), QPoint(-3, -3));
// Starts with width -1 as well; MoveToScreenPosition() uses it only once its width is positive.
QRect HDRProgressWindow::ProgressScreenPosition(QPoint(-1, -1), QPoint(-3, -3));

namespace {

// A guarded pointer: it turns null when the main window is destroyed, and centring then falls back
// to the screen.
QPointer<QWidget> g_mainWindow;

// The text is looked up at run time, so a caller has to mark its literal with QT_TRANSLATE_NOOP in
// this same context for the translation tools to find it.
QString toolTip(const char* text)
{
    const QString t = QCoreApplication::translate("HDRProgressWindow", text);
    return Platform::kWindowsToolTips ? "<H4><p>" + t + "</p></H4><p></p>" : "<H3><p>" + t + "</p></H3><p></p>";
}

// Not a valid style sheet as it stands: the STYLE_ codes, some with an offset such as +3, have to
// go through CStyleSheetCodes::Replace() before setStyleSheet().
const char* const kLogStyle =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
    "stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+2) } QScrollBar:vertical { border: 1px solid "
    "#STYLE_BORDERCOLOR; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+3, stop:1 "
    "#STYLE_BACKGROUND+2); width: 11px; margin: 22px 0 22px 0; } QScrollBar::handle:vertical { border: 1px solid "
    "#STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, "
    "stop: 0 #STYLE_MAINCOLOR-2, stop: 0.5 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR-1); min-height: 20px; } "
    "QScrollBar::handle:vertical:hover { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-2; "
    "background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0, stop: 0 #STYLE_MAINCOLOR, stop: 0.5 #STYLE_MAINCOLOR+2, "
    "stop: 1 #STYLE_MAINCOLOR+1); min-height: 20px; } QScrollBar::add-line:vertical { border: 1px solid "
    "#STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: "
    "1, stop:0 #STYLE_BACKGROUND+6, stop:1 #STYLE_BACKGROUND+3); height: 20px; subcontrol-position: bottom; "
    "subcontrol-origin: margin; } QScrollBar::sub-line:vertical { border: 1px solid #STYLE_BORDERCOLOR+1; "
    "border-radius: STYLE_BORDERRADIUS-2; background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 "
    "#STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND+6); height: 20px; subcontrol-position: top; subcontrol-origin: "
    "margin; } QScrollBar::up-arrow:vertical, QScrollBar::down-arrow:vertical { border: 1px solid "
    "#STYLE_BORDERCOLOR+1; width: 3px; height: 3px; background: white; } QScrollBar::add-page:vertical, "
    "QScrollBar::sub-page:vertical { background: none; }";

const char* const kBarStyle =
    "QProgressBar { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND, stop: 0.50 "
    "#STYLE_BACKGROUND+1, stop: 1.0 #STYLE_BACKGROUND); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS; color: #STYLE_PROBARTEXTCOL; font: bold 11px; text-align: center; } QProgressBar::chunk { "
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-1, stop: 0.50 "
    "#STYLE_MAINCOLOR+3, stop: 1.0 #STYLE_MAINCOLOR-2);  border-radius: STYLE_BORDERRADIUS-2; margin:  2px;  color: "
    "#STYLE_PROBARTEXTCOL; }";

const char* const kButtonStyle =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 "
    "#STYLE_BACKGROUND+2); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: "
    "#STYLE_TEXTCOLOR+1; } QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
    "0 #STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); border: 1px solid #STYLE_BORDERCOLOR; border-radius: "
    "STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR-4; } QPushButton:hover { background-color: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px "
    "solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } "
    "QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: "
    "STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } QPushButton:checked { background-color: qlineargradient(x1: "
    "0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid "
    "#STYLE_MAINCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; } QPushButton:pressed { "
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 "
    "#STYLE_MAINCOLOR-1); border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-1;  color: "
    "#STYLE_TEXTCOLOR+1; }";

// The button has no parent yet; it gets one when it is added to the layout of a window.
QPushButton* iconButton(const char* icon, const char* tip)
{
    auto* button = new QPushButton;
    button->setFixedSize(34, 34);
    button->setIcon(QIcon::fromTheme(icon));
    button->setToolTip(toolTip(tip));
    button->setStyleSheet(GUI::CStyleSheetCodes::Replace(kButtonStyle));
    return button;
}

}  // namespace

void HDRProgressWindow::SetMainWindow(QWidget* window) { g_mainWindow = window; }

HDRProgressWindow::HDRProgressWindow(const QString& title) : QWidget(nullptr), m_sBaseTitle(title)
{
    // CustomizeWindowHint drops the default title bar buttons, so no close button is offered.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(title);

    m_pLog = new QTextEdit;
    CSealedTextDocument::Seal(m_pLog);
    m_pLog->setReadOnly(true);
    m_pLog->setFixedHeight(200);
    m_pLog->setStyleSheet(GUI::CStyleSheetCodes::Replace(kLogStyle));
    // Hidden before the layout is measured, otherwise the first fixed size would include its 200
    // pixels.
    m_pLog->hide();
    m_pBar = new QProgressBar;
    m_pBar->setFixedWidth(400);
    m_pBar->setRange(0, 100);
    m_pBar->setValue(0);
    m_pBar->setTextVisible(true);
    m_pBar->setStyleSheet(GUI::CStyleSheetCodes::Replace(kBarStyle));
    m_pWaitIcon = new QLabel;
    m_pWaitIcon->setFixedSize(34, 34);
    m_pWaitIcon->setAlignment(Qt::AlignCenter);
    m_pWaitIcon->setScaledContents(false);
    m_pWaitIcon->setPixmap(QIcon::fromTheme("ProgressWait").pixmap(32, 32));
    m_pContinue = iconButton("ProgressContinue", QT_TRANSLATE_NOOP("HDRProgressWindow", "Fortfahren"));
    m_pContinue->hide();
    m_pCancel = iconButton("ProgressStop", QT_TRANSLATE_NOOP("HDRProgressWindow", "Abbrechen"));
    // Cancel stays disabled and hidden until EnableCancelButton() is called.
    m_pCancel->setEnabled(false);
    m_pCancel->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    auto* top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(m_pLog, 0);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addWidget(m_pBar, 0);
    bottom->addWidget(m_pWaitIcon, 0);
    bottom->addWidget(m_pContinue, 0);
    bottom->addWidget(m_pCancel, 0);
    layout->addLayout(top, 0);
    layout->addLayout(bottom, 0);
    // Also fits the size through adjustSize(), which has to happen before size() is frozen below.
    MoveToScreenPosition();
    // The size without the log; room for the 200 px log is made when it is shown.
    setFixedSize(size());
}

void HDRProgressWindow::MoveToScreenPosition()
{
    adjustSize();
    // Only the corner is reused, not the size, because the recorded frame may come from a window
    // with its log open and this one may have it closed.
    if (ProgressScreenPosition.width() > 0) {
        move(ProgressScreenPosition.topLeft());
        return;
    }
    QRect area;
    if (g_mainWindow)
        area = g_mainWindow->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    QRect frame = frameGeometry();
    frame.moveCenter(area.center());
    move(frame.topLeft());
}

void HDRProgressWindow::receiveMessage(SMessage sMessage, f32 fOverallProgress)
{
    // A pure progress report has no text and adds no line to the log.
    if (!sMessage.text.isEmpty()) {
        const QColor colour = sMessage.level == 1   ? QColor(255, 255, 128)
                              : sMessage.level >= 2 ? QColor(255, 128, 128)
                                                    : QColor(128, 255, 128);
        // A message may name files (a file name may look like markup): it is added as plain text, in its colour,
        // and the log follows it when it stood at its end.
        QScrollBar* bar = m_pLog->verticalScrollBar();
        // Has to be read before the insertion, which can raise the maximum. A log that does not
        // scroll yet counts as being at its end (0 >= 0); one the user has scrolled up stays where
        // it is.
        const bool atEnd = bar->value() >= bar->maximum();
        // A separate cursor on the document leaves the user's own cursor and selection in the log
        // alone.
        QTextCursor end(m_pLog->document());
        end.movePosition(QTextCursor::End);
        // The first message uses the block an empty document already has, so three messages give
        // three blocks with no blank one at the top.
        if (!m_pLog->document()->isEmpty()) end.insertBlock();
        QTextCharFormat format;
        format.setForeground(colour);
        end.insertText(sMessage.text, format);
        if (atEnd) bar->setValue(bar->maximum());
    }
    // Zero leaves the bar unchanged. The fraction is cut off, not rounded: 0.5 shows 50 and 0.999
    // shows 99.
    if (fOverallProgress > 0.0f) m_pBar->setValue(static_cast<int>(fOverallProgress * 100.0f));
    // Only ever rises, so an information line after an error does not hide that the error
    // occurred.
    if (sMessage.level > m_uiHighestLevel) m_uiHighestLevel = sMessage.level;
}

// Starts from the base title each time, so titles do not pile up: base "Export" with "A" and then
// "B" ends as "Export B".
void HDRProgressWindow::updateWindowTitle(QString WindowTitle) { setWindowTitle(m_sBaseTitle + " " + WindowTitle); }

// Shows the log, making room for it in the fixed size.
static void showLog(HDRProgressWindow* window, QTextEdit* log)
{
    // Also false while the window itself is hidden; the steps below then run again and give the
    // same size.
    if (log->isVisible()) return;
    // setFixedSize() had set both limits to the small size; unless they are lifted, adjustSize()
    // could not make room for the log.
    window->setMinimumSize(0, 0);
    window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    log->show();
    window->adjustSize();
    window->setFixedSize(window->sizeHint());
}

// Called by HDRProgressThread::Quit() after an error. The prompt travels the normal way, through
// the live scope and back into receiveMessage(), and AddMessage() processes events meanwhile. The
// caller must therefore not hold the scope's mutex, which continueClicked() and the helper thread
// also take.
void HDRProgressWindow::EnableContinueButton()
{
    m_pWaitIcon->hide();
    m_pContinue->show();
    HDRProgressThread::AddMessage(
        0, QCoreApplication::translate("HDRProgressWindow", "Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"),
        2);
    showLog(this, m_pLog);
    // The window has just grown, so it is placed again for its new size.
    MoveToScreenPosition();
}

// The ending without an error, after KeepLogAtEnd(): no line is added to the log, and Cancel goes
// because Continue is the only choice left.
void HDRProgressWindow::ShowLogUntilContinue()
{
    m_pWaitIcon->hide();
    m_pCancel->hide();
    m_pContinue->show();
    showLog(this, m_pLog);
    MoveToScreenPosition();
}

// Swaps the wait icon and Continue for Cancel. No handler is attached here: the button is returned
// so that the caller can connect to its clicked signal.
QObject* HDRProgressWindow::EnableCancelButton(bool showLogArea)
{
    m_pWaitIcon->hide();
    m_pContinue->hide();
    m_pCancel->setEnabled(true);
    m_pCancel->show();
    if (showLogArea) showLog(this, m_pLog);
    MoveToScreenPosition();
    return m_pCancel;
}

// A close request from the system, such as Alt+F4, is refused; the scope's destructor hides and
// deletes the window instead, which does not pass through here.
void HDRProgressWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

void HDRProgressWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    const QRect frame = frameGeometry();
    // The first frame seen becomes the reference and is kept for the whole program run. A later
    // frame that differs from it in place or size is recorded as the position for the following
    // windows.
    if (ProgressInitialPosition.width() < 0 || ProgressInitialPosition.height() < 0) ProgressInitialPosition = frame;
    if (frame != ProgressInitialPosition) ProgressScreenPosition = frame;
}
