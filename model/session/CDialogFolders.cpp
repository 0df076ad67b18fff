/*
 * Looks up and stores dialog folders, opening the INI file anew for each access so that no copy is
 * held between calls. Ask ties the parts together: it puts the question, then passes the chosen
 * path to RememberChosen, which checks the options before writing.
 */
#include "CDialogFolders.h"

#include "CIniStore.h"

CDialogFolders::CDialogFolders(const QString& settingsPath, const COptionsStore& options)
    : m_sFile(settingsPath + QLatin1String(kFile)), m_options(options)
{}

QString CDialogFolders::Value(const QString& key) const
{
    if (!CIniStore::Exists(m_sFile)) return QString();
    return CIniStore(m_sFile).String(key);
}

void CDialogFolders::SetValue(const QString& key, QString path, bool stripFileName)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (stripFileName) {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        // "C:\a\b.jpg" is stored as "C:/a"; a path without any slash is stored whole.
        if (slash >= 0) path.truncate(slash);
    }
    CIniStore(m_sFile).SetValue(key, path);
}

QString CDialogFolders::StartFolder(COptionsStore::EPaths kind, const QString& fallback) const
{
    QString folder = m_options.GetPath(kind);
    if (folder.isEmpty()) folder = Value(QLatin1String(kDialogKey));
    return folder.isEmpty() ? fallback : folder;
}

void CDialogFolders::RememberChosen(COptionsStore::EPaths kind, const QString& file)
{
    if (m_options.GetPath(kind).isEmpty()) SetValue(QLatin1String(kDialogKey), file, true);
}

QString CDialogFolders::Ask(IPrompt& prompt, const IPrompt::SFileQuestion& question, COptionsStore::EPaths kind,
                            QString* selectedFilter)
{
    QString chosenFilter;
    // An empty list yields an empty path here, so a cancelled dialog changes neither the filter
    // nor the remembered folder.
    const QString path = prompt.AskFiles(question, &chosenFilter).value(0);
    if (path.isEmpty()) return path;
    if (selectedFilter) *selectedFilter = chosenFilter;
    RememberChosen(kind, path);
    return path;
}
