#include "CSealedTextDocument.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTextEdit>
#include <QUrl>

#include "CPathGuard.h"

CSealedTextDocument::CSealedTextDocument(QObject* parent, const QStringList& folders)
    : QTextDocument(parent), m_slFolders(folders)
{}

CSealedTextDocument* CSealedTextDocument::Seal(QTextEdit* edit, const QStringList& folders)
{
    if (!edit) return nullptr;
    auto* document = new CSealedTextDocument(edit, folders);
    document->setDefaultFont(edit->font());
    edit->setDocument(document);
    return document;
}

CSealedTextDocument* CSealedTextDocument::Of(const QTextEdit* edit)
{
    return edit ? qobject_cast<CSealedTextDocument*>(edit->document()) : nullptr;
}

QVariant CSealedTextDocument::loadResource(int type, const QUrl& name)
{
    const QVariant loaded = loadAllowed(name);
    if (loaded.isValid() || type != QTextDocument::ImageResource) return loaded;
    // A picture the document gives no data for is read by the text layout itself, by its name and from the
    // disk: one transparent pixel stands in for it.
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    return blank;
}

QVariant CSealedTextDocument::loadAllowed(const QUrl& name) const
{
    QString embedded;
    if (name.scheme() == QLatin1String("qrc"))
        embedded = QLatin1Char(':') + name.path();
    else if (name.scheme().isEmpty() && name.path().startsWith(QLatin1Char(':')))
        embedded = name.path();
    if (!embedded.isEmpty()) {
        QFile file(embedded);
        if (file.open(QIODevice::ReadOnly)) return file.readAll();
        return QVariant();
    }
    // A relative name may lead to a regular file inside one of the folders, never out of it.
    if (!name.scheme().isEmpty() || !name.isRelative() || name.path().isEmpty() || QDir::isAbsolutePath(name.path()))
        return QVariant();
    for (const QString& folder : m_slFolders) {
        const QString path = QDir::cleanPath(folder + QLatin1Char('/') + name.path());
        if (!CPathGuard::Contains(QDir::cleanPath(folder), path) || !CPathGuard::ReadableFile(path)) continue;
        QFile file(path);
        if (CPathGuard::OpenRegular(file)) return file.readAll();
    }
    return QVariant();
}
