#pragma once
// CPresetPreviewQueue: which tile preview the presets dock computes next. A step takes first the next
// tile of the active category whose preview is missing, then the next missing one in list order of
// any category; with no active category (the "Alle" button) both are simply the next in list order.
// Filters do not matter: hidden tiles get their previews too.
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
    // The key of the first checked button from index 1 on (index 0, "Alle", is not looked at);
    // empty when none of them is checked.
    static QString ActiveCategory(const QVector<CPresetFilter::SButton>& buttons);
};
