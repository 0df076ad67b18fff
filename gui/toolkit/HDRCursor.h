#pragma once
// The program's custom mouse cursors: standard arrows until Init loads the fourteen 32 x 32 images
// from the embedded resources (":/cursor/...").
#include <QCursor>

class HDRCursor {
public:
    HDRCursor() = delete;
    // Loads every cursor; call once after the resources are registered and before any window uses
    // a cursor.
    static void Init();

    static QCursor Arrow;
    static QCursor Pipette;
    static QCursor ClosedHand;
    static QCursor OpenHand;
    static QCursor Cross;
    static QCursor Paint;
    static QCursor PaintStamp;
    static QCursor Smooth;
    static QCursor SmoothStamp;
    static QCursor DeGhost;
    static QCursor Clear;
    static QCursor ClearStamp;
    static QCursor DragDirection;
    static QCursor Fill;
};
