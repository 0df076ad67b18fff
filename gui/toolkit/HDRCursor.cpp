/*
 * Holds the shared cursor objects, fills them from embedded images and empties them again at
 * shutdown. Init() walks a table of cursor, image and hot spot, and registers the release routine
 * on its first call. Widgets copy a QCursor when it is set, so one set before Init() keeps the old
 * shape.
 */
#include "HDRCursor.h"

#include <QCoreApplication>
#include <QPixmap>

QCursor HDRCursor::Arrow;
QCursor HDRCursor::Pipette;
QCursor HDRCursor::ClosedHand;
QCursor HDRCursor::OpenHand;
QCursor HDRCursor::Cross;
QCursor HDRCursor::Paint;
QCursor HDRCursor::PaintStamp;
QCursor HDRCursor::Smooth;
QCursor HDRCursor::SmoothStamp;
QCursor HDRCursor::DeGhost;
QCursor HDRCursor::Clear;
QCursor HDRCursor::ClearStamp;
QCursor HDRCursor::DragDirection;
QCursor HDRCursor::Fill;

namespace {

// Pixmap cursors must be released while the application still exists: the statics themselves are
// destroyed after it, when freeing a pixmap would no longer be safe.
void releaseCursors()
{
    // Assigning a default cursor drops the static's hold on its pixmap. A cursor added to Init()
    // must be listed here as well, or it would keep its pixmap beyond the application.
    for (QCursor* c :
         {&HDRCursor::Arrow, &HDRCursor::Pipette, &HDRCursor::ClosedHand, &HDRCursor::OpenHand, &HDRCursor::Cross,
          &HDRCursor::Paint, &HDRCursor::PaintStamp, &HDRCursor::Smooth, &HDRCursor::SmoothStamp, &HDRCursor::DeGhost,
          &HDRCursor::Clear, &HDRCursor::ClearStamp, &HDRCursor::DragDirection, &HDRCursor::Fill})
        *c = QCursor();
}

}  // namespace

void HDRCursor::Init()
{
    static bool releaseRegistered = false;
    if (!releaseRegistered) {
        // Qt runs this routine while the application object is being destroyed. A repeated Init()
        // reloads the images but does not register it again.
        qAddPostRoutine(releaseCursors);
        releaseRegistered = true;
    }
    struct Entry {
        QCursor* cursor;
        const char* resource;
        int hotX, hotY;  // (-1, -1): the centre of the image
    };
    // Hot spots count from the top left pixel: in a 32 x 32 image the pipette's (0, 31) is the
    // bottom left corner, and the cross gets (16, 16).
    const Entry entries[] = {
        {&Arrow, ":/cursor/Cursor_Arrow.png", 0, 0},
        {&Pipette, ":/cursor/Cursor_Pipette.png", 0, 31},
        {&ClosedHand, ":/cursor/Cursor_ClosedHand.png", 8, 8},
        {&OpenHand, ":/cursor/Cursor_OpenHand.png", 8, 8},
        {&Cross, ":/cursor/Cursor_Cross.png", -1, -1},
        {&Paint, ":/cursor/Cursor_Paint.png", 0, 0},
        {&PaintStamp, ":/cursor/Cursor_PaintStamp.png", 0, 0},
        {&Smooth, ":/cursor/Cursor_Smooth.png", 0, 0},
        {&SmoothStamp, ":/cursor/Cursor_SmoothStamp.png", 0, 0},
        {&DeGhost, ":/cursor/Cursor_DeGhost.png", 0, 0},
        {&Clear, ":/cursor/Cursor_Clear.png", 0, 0},
        {&ClearStamp, ":/cursor/Cursor_ClearStamp.png", 0, 0},
        {&DragDirection, ":/cursor/Cursor_DragDirection.png", 8, 8},
        {&Fill, ":/cursor/Cursor_Fill.png", 10, 21},
    };
    for (const Entry& e : entries) *e.cursor = QCursor(QPixmap(QString::fromLatin1(e.resource)), e.hotX, e.hotY);
}
