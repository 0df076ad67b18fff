/*
 * Turns timer ticks and mouse input into rendered frames. The input slots change only m_Motion and
 * the buttons; calcView, called by the timer, advances that state, has the picture rendered into a
 * shared scratch buffer and puts the outcome in the label. showEvent must run calcView once before
 * it starts the timer, because the tick interval is derived from the time that frame took. done
 * deletes the timer, so ticks arrive only between a show and the close. The invert switches are
 * read at each show and written at each click.
 */
#include "HDRPanoramaView.h"

#include <cstdint>

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include "CDocumentSession.h"
#include "CEngineState.h"
#include "CPanoramaViewLink.h"
#include "HDRCursor.h"
#include "HDRPixmapCreator.h"
#include "IResultPicture.h"
#include "panoviewQLabel.h"
#include "panoviewQScrollArea.h"

namespace {

// These are the key names stored in panorama.ini; with a changed name, switches saved earlier
// would read as false.
const char* const kVertikalKey = "mousevertikalinvert";
const char* const kHorizontalKey = "mousehorizontalinvert";

// The parent owns the button and the row only places it. A null icon gives a plain text button, as
// Reset, Automatic and Exit use.
QPushButton* addButton(QHBoxLayout* row, QWidget* parent, const QString& text, const char* icon, QSize size,
                       Qt::Alignment alignment, const QString& toolTip, bool checkable)
{
    auto* button = new QPushButton(text, parent);
    if (icon) button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    button->setFixedSize(size);
    button->setToolTip(HDRInfoDialog::ToolTipFrame(toolTip));
    button->setCheckable(checkable);
    row->addWidget(button, 0, alignment);
    return button;
}

}  // namespace

HDRPanoramaView::HDRPanoramaView(CDocumentSession& session, IPrompt&, QWidget* parent, const QSize& screen,
                                 const IResultPicture* picture)
    : HDRInfoDialog(parent), m_session(session), m_pPicture(picture), m_clock([] { return CEngineState::Now(); })
{
    const QSize view = CPanoramaMotion::ViewSize(screen);
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();
    setWindowTitle(tr("Panorama Viewer"));

    auto* column = new QVBoxLayout;
    RowLayout()->addLayout(column, 0);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pScrollArea = new panoviewQScrollArea(this);
    column->addWidget(m_pScrollArea);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(HDRCursor::DragDirection);
    // Dragging turns the view instead of scrolling, and the label is exactly as large as the area,
    // so there is nothing to scroll to.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pScrollArea->setMouseTracking(true);
    connect(m_pScrollArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pScrollArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);

    m_pLabel = new panoviewQLabel(m_pScrollArea);
    m_pLabel->setMouseTracking(false);
    m_pScrollArea->setWidget(m_pLabel);
    m_pLabel->setScaledContents(true);
    m_pLabel->setFixedSize(m_iViewWidth, m_iViewHeight);

    auto* row = new QHBoxLayout;
    column->addLayout(row);
    const QSize wide(106, 34), square(34, 34);
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignBottom, right = Qt::AlignRight | Qt::AlignBottom;
    m_pResetButton = addButton(row, this, tr("Panorama Reset"), nullptr, wide, left, tr("tooltip Panoramaview reset"),
                               false);
    m_pMouseVertikalInvertButton = addButton(row, this, QString(), "MouseInvertVertikal", square, right,
                                             tr("tooltip Panoramaview MouseVertikalInvert"), true);
    m_pMouseHorizontalInvertButton = addButton(row, this, QString(), "MouseInvertHorizontal", square, left,
                                               tr("tooltip Panoramaview MouseHorizontalInvert"), true);
    m_pAutoButton = addButton(row, this, tr("Panorama Automatic"), nullptr, wide, left,
                              tr("tooltip Panoramaview automatic"), true);
    m_pExitButton = addButton(row, this, tr("Panorama Exit"), nullptr, wide, right,
                              tr("tooltip Panoramaview verlassen"), false);
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
    connect(m_pMouseVertikalInvertButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseVertikalInvertClicked);
    connect(m_pMouseHorizontalInvertButton, &QPushButton::clicked, this,
            &HDRPanoramaView::mouseHorizontalInvertClicked);
    connect(m_pAutoButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);

    // A new document starts the view afresh.
    connect(&m_session, &CDocumentSession::documentClosing, this, &HDRPanoramaView::resetClicked);

    resetClicked();
    m_Motion.iAutoStep = 0;
}

QString HDRPanoramaView::SettingsFile() const
{
    return QDir(m_session.SettingsPath()).filePath(QStringLiteral("panorama.ini"));
}

// Fetches the source anew for each frame rather than caching it, so a changed result shows at the
// next rendered tick. calcView copes with a null pointer or a size of zero.
const unsigned short* HDRPanoramaView::picture(int* width, int* height) const
{
    if (m_pPicture) return m_pPicture->ResultPicture(width, height);
    return m_session.ResultBuffer(m_session.MergeView(), width, height);
}

void HDRPanoramaView::SetPixmap(const QPixmap& pixmap) { m_pLabel->setPixmap(pixmap); }

