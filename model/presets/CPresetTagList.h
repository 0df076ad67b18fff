#pragma once
// CPresetTagList: the entries of the presets dock's tag list and the search text behind each.
// Entry 0 stands for a text of the user's own, entry 1 for an empty search field; both search for
// nothing. From entry 2 on come, in tile order, each preset's whole search tag and then every word
// of it (split at runs of non-word characters; letters of any script, digits and "_" are word
// characters), each text once: texts are compared exactly, so "sky" and "Sky" are two entries.
//
// Threading: plain values; any thread.
#include <QString>
#include <QStringList>
#include <QVector>

class CPresetTagList {
public:
    static constexpr int kOwnText = 0;
    static constexpr int kEmpty = 1;
    static constexpr int kFirstTag = 2;

    // Builds the list from the shown search tags in tile order; empty tags add nothing.
    explicit CPresetTagList(const QStringList& tags = {});

    // The search texts, parallel to the entries (the first two empty).
    const QStringList& Texts() const { return m_slTexts; }
    // Whether the entry is a whole tag ("AddonItem") rather than one of its words ("AddonItemPart").
    bool IsWholeTag(int entry) const { return m_vWhole.value(entry, false); }
    // The entry to show for a search text: kEmpty for an empty text, the entry whose text equals it
    // exactly from kFirstTag on, kOwnText for any other text.
    int EntryFor(const QString& text) const;

private:
    void add(const QString& text, bool whole);

    QStringList m_slTexts;
    QVector<bool> m_vWhole;
};
