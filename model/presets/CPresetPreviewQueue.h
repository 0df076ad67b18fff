#pragma once
// CPresetPreviewQueue: which tile previews the presets dock computes in one timer step. A step takes
// first the next tile of the active category whose preview is missing, then the next missing one in
// list order of any category; with no active category (the "Alle" button), or once every preview of
// the active category exists, both are simply the next two in list order. Filters do not matter:
// hidden tiles get their previews too.
//
// Threading: plain values; any thread.
#include <QString>
#include <QVector>

#include "CPresetFilter.h"

class CPresetPreviewQueue {
public:
    struct STile {
        QString category;
        bool calculated = false;
    };

    // The first tile whose preview is missing and, with a non-empty category, whose category equals
    // it exactly; -1 when there is none.
    static int Next(const QVector<STile>& tiles, const QString& category);
    // The first preview of a step: the next missing one of the category, or of any category when
    // the category has none missing.
    static int First(const QVector<STile>& tiles, const QString& category);
    // The key of the first checked button from index 1 on (index 0, "Alle", is not looked at);
    // empty when none of them is checked.
    static QString ActiveCategory(const QVector<CPresetFilter::SButton>& buttons);
};