void HDRPanoramaView::MouseInvertFromSettings()
{
    // A folder in its place or a file that cannot be read counts as no file.
    const QFileInfo file(SettingsFile());
    if (!file.isFile() || !file.isReadable()) return;
    const QSettings settings(file.filePath(), QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) return;
    // A key absent from a readable file sets its switch to false, whereas the early returns above
    // leave both switches as they were.
    m_bMouseVertikalInvert = settings.value(kVertikalKey, false).toBool();
    m_bMouseHorizontalInvert = settings.value(kHorizontalKey, false).toBool();
    // setChecked does not emit clicked, so restoring the buttons does not write the file back.
    m_pMouseVertikalInvertButton->setChecked(m_bMouseVertikalInvert);
    m_pMouseHorizontalInvertButton->setChecked(m_bMouseHorizontalInvert);
}

void HDRPanoramaView::MouseInvertToSettings()
{
    // The values reach the disk at the latest when this local object is destroyed at the end of
    // the method.
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    settings.setValue(kVertikalKey, m_bMouseVertikalInvert);
    settings.setValue(kHorizontalKey, m_bMouseHorizontalInvert);
}

void HDRPanoramaView::showEvent(QShowEvent* event)
{
    m_Motion.bRedraw = true;
    calcView();
    // Uses the render time calcView has just stored in the label. The interval is then fixed for
    // this show; later frames update m_fRenderTime but not the timer.
    m_fTimerInterval = CPanoramaMotion::TimerInterval(m_pLabel->m_fRenderTime);
    // Null on the first show and after done, where delete does nothing; a show that did not follow
    // done replaces the old timer instead of running two.
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    // QTimer takes whole milliseconds, so an interval of 16.7 starts a 16 ms timer, while the
    // motion still advances by 16.7 per tick.
    m_pTimer->start(static_cast<int>(m_fTimerInterval));
    MouseInvertFromSettings();
    QDialog::showEvent(event);
}

void HDRPanoramaView::done(int r)
{
    // Stops the ticks before the dialog goes away. The null afterwards keeps the delete in the
    // next showEvent valid.
    delete m_pTimer;
    m_pTimer = nullptr;
    QDialog::done(r);
}

void HDRPanoramaView::calcView()
{
    const double start = m_clock();
    // Four bytes per pixel, widened to 64 bits before multiplying: a view of 800 x 600 needs
    // 1,920,000 bytes.
    const std::uint64_t bytes = std::uint64_t(m_iViewWidth) * std::uint64_t(m_iViewHeight) * 4;
    // When Tick reports nothing to draw, the method leaves before it touches the buffer, the
    // source or the stored render time.
    if (!CPanoramaMotion::Tick(m_Motion, m_fTimerInterval)) return;
    auto* view = bytes ? static_cast<unsigned int*>(CEngineState::ScratchBuffer(bytes)) : nullptr;
    int width = 0, height = 0;
    const unsigned short* source = picture(&width, &height);
    if (view && source && width > 0 && height > 0) {
        CPanoramaViewLink::Render(m_iViewWidth, m_iViewHeight, width, height, source, m_Motion.fYaw, m_Motion.fPitch,
                                  m_Motion.fZoom, view);
        // This QImage constructor wraps the scratch memory without copying it, so the buffer must
        // stay untouched until the pixmap has been made from the image.
        QImage image(reinterpret_cast<const uchar*>(view), m_iViewWidth, m_iViewHeight, 4 * m_iViewWidth,
                     QImage::Format_RGB32);
        HDRPixmapCreator creator(&image);
        SetPixmap(creator.m_Pixmap);
        ++m_iRenders;
    }
    // Stored even if no source was available; the time then covers only the failed attempt. The
    // redraw request is cleared in that case too.
    m_pLabel->m_fRenderTime = static_cast<float>(m_clock() - start);
    m_Motion.bRedraw = false;
}

void HDRPanoramaView::resetClicked()
{
    CPanoramaMotion::Reset(m_Motion);
    // Unchecking in code emits no clicked signal, so autoClicked does not run as well.
    m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::mouseVertikalInvertClicked()
{
    // A checkable button has already toggled when clicked arrives, so isChecked gives the new
    // state.
    m_bMouseVertikalInvert = m_pMouseVertikalInvertButton->isChecked();
    MouseInvertToSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked()
{
    m_bMouseHorizontalInvert = m_pMouseHorizontalInvertButton->isChecked();
    MouseInvertToSettings();
}

void HDRPanoramaView::autoClicked()
{
    if (m_pAutoButton->isChecked())
        CPanoramaMotion::StartAutomatic(m_Motion);
    else
        m_Motion.bAutomatic = false;
}

void HDRPanoramaView::exitClicked() { close(); }

void HDRPanoramaView::automaticOff() { m_pAutoButton->setChecked(false); }

void HDRPanoramaView::wheelZoom(qint32 iDelta)
{
    CPanoramaMotion::Wheel(m_Motion, iDelta);
    automaticOff();
}

void HDRPanoramaView::cursorDrag(qint32 iDeltaX, qint32 iDeltaY)
{
    // The deltas go in as X, Y and the switches in the same order: horizontal first, then
    // vertical.
    CPanoramaMotion::Drag(m_Motion, iDeltaX, iDeltaY, m_bMouseHorizontalInvert, m_bMouseVertikalInvert);
    automaticOff();
}
