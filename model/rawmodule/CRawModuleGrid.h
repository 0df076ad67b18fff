#pragma once
// CRawModuleGrid: the alignment grid over the RAW adjust dialog's large preview, without a widget.
// The spacing runs from max(m / 60, 3) at grid size 0 to max(m / 5, 3) at grid size 1 (m the
// smaller side of the contents, the size mapped onto 0.15..1 and squared), and the lines keep the
// view's centre in the middle of a cell, so no line passes through it. The grid covers the whole
// contents rectangle, not only the picture.
#include <QRect>
#include <QVector>

class CRawModuleGrid {
public:
    CRawModuleGrid() = delete;

    // The spacing in pixels for the contents (inclusive edges) and the grid size 0..1.
    static int Spacing(const QRect& contents, float gridSize);
    // The columns (vertical lines) and rows (horizontal lines) at that spacing; empty for empty contents.
    static QVector<int> Columns(const QRect& contents, int spacing);
    static QVector<int> Rows(const QRect& contents, int spacing);
};
