/*
 * Decides tile by tile what is shown: Visible requires both the category rule and the search rule.
 * Counts ignores the checked states and the search text, so the numbers on the buttons stay the
 * same while the user filters.
 */
#include "CPresetFilter.h"

#include <algorithm>

CPresetFilter::CFavouriteSet::CFavouriteSet(const QStringList& paths)
{
    m_slLowerPaths.reserve(paths.size());
    for (const QString& p : paths) m_slLowerPaths.append(p.toLower());
    // binary_search in Contains needs this order, and the sort has to follow the lower-casing
    // because that can change the order.
    std::sort(m_slLowerPaths.begin(), m_slLowerPaths.end());
}

bool CPresetFilter::CFavouriteSet::Contains(const QString& path) const
{
    return std::binary_search(m_slLowerPaths.cbegin(), m_slLowerPaths.cend(), path.toLower());
}

bool CPresetFilter::PassesCategory(const SItem& item, const QVector<SButton>& buttons, int favouritesIndex)
{
    if (item.missingEffects) return false;
    if (!buttons.isEmpty() && buttons[0].checked) return true;
    // A checked favourites button decides alone: a tile that is no favourite fails here even if
    // its own category button is checked as well. An index outside the list, such as -1, skips
    // this rule.
    if (favouritesIndex >= 0 && favouritesIndex < buttons.size() && buttons[favouritesIndex].checked)
        return item.favourite;
    for (int i = 1; i < buttons.size(); ++i)
        if (buttons[i].checked && buttons[i].key == item.category) return true;
    return false;
}

bool CPresetFilter::PassesSearch(const SItem& item, const QString& text)
{
    return item.nameWithCategory.contains(text, Qt::CaseInsensitive) ||
           item.shownTag.contains(text, Qt::CaseInsensitive);
}

QVector<bool> CPresetFilter::Visible(const QVector<SItem>& items, const QVector<SButton>& buttons, int favouritesIndex,
                                     const QString& text)
{
    QVector<bool> visible(items.size());
    for (int i = 0; i < items.size(); ++i)
        visible[i] = PassesCategory(items[i], buttons, favouritesIndex) && PassesSearch(items[i], text);
    return visible;
}

QVector<int> CPresetFilter::Counts(const QVector<SItem>& items, const QVector<SButton>& buttons, int favouritesIndex)
{
    QVector<int> counts(buttons.size(), 0);
    for (const SItem& item : items) {
        if (item.missingEffects) continue;
        for (int i = 0; i < buttons.size(); ++i) {
            // One item can count for several buttons: a favourite of category "landscape" adds one
            // to index 0, to the landscape button and to the favourites button.
            const bool counted =
                i == favouritesIndex ? item.favourite : (i == 0 || buttons[i].key == item.category);
            if (counted) ++counts[i];
        }
    }
    return counts;
}

QString CPresetFilter::Caption(const QString& name, int count)
{
    // arg() applies to the literal only, so a "%1" inside name stays as it is.
    return count > 0 ? name + QStringLiteral(": %1").arg(count) : name;
}
