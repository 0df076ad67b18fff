/*
 * Mirrors the session's list of restore points as a row of boxes and turns clicks on them into
 * restore and delete requests. The list belongs to the session: a deletion goes to CUndoTimeline,
 * and the strip changes when entriesChanged brings control back to followEntries. That method
 * matches boxes to entries by serial, so surviving widgets are reused and merely change place.
 * Slots find their entry by looking up the sender among the items, which keeps them right after
 * entries have moved. m_vItems must therefore stay in the order of the session's list.
 */
#include "HDRTimelineDockWidget.h"

#include <algorithm>
#include <memory>
#include <new>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include "CDocumentSession.h"
#include "CExposureLabel.h"
#include "COptionsStore.h"
#include "CRawModulePictures.h"
#include "CRestorePoints.h"
#include "CUndoTimeline.h"
#include "GuiDrawing.h"
#include "HDRPixmapCreator.h"
#include "IPrompt.h"

namespace {

constexpr double kGB = 1024.0 * 1024.0 * 1024.0;
constexpr int kThumbWidth = CRestorePoints::kThumbWidth;
constexpr int kThumbHeight = CRestorePoints::kThumbHeight;
const char* const kMessageBoxStyle = "QPushButton{min-width:50px; min-height: 20px}";

}  // namespace

