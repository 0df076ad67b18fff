#pragma once
// What the selective painter's painting view asks of the painting engine (CSePa_Painter): the tool
// mode, the open operation block, the blocks of strokes, picks and fills, the brush under the
// cursor and the result picture. The painter implements it; the view's tests use a recording fake.
// GUI thread only.
#include <QPoint>

#include "HelperSize.h"
#include "SSePa_Brush.h"

class ISePa_ViewPainter {
public:
    // The open block: none, strokes (left button down in a draw mode), a pick or a fill.
    enum EBlock { eNO_BLOCK = 0, eDRAW_BLOCK = 1, ePICK_BLOCK = 2, eFILL_BLOCK = 3 };

    virtual ~ISePa_ViewPainter() = default;

    // Add, add-clip, subtract, subtract-clip and smooth are the draw modes.
    virtual bool IsDrawMode() const = 0;
    virtual bool IsPickMode() const = 0;
    virtual bool IsFillMode() const = 0;
    // EBlock.
    virtual int BlockState() const = 0;

    virtual void BeginDrawBlock() = 0;
    // Each end returns whether the result picture changed.
    virtual bool EndDrawBlock() = 0;
    virtual void BeginPickBlock() = 0;
    virtual bool EndPickBlock() = 0;
    virtual void BeginFillBlock() = 0;
    virtual bool EndFillBlock() = 0;

    // The brush at a view position over an image pixel; (-1, -1) is no brush.
    virtual void GenerateBrush(const QPoint& viewPos, const QPoint& imagePos) = 0;
    // Commits the brush while a draw block is open and a mask is selected.
    virtual void CommitBrush() = 0;
    // preview true writes the pick preview (the overlay), false applies the pick to the selected mask.
    virtual void Pick(const QPoint& imagePos, bool preview) = 0;
    virtual void Fill(const QPoint& imagePos) = 0;

    virtual const SSePa_Brush& GetBrush() const = 0;
    // The result picture (16-bit RGB); invalid before the window opened.
    virtual Helper::SImageMetric GetDestImage() const = 0;
};
