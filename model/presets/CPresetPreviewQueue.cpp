/*
 * Searches the tile list from its start on each call and keeps no position, so a tile comes back
 * until its calculated flag is set.
 */
#include "CPresetPreviewQueue.h"

int CPresetPreviewQueue::Next(const QVector<STile>& tiles, const QString& category)
{
    for (int i = 0; i < tiles.size(); ++i)
        if (!tiles[i].calculated && (category.isEmpty() || tiles[i].category == category)) return i;
    return -1;
}

int CPresetPreviewQueue::First(const QVector<STile>& tiles, const QString& category)
{
    const int i = Next(tiles, category);
    // An empty category matches every tile.
    return i >= 0 ? i : Next(tiles, QString());
}

QString CPresetPreviewQueue::ActiveCategory(const QVector<CPresetFilter::SButton>& buttons)
{
    for (int i = 1; i < buttons.size(); ++i)
        if (buttons[i].checked) return buttons[i].key;
    return QString();
}
