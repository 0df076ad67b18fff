/*
 * Turns INI values into key sequences and keeps a log of those it returned. The category must be
 * set first, since it is both the INI group and the first level of the log. GetShortcut by action
 * reads the value, picks one of three parsers by its prefix and passes the result to
 * AddShortcutToList; CreateShortcut goes through it too. The count, the indexed GetShortcut and
 * the printout look only at the log, so an action that was not asked for is absent there.
 */
#include "CShortcutHelper.h"

#include <QMetaEnum>
#include <QShortcut>
#include <QWidget>
#include <cstdio>

namespace {

QKeySequence::StandardKey standardKey(const QString& name)
{
    const QMetaEnum e = QMetaEnum::fromType<QKeySequence::StandardKey>();
    bool ok = false;
    // keyToValue gives -1 with ok false for an unlisted name, and UnknownKey itself is 0, so only
    // values above 0 pass.
    const int value = e.keyToValue(name.toLatin1().constData(), &ok);
    // Only exact enumerator names count; the unknown key gives the empty sequence.
    return ok && value > 0 ? static_cast<QKeySequence::StandardKey>(value) : QKeySequence::UnknownKey;
}

// Returns 0 for a name outside the table; the match is exact and case-sensitive.
int namedKey(const QString& name)
{
    static const struct {
        const char* name;
        int key;
    } kKeys[] = {{"Key_Left", Qt::Key_Left},   {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
                 {"Key_Down", Qt::Key_Down},   {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
                 {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter}};
    for (const auto& k : kKeys)
        if (name == QLatin1String(k.name)) return k.key;
    return 0;
}

// One key combination with the caller's modifier combined into its own.
QKeySequence withModifier(int keyAndModifiers, int modifier)
{
    // The bits are ORed, not added: adding Control, 0x04000000, to a key that already carries it
    // would give 0x08000000, which is Alt.
    if (keyAndModifiers == 0 && modifier == 0) return QKeySequence();
    return QKeySequence(keyAndModifiers | modifier);
}

}  // namespace

CShortcutHelper::CShortcutHelper(const QString& fileName)
    : m_pSettings(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{}

QKeySequence CShortcutHelper::GetShortcut(const QString& name, EModifier modifier)
{
    if (m_sCategory.isEmpty() || !m_pSettings) return QKeySequence();
    const QString key = QStringLiteral("%1/%2").arg(m_sCategory, name);
    if (!m_pSettings->contains(key)) return QKeySequence();
    // The INI reader splits a value with an unquoted comma into a list ("Ctrl+," reads as "Ctrl+" and
    // ""); joined again it is the text as written.
    const QString value = m_pSettings->value(key).toStringList().join(QLatin1Char(','));
    if (value.isEmpty()) return QKeySequence();
    QKeySequence result;
    // The prefix is 14 characters long, so "QKeySequence::Open" leaves "Open" for standardKey.
    if (value.left(14) == QLatin1String("QKeySequence::")) {
        result = QKeySequence(standardKey(value.mid(14)));
    } else if (value.left(4) == QLatin1String("Qt::")) {
        result = withModifier(namedKey(value.mid(4)), modifier);
    } else {
        const QKeySequence parsed = QKeySequence::fromString(value, QKeySequence::PortableText);
        // An empty sequence has no element 0 to read, so text that parses to nothing counts as key
        // 0. "Ctrl+K, Ctrl+C" keeps only Ctrl+K.
        result = withModifier(parsed.isEmpty() ? 0 : parsed[0].toCombined(), modifier);
    }
    AddShortcutToList(name, result);
    return result;
}

QShortcut* CShortcutHelper::CreateShortcut(QWidget* widget, const QString& name, EModifier modifier)
{
    const QKeySequence sequence = GetShortcut(name, modifier);
    if (sequence.isEmpty()) return nullptr;
    // The widget becomes the parent and so owns the shortcut; the returned pointer must not be
    // used after the widget is gone.
    auto* shortcut = new QShortcut(sequence, widget);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

void CShortcutHelper::AddShortcutToList(const QString& name, const QKeySequence& sequence)
{
    if (m_sCategory.isEmpty() || name.isEmpty() || sequence.isEmpty()) return;
    auto category = std::find_if(m_vCategories.begin(), m_vCategories.end(),
                                 [&](const SCategoryEntry& c) { return c.name == m_sCategory; });
    if (category == m_vCategories.end()) {
        m_vCategories.append({m_sCategory, {}});
        // append can move the storage and invalidate the iterator, so it is taken afresh from the
        // end.
        category = m_vCategories.end() - 1;
    }
    auto entry =
        std::find_if(category->keys.begin(), category->keys.end(), [&](const SKeyEntry& k) { return k.name == name; });
    if (entry == category->keys.end()) {
        category->keys.append({name, {}});
        entry = category->keys.end() - 1;
    }
    // A sequence is logged once per action. The text "O" asked for plainly and then with Control
    // leaves two entries, O and Ctrl+O, however often either is repeated.
    if (!entry->sequences.contains(sequence)) entry->sequences.append(sequence);
}

// The pointer leads into the vectors and holds only until AddShortcutToList next changes them.
const CShortcutHelper::SKeyEntry* CShortcutHelper::find(const QString& category, const QString& name) const
{
    for (const SCategoryEntry& c : m_vCategories)
        if (c.name == category)
            for (const SKeyEntry& k : c.keys)
                if (k.name == name) return &k;
    return nullptr;
}

int CShortcutHelper::GetNumberOfShortcuts(const QString& category, const QString& name) const
{
    const SKeyEntry* entry = find(category, name);
    return entry ? entry->sequences.size() : 0;
}

QKeySequence CShortcutHelper::GetShortcut(const QString& category, const QString& name, int index) const
{
    const SKeyEntry* entry = find(category, name);
    if (!entry || index < 0 || index >= entry->sequences.size()) return QKeySequence();
    return entry->sequences[index];
}

void CShortcutHelper::PrintShortcutList() const
{
    std::printf("\nList of registered shortcuts\n");
    for (const SCategoryEntry& c : m_vCategories) {
        std::printf("\n%s\n", qPrintable(c.name));
        for (const SKeyEntry& k : c.keys) {
            std::printf("  %s\n", qPrintable(k.name));
            for (const QKeySequence& s : k.sequences)
                std::printf("    %s\n", qPrintable(s.toString(QKeySequence::PortableText)));
        }
    }
    std::printf("\n");
    std::fflush(stdout);
}
