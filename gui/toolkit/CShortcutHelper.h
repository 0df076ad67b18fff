#pragma once
// CShortcutHelper: reads the program's keyboard shortcuts from "shortcuts.ini" (one INI group per
// category, one key per action) and records every sequence it hands out per category and action,
// so the shortcut list shows exactly the shortcuts in force. The file is only read.
//
// Value forms: "QKeySequence::<StandardKey>" (the platform's sequence, no modifier added),
// "Qt::<Key_Left|Key_Right|Key_Up|Key_Down|Key_Plus|Key_Minus|Key_Space|Key_Enter>" (that key plus
// the modifier), or key-sequence text (its first combination plus the modifier). An empty or
// missing value means no shortcut. The caller's modifier is combined with the key's own
// modifiers: the text Ctrl+O asked with Control stays Ctrl+O.
#include <QKeySequence>
#include <QSettings>
#include <QString>
#include <QVector>
#include <memory>

class QShortcut;
class QWidget;

class CShortcutHelper {
public:
    enum EModifier { eNONE = 0, eSHIFT = 0x02000000, eCONTROL = 0x04000000 };

    struct SKeyEntry {
        QString name;
        QVector<QKeySequence> sequences;
    };
    struct SCategoryEntry {
        QString name;
        QVector<SKeyEntry> keys;
    };

    explicit CShortcutHelper(const QString& fileName);

    void SetCategory(const QString& category) { m_sCategory = category; }
    // The sequence of an action of the current category (empty when none); records it.
    QKeySequence GetShortcut(const QString& name, EModifier modifier = eNONE);
    // A window shortcut on widget for the action, or null when it has none; the caller connects it.
    QShortcut* CreateShortcut(QWidget* widget, const QString& name, EModifier modifier = eNONE);

    int GetNumberOfShortcuts(const QString& category, const QString& name) const;
    QKeySequence GetShortcut(const QString& category, const QString& name, int index) const;
    const QVector<SCategoryEntry>& Categories() const { return m_vCategories; }
    void PrintShortcutList() const;

private:
    void AddShortcutToList(const QString& name, const QKeySequence& sequence);
    const SKeyEntry* find(const QString& category, const QString& name) const;

    std::unique_ptr<QSettings> m_pSettings;
    QString m_sCategory;
    QVector<SCategoryEntry> m_vCategories;
};
