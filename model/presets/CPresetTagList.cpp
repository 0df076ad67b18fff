/*
 * Flattens the tags into two parallel lists, texts and whole-tag flags, which only add extends, so
 * an index fits both.
 */
#include "CPresetTagList.h"

#include <QRegularExpression>

CPresetTagList::CPresetTagList(const QStringList& tags) : m_slTexts{QString(), QString()}, m_vWhole{false, false}
{
    // Letters beyond ASCII ("Häuser") are word characters too.
    static const QRegularExpression kNonWord(QStringLiteral("\\W+"),
                                             QRegularExpression::UseUnicodePropertiesOption);
    for (const QString& tag : tags) {
        if (tag.isEmpty()) continue;
        add(tag, true);
        // The tag "sky, blue sky" yields that text as entry 2, "sky" as 3 and "blue" as 4.
        for (const QString& word : tag.split(kNonWord, Qt::SkipEmptyParts)) add(word, false);
    }
}

void CPresetTagList::add(const QString& text, bool whole)
{
    // The first arrival fixes the flag: a word added earlier stays a word when a later tag
    // consists of it alone.
    if (m_slTexts.indexOf(text, kFirstTag) >= 0) return;
    m_slTexts.append(text);
    m_vWhole.append(whole);
}

int CPresetTagList::EntryFor(const QString& text) const
{
    if (text.isEmpty()) return kEmpty;
    const int i = int(m_slTexts.indexOf(text, kFirstTag));
    return i >= 0 ? i : kOwnText;
}