HDRTimelineDockWidget::HDRTimelineDockWidget(CDocumentSession& session, IPrompt& prompt, const QString& title,
                                             QWidget* parent)
    : QDockWidget(title, parent), m_session(session), m_prompt(prompt), m_sBaseTitle(title)
{
    setAllowedAreas(Qt::BottomDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setMinimumWidth(kMinimumWidth);
    setFixedHeight(kHeight);

    // The scroll area takes ownership of this widget in setWidget; the strip layout on it holds
    // the entry boxes.
    m_pContent = new QWidget(this);
    m_pStripLayout = new QHBoxLayout(m_pContent);
    m_pStripLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pStripLayout->setContentsMargins(10, 20, 10, 0);
    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->setWidget(m_pContent);
    setWidget(m_pScrollArea);
    m_vItems.reserve(100);

    CUndoTimeline& undo = m_session.Undo();
    connect(&undo, &CUndoTimeline::entriesChanged, this, &HDRTimelineDockWidget::followEntries);
    connect(&undo, &CUndoTimeline::levelChanged, this, &HDRTimelineDockWidget::SetTitle);
    // A new document starts without restore points, unless the window is going back to one of them.
    connect(&m_session, &CDocumentSession::documentClosing, this, &HDRTimelineDockWidget::Reset);
    // Entries that existed before the connections were made sent no signal to this dock, so they
    // are fetched once here; this call also sets the first title.
    followEntries();
}

// The member pointer chooses which widget of an item is compared, so one search serves the load
// buttons, the delete buttons and the labels. It works just within a slot started by a signal, as
// sender() is null otherwise; the test on from then yields -1.
template <class Part>
int HDRTimelineDockWidget::senderIndex(Part* SItem::*part) const
{
    const QObject* from = sender();
    for (std::size_t i = 0; i < m_vItems.size(); ++i)
        if (from && m_vItems[i].*part == from) return int(i);
    return -1;
}

int HDRTimelineDockWidget::LastIndex() const { return m_session.RestorePoints().NewestIndex(); }

void HDRTimelineDockWidget::SetTitle()
{
    const int n = GetEntryAmount();
    QString title = m_sBaseTitle;
    if (n >= 1) {
        const CRestorePoints& points = m_session.RestorePoints();
        title += QString::asprintf(" - %d ", n) + (n == 1 ? tr("Undo-Eintrag") : tr("Undo-Einträge"));
        // Untranslated, 3 entries with 1610612736 bytes used and 21474836480 bytes free add " - 3
        // Undo-Einträge - 1.50 GB (20.00 GB verfügbar)" to the base title.
        const double used = double(points.UsedBytes()) / kGB;
        if (used > 0) title += QString::asprintf(" - %.2f GB ", used);
        const qint64 free = points.FreeBytes();  // negative when the volume could not be asked
        if (free >= 0) title += QString::asprintf("(%.2f GB ", double(free) / kGB) + tr("verfügbar") + ")";
    }
    setWindowTitle(title);
}

void HDRTimelineDockWidget::SetAllUnselected()
{
    for (const SItem& item : m_vItems) item.label->SetChecked(false);
}

void HDRTimelineDockWidget::SetSelectedByIndex(int index)
{
    // An index outside the strip is ignored, so callers may pass -1 or the last index of an empty
    // strip.
    if (index >= 0 && index < GetEntryAmount()) m_vItems[std::size_t(index)].label->SetChecked(true);
}

// Thumbnail uses at(), so an index out of range throws std::out_of_range here, unlike in
// SetSelectedByIndex.
bool HDRTimelineDockWidget::IsSelected(int index) const { return Thumbnail(index)->m_bChecked; }

void HDRTimelineDockWidget::SetDefaultSizing(bool apply)
{
    if (apply && isFloating()) adjustSize();
}

// The strip is compared with the list after the reset. If the entries were kept, their serials
// still match and the same boxes stay.
void HDRTimelineDockWidget::Reset()
{
    m_session.RestorePoints().Reset();
    followEntries();
}

bool HDRTimelineDockWidget::DeleteItem(int index)
{
    if (index < 0 || index >= GetEntryAmount()) return false;
    // The entries follow the list once it changed (entriesChanged); a refused deletion changed nothing.
    if (m_session.Undo().DeleteItem(index)) return true;
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eWarning;
    q.title = tr("Löschen eines Undo-Punktes");
    q.text = tr("Der Undo-Punkt konnte nicht gelöscht werden: Der Ordner %1 oder ein neuerer Undo-Ordner lässt sich "
                "nicht entfernen oder umbenennen. Alle Undo-Punkte bleiben unverändert.")
                 .arg(QDir::toNativeSeparators(m_session.RestorePoints().Folder(index)));
    q.buttons = {tr("OK")};
    q.escapeButton = 0;
    q.styleSheet = QString::fromLatin1(kMessageBoxStyle);
    m_prompt.Ask(q);
    return false;
}

void HDRTimelineDockWidget::loadButtonClicked()
{
    // The index is taken before the signal goes out. A handler that adds a restore point makes
    // followEntries select the newest entry, so the selection of the clicked one has to follow the
    // emit.
    const int i = senderIndex(&SItem::load);
    if (i < 0) return;
    emit restoreRequested(i);
    SetAllUnselected();
    SetSelectedByIndex(i);
}

void HDRTimelineDockWidget::deleteButtonClicked()
{
    const int i = senderIndex(&SItem::remove);
    if (i < 0) return;
    if (m_session.Options().m_bAutoSafeBox) {
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eQuestion;
        q.title = tr("Löschen eines Undo-Punktes");
        q.text = tr("Soll dieser Undo-Punkt wirklich gelöscht werden?");
        q.buttons = {tr("Ja"), tr("Nein")};
        q.defaultButton = 1;
        q.escapeButton = 1;
        q.styleSheet = QString::fromLatin1(kMessageBoxStyle);
        // The answer is the button's position: 0 is "Ja". "Nein" is the default and the escape
        // answer, so dismissing the question keeps the entry.
        if (m_prompt.Ask(q) != 0) return;
    }
    DeleteItem(i);
}

void HDRTimelineDockWidget::labelEntered()
{
    const int i = senderIndex(&SItem::label);
    // An entry whose thumbnail could not be shown has an empty preview and gets no tool tip.
    if (i < 0 || m_vItems[std::size_t(i)].preview.isEmpty()) return;
    // Centred over the main window at the size "undo.png" was written in.
    const QWidget* host = parentWidget() ? parentWidget()->window() : window();
    const QRect g = host->geometry();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize picture = CRestorePoints::PictureSize(screen ? screen->geometry().size() : QSize());
    // QRect::right() is left + width - 1, hence the + 1. With left 100 and width 800, right is 899
    // and cx is 100 + 800 / 2 = 500.
    const int cx = g.left() + (g.right() - g.left() + 1) / 2, cy = g.top() + (g.bottom() - g.top() + 1) / 2;
    // The position is the tip's top left corner, so half the picture plus an allowance of 20 by 30
    // pixels is taken off the centre. For cx 500 and a picture 640 wide, x is 500 - 330 = 170.
    QToolTip::showText(QPoint(cx - (picture.width() + 20) / 2, cy - (picture.height() + 30) / 2),
                       m_vItems[std::size_t(i)].preview, m_vItems[std::size_t(i)].label);
}

void HDRTimelineDockWidget::closeEvent(QCloseEvent* event)
{
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

void HDRTimelineDockWidget::followEntries()
{
    // Works in four steps: collect the items in list order, destroy the boxes of vanished entries,
    // put the rest in place, then swap the vector. With serials 5, 6, 7 and entry 6 deleted, the
    // boxes of 5 and 7 are kept, that of 6 is destroyed, and 7 moves to position 1 with its folder
    // changed from 2 to 1.
    const CRestorePoints& points = m_session.RestorePoints();
    const int before = GetEntryAmount();
    std::vector<SItem> items;
    items.reserve(std::max<std::size_t>(100, std::size_t(points.EntryAmount())));
    // Indexed by the old position in m_vItems; whatever is still false after the loop has left the
    // session's list.
    std::vector<bool> kept(m_vItems.size(), false);
    bool added = false;
    for (int n = 0; n < points.EntryAmount(); ++n) {
        const CRestorePoints::SEntry& entry = points.Entry(n);
        const auto shown = std::find_if(m_vItems.begin(), m_vItems.end(),
                                        [&](const SItem& item) { return item.serial == entry.serial; });
        if (shown != m_vItems.end()) {
            kept[std::size_t(shown - m_vItems.begin())] = true;
            // The copy shares the widget pointers with the old item, which is why the loop below
            // must delete no box marked as kept.
            items.push_back(*shown);
        } else {
            items.push_back(makeItem(entry.serial, entry.dateTime, entry.thumbnail.data()));
            added = true;
        }
    }
    for (std::size_t k = 0; k < m_vItems.size(); ++k) {
        if (kept[k]) continue;
        // The box holds the label, the buttons and their layouts.
        delete m_vItems[k].box;
    }
    for (int n = 0; n < int(items.size()); ++n) {
        SItem& item = items[std::size_t(n)];
        // Boxes already at their position are not touched. makeItem appends a new box at the end
        // of the layout, so it may need moving here.
        if (m_pStripLayout->indexOf(item.box) != n) {
            m_pStripLayout->removeWidget(item.box);
            m_pStripLayout->insertWidget(n, item.box);
        }
        // An entry that moved down lives in another folder now: its preview follows.
        if (item.folder != n) {
            item.folder = n;
            // A new item starts with folder -1, so it passes through here as well and gets its
            // first preview text.
            if (item.picture) item.preview = previewText(item);
        }
    }
    // Must happen before processEvents below, which can run other handlers that read the items,
    // and before SetTitle, which counts them.
    m_vItems = std::move(items);
    // A deletion alone leaves selection and scroll position as they are.
    if (added) {
        SetAllUnselected();
        SetSelectedByIndex(GetEntryAmount() - 1);
        m_pContent->adjustSize();
        // The scroll area learns the strip's new width from the pending layout requests.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Only after the layout requests were handled does maximum() include the new box; set
        // earlier, the bar would stop short of the newest entry.
        m_pScrollArea->horizontalScrollBar()->setValue(m_pScrollArea->horizontalScrollBar()->maximum());
    }
    SetTitle();
    // Compares amounts, not entries: one entry gone and another added in the same pass sends no
    // signal.
    if (GetEntryAmount() != before) emit entryAmountChanged(GetEntryAmount());
}

HDRTimelineDockWidget::SItem HDRTimelineDockWidget::makeItem(int serial, const QString& caption,
                                                             const unsigned short* thumbnail)
{
    // The item comes back without folder and preview, because its place in the list is known to
    // followEntries alone.
    SItem item;
    item.serial = serial;
    item.caption = caption;
    item.box = new QGroupBox(caption, this);
    auto* row = new QHBoxLayout(item.box);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(4);
    m_pStripLayout->addWidget(item.box, 0);

    item.label = new CExposureLabel(this);
    // The label is created with the dock as parent, but adding it to the box's layout makes it a
    // child of the box, so deleting the box destroys it too. The same holds for the buttons below.
    row->addWidget(item.label);
    item.label->SetFixedSize(kThumbWidth, kThumbHeight);
    // A thumbnail shows; a click on it changes nothing.
    item.label->m_iBorderWidth = 2;
    item.label->m_bStayCheckedOnClick = true;
    item.label->m_bClicksDisabled = true;
    item.label->SetChecked(false);
    // A failed allocation gives null instead of an exception, and the entry then appears without a
    // picture but with its buttons. At 160 x 120 the buffer takes 160 * 120 * 4 = 76800 bytes.
    std::unique_ptr<unsigned int[]> argb(new (std::nothrow) unsigned int[std::size_t(kThumbWidth) * kThumbHeight]);
    if (argb && thumbnail) {
        CRawModulePictures::ConvertToARGB(thumbnail, kThumbWidth, kThumbHeight, argb.get());
        // QImage uses the buffer without copying it, so argb has to outlive image. A row is
        // kThumbWidth * 4 bytes, 640 for a width of 160.
        QImage image(reinterpret_cast<const uchar*>(argb.get()), kThumbWidth, kThumbHeight, kThumbWidth * 4,
                     QImage::Format_ARGB32);
        item.label->setPixmap(HDRPixmapCreator(&image).m_Pixmap);
        item.label->setScaledContents(true);
        item.picture = true;  // the preview names the folder the entry is placed in
        connect(item.label, &CExposureLabel::entered, this, &HDRTimelineDockWidget::labelEntered);
        connect(item.label, &CExposureLabel::left, this, &HDRTimelineDockWidget::labelLeft);
    }

    auto* column = new QVBoxLayout;
    // Has to come before the buttons are added, so that the column already belongs to the box when
    // it takes them in.
    row->addLayout(column);
    item.load = makeButton("TimelineLoad", QT_TR_NOOP("tooltip Timeline-Punkt einladen"),
                           &HDRTimelineDockWidget::loadButtonClicked);
    column->addWidget(item.load, 0, Qt::AlignTop | Qt::AlignHCenter);
    item.remove = makeButton("TimelineDelete", QT_TR_NOOP("tooltip Timeline-Punkt löschen"),
                             &HDRTimelineDockWidget::deleteButtonClicked);
    column->addWidget(item.remove, 0, Qt::AlignBottom | Qt::AlignHCenter);
    return item;
}

QPushButton* HDRTimelineDockWidget::makeButton(const char* icon, const char* toolTip,
                                               void (HDRTimelineDockWidget::*clicked)())
{
    auto* button = new QPushButton(this);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon)));
    // QT_TR_NOOP at the callers merely marks the texts for translation; the lookup happens here at
    // run time.
    button->setToolTip(GUI::ToolTipHeading(tr(toolTip)));
    button->setCheckable(false);
    button->setFixedSize(kButtonSize, kButtonSize);
    connect(button, &QPushButton::clicked, this, clicked);
    return button;
}

QString HDRTimelineDockWidget::previewText(const SItem& item) const
{
    // The file names are appended directly, so Folder() has to end in a separator.
    const QString folder = m_session.RestorePoints().Folder(item.folder);
    const QString png = folder + QStringLiteral("undo.png");
    // The choice is made when the text is built, not when the mouse enters; a picture written
    // later is not noticed until the entry's folder number changes.
    const QString path = QFileInfo::exists(png) ? png : folder + QStringLiteral("undo.jpg");
    // The caption is text, never markup; the picture is the restore point's own.
    return "<H3>" + item.caption.toHtmlEscaped() + "<br/>" + "</H3>" + "<img src = '" + path + "'" + ">";
}
