/*
 * Reads the list from disk for each query or change and keeps only the file's path in memory. Add
 * and Remove read the lines, edit them and hand the whole list to write(), so changes made to the
 * file elsewhere show up in the next call.
 */
#include "CPresetFavourites.h"

#include <QFile>
#include <QTextStream>

#include "CSafeFile.h"

CPresetFavourites::CPresetFavourites(const QString& userFolder)
    : m_sFilePath(userFolder + QStringLiteral("favourites.ini"))
{}

QStringList CPresetFavourites::Paths() const
{
    QStringList paths;
    QFile file(m_sFilePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return paths;
    QTextStream in(&file);
    while (!in.atEnd()) paths.append(in.readLine());
    return paths;
}

bool CPresetFavourites::Contains(const QString& path) const { return Paths().contains(path, Qt::CaseInsensitive); }

bool CPresetFavourites::Add(const QString& path)
{
    QStringList paths = Paths();
    // A path already listed is not appended, yet the file is still written, so the result tells
    // whether that write worked.
    if (!paths.contains(path, Qt::CaseInsensitive)) paths.append(path);
    return write(paths);
}

bool CPresetFavourites::Remove(const QString& path)
{
    QStringList paths = Paths();
    paths.removeAll(path);
    return write(paths);
}

bool CPresetFavourites::write(const QStringList& paths) const
{
    QByteArray text;
    for (const QString& p : paths) text += p.toUtf8() + '\n';
    return CSafeFile::Replace(m_sFilePath, text.constData(), text.size());
}
