#include "CTransferFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

namespace {

// Element texts may carry character entities and tags: the plain text is what counts.
QString plain(const QString& html) { return QTextDocumentFragment::fromHtml(html).toPlainText(); }

// The cleaned absolute path of name taken in folder (name itself when absolute).
QString resolve(const QString& folder, const QString& name)
{
    const QString n = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(QDir::isAbsolutePath(n) ? n : folder + QLatin1Char('/') + n);
}

// True when path is folder or lies below it; both cleaned, symbolic links followed where they exist.
// A link on the way that leads nowhere is refused: where it points is not known until something is
// written through it.
bool inside(const QString& folder, const QString& path)
{
    // The deepest existing entry on the way is taken with its links resolved, the rest as it is;
    // empty when that entry is a dangling link.
    auto real = [](const QString& p) {
        QString head = QDir::cleanPath(p);
        QString tail;
        while (!head.isEmpty() && head != QLatin1String("/")) {
            const QFileInfo info(head);
            const QString canonical = info.canonicalFilePath();
            if (!canonical.isEmpty()) return QDir::cleanPath(canonical + tail);
            if (info.isSymLink()) return QString();
            const qsizetype slash = head.lastIndexOf(QLatin1Char('/'));
            tail = head.mid(slash) + tail;
            head = head.left(slash);
        }
        return QDir::cleanPath(p);
    };
    const QString f = real(folder);
    const QString p = real(path);
    if (f.isEmpty() || p.isEmpty()) return false;
    return p == f || p.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}

}  // namespace

CTransferFile CTransferFile::Read(const QString& path)
{
    QFile file(path);
    QString text;
    if (file.open(QIODevice::ReadOnly | QIODevice::Text)) text = QString::fromUtf8(file.readAll());
    return Parse(text, path);
}

CTransferFile CTransferFile::Parse(const QString& text, const QString& path)
{
    CTransferFile t;
    QStringList names;  // image entries in document order, resolved at the end
    static const QRegularExpression kImage(QStringLiteral("^Image(\\d{4,9})$"));
    QXmlStreamReader xml(text);
    while (!xml.atEnd() && !xml.hasError()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Invalid) t.m_bInvalidToken = true;
        if (token != QXmlStreamReader::StartElement) continue;
        const QString name = xml.name().toString();
        auto value = [&xml] { return plain(xml.readElementText(QXmlStreamReader::IncludeChildElements)); };
        if (name == QLatin1String("SourceApplication"))
            t.m_sSourceApplication = value();
        else if (name == QLatin1String("ImageCount"))
            t.m_iImageCount = value().trimmed().toInt();
        else if (name == QLatin1String("ImportPath"))
            t.m_sImportPath = value();
        else if (name == QLatin1String("ExportPath"))
            t.m_sExportPath = value();
        else if (name == QLatin1String("PluginType"))
            t.m_sPluginType = value();
        else if (name == QLatin1String("ExportImage"))
            t.m_sExportImage = value();
        else if (name == QLatin1String("SourcePath")) {
            const QString v = value();
            t.m_sSourcePath = v == QLatin1String("NA") ? QString() : v + QLatin1Char('/');
        } else if (t.m_iImageCount >= 1) {
            // "Image%04d" for an index below the count known at this point.
            const QRegularExpressionMatch m = kImage.match(name);
            if (!m.hasMatch()) continue;
            const int i = m.captured(1).toInt();
            if (i < t.m_iImageCount && name == QString::asprintf("Image%04d", i)) names << value();
        }
    }
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError) t.m_bInvalidToken = true;

    const QString transferFolder = QFileInfo(path).absolutePath();
    auto folderInTransfer = [&](QString& folder) {
        if (folder.isEmpty()) return;
        const QString resolved = resolve(transferFolder, folder);
        if (inside(transferFolder, resolved)) {
            folder = resolved;
        } else {
            t.m_slRefused << folder;
            folder.clear();
        }
    };
    folderInTransfer(t.m_sImportPath);
    folderInTransfer(t.m_sExportPath);
    const QString importFolder = t.m_sImportPath.isEmpty() ? transferFolder : t.m_sImportPath;
    for (const QString& n : names) {
        const QString image = resolve(importFolder, n);
        if (!n.isEmpty() && image != importFolder && inside(importFolder, image))
            t.m_slImages << image;
        else
            t.m_slRefused << n;
    }
    if (!t.m_sExportImage.isEmpty()) {
        const QString exportFolder = t.m_sExportPath.isEmpty() ? transferFolder : t.m_sExportPath;
        const QString image = resolve(exportFolder, t.m_sExportImage);
        if (image == exportFolder || !inside(exportFolder, image)) {
            t.m_slRefused << t.m_sExportImage;
            t.m_sExportImage.clear();
        }
    }
    return t;
}

CHandOverState::STransfer CTransferFile::Transfer() const
{
    return {m_sSourceApplication, m_sPluginType, m_sSourcePath, m_sExportImage, m_sImportPath, m_sExportPath};
}

QStringList CTransferFile::Description() const
{
    QStringList lines;
    if (m_bInvalidToken) lines << QStringLiteral("Invalid token found");
    lines << "SourceApplication: " + m_sSourceApplication << "ImageCount: " + QString::number(m_iImageCount)
          << "ImportPath: " + m_sImportPath << "ExportPath: " + m_sExportPath << "SourcePath: " + m_sSourcePath
          << "PluginType: " + m_sPluginType << "ExportFile: " + m_sExportImage;
    for (int i = 0; i < m_slImages.size(); ++i) lines << "Path of Image " + QString::number(i) + ": " + m_slImages[i];
    for (const QString& refused : m_slRefused) lines << "Refused path outside the transfer folder: " + refused;
    return lines;
}
