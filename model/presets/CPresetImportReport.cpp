/*
 * Gathers one line of rich text per file in a list for each section and joins the lists that are
 * not empty into the message. Add chooses the section from the check's code, AddFailed goes
 * straight to the faulty one, and both end in append, where the text is escaped.
 */
#include "CPresetImportReport.h"

#include <QCoreApplication>

#include "CPresetImportCheck.h"

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP entries below, or the headings stay
// untranslated.
QString reportText(const char* key) { return QCoreApplication::translate("HDRPresetsDockWidget", key); }

}  // namespace

QString CPresetImportReport::ShownName(const QString& path)
{
    QString shown = path;
    shown.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Without a separator lastIndexOf gives -1, so mid starts at 0 and the whole name stays.
    return shown.mid(shown.lastIndexOf(QLatin1Char('/')) + 1);
}

void CPresetImportReport::Add(int code, const QString& name)
{
    switch (code) {
    case CPresetImportCheck::eIMPORTABLE: append(eIMPORTED, name); break;
    case CPresetImportCheck::eALREADY_PRESENT: append(ePRESENT, name); break;
    case CPresetImportCheck::eINCOMPATIBLE: append(eINCOMPATIBLE, QLatin1Char(' ') + name); break;
    case CPresetImportCheck::eADDON: append(eADDON, name); break;
    // The three missing-key codes end here, as does any code without a case.
    default: append(eFAULTY, name); break;
    }
}

void CPresetImportReport::AddFailed(const QString& name, const QString& reason)
{
    append(eFAULTY, name + QStringLiteral(" (") + reason + QLatin1Char(')'));
}

void CPresetImportReport::append(ESection section, const QString& line)
{
    m_lines[section].append(QStringLiteral("<br/> - ") + line.toHtmlEscaped());
}

QString CPresetImportReport::Text() const
{
    // Indexed by ESection, so the order must match that enum.
    static const char* const headings[eSECTIONS] = {
        QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Importierte Presets:"),
        QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Bereits vorhandene Presets:"),
        QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Inkompatible Presets:"),
        QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Fehlerhafte Presets:"),
        QT_TRANSLATE_NOOP("HDRPresetsDockWidget", "Zu Addons gehörende Presets:")};
    QStringList sections;
    for (int s = 0; s < eSECTIONS; ++s) {
        if (m_lines[s].isEmpty()) continue;
        const char* colour = s == eIMPORTED ? "#5fbf5f" : "#bf5f5f";
        // Only the tag passes through arg; the lines are appended afterwards, so a "%1" in a file
        // name stays as it is.
        sections.append(QStringLiteral("<font color=\"%1\">").arg(QLatin1String(colour)) + reportText(headings[s]) +
                        m_lines[s].join(QString()) + QStringLiteral("</font>"));
    }
    return sections.join(QStringLiteral("<br/><br/>"));
}
