#include "HDRCursor.h"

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

void HDRCursor::Init()
{
    struct Entry {
        QCursor* cursor;
        const char* resource;
        int hotX, hotY;  // (-1, -1): the centre of the image
    };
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
