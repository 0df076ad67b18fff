#pragma once
// CPresetFilter: which preset tiles the presets dock shows, and the counts and enabled states of its
// category buttons. A tile passes when its preset is complete (no missing operator), matches the
// checked category button ("Alle" everything, "Favouriten" the favourites list, any other button its
// category key, compared exactly) and contains the search text, letter case ignored, in its display
// name with category or in its shown search tag. Incomplete presets are never shown and never counted.
//
// Threading: plain values; any thread.
#include <QString>
#include <QStringList>
#include <QVector>

class CPresetFilter {
public:
    // What the rule reads of one tile.
    struct SItem {
        QString category;          // the preset's category key ("user", "landscape", ...)
        QString nameWithCategory;  // the translated category, a space and the display name
        QString shownTag;          // the search tag as shown
        bool favourite = false;    // the preset file is in the favourites list
        bool missingEffects = false;
    };
    // A category button: its key and whether it is checked. Index 0 is "Alle".
    struct SButton {
        QString key;
        bool checked = false;
    };

    // The favourites list read once; Contains ignores letter case as the list does.
    class CFavouriteSet {
    public:
        explicit CFavouriteSet(const QStringList& paths);
        bool Contains(const QString& path) const;

    private:
        QStringList m_slLowerPaths;  // sorted, lower case
    };

    // The category rule alone: favouritesIndex is the index of the "Favouriten" button.
    static bool PassesCategory(const SItem& item, const QVector<SButton>& buttons, int favouritesIndex);
    // The search rule alone: an empty text passes everything.
    static bool PassesSearch(const SItem& item, const QString& text);
    // Both rules for every item, in order.
    static QVector<bool> Visible(const QVector<SItem>& items, const QVector<SButton>& buttons, int favouritesIndex,
                                 const QString& text);
    // Per button the number of complete presets it stands for: all of them for index 0, the
    // favourites for favouritesIndex, those with the button's key for the others.
    static QVector<int> Counts(const QVector<SItem>& items, const QVector<SButton>& buttons, int favouritesIndex);
    // A button's caption: "name: N" with a count above 0, the name alone otherwise.
    static QString Caption(const QString& name, int count);
};
