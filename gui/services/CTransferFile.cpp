#include "CTransferFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include "CPathGuard.h"

CTransferFile CTransferFile::Read(const QString& path)
{
    QFile file(path);
    QString text;
    if (CPathGuard::OpenRegular(file, QIODevice::ReadOnly | QIODevice::Text)) text = QString::fromUtf8(file.readAll());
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
        // The XML reader decodes the character references; the text is taken as it is, never as markup (a
        // markup reader would fetch the style sheets and pictures that a value names).
        auto value = [&xml] { return xml.readElementText(QXmlStreamReader::IncludeChildElements); };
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
            // The host document's folder, where a send with the source-folder option writes: an
            // absolute folder, never one taken from the program's working folder.
            const QString v = value();
            if (v == QLatin1String("NA")) {
                t.m_sSourcePath.clear();
            } else if (QDir::isAbsolutePath(QString(v).replace(QLatin1Char('\\'), QLatin1Char('/')))) {
                t.m_sSourcePath = v + QLatin1Char('/');
            } else {
                t.m_sSourcePath.clear();
                t.m_slRefused << v;
            }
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
        const QString resolved = CPathGuard::Resolve(transferFolder, folder);
        if (CPathGuard::Contains(transferFolder, resolved, true)) {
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
        const QString image = CPathGuard::Resolve(importFolder, n);
        if (!n.isEmpty() && CPathGuard::Contains(importFolder, image))
            t.m_slImages << image;
        else
            t.m_slRefused << n;
    }
    if (!t.m_sExportImage.isEmpty()) {
        // The result is written under this name: one file name in the export folder, whatever folder
        // part the file gave it, and no link there that leads out of the folder.
        const QString exportFolder = t.m_sExportPath.isEmpty() ? transferFolder : t.m_sExportPath;
        const QString plain = CPathGuard::PlainFileName(t.m_sExportImage);
        if (plain.isEmpty() || !CPathGuard::Contains(exportFolder, exportFolder + QLatin1Char('/') + plain)) {
            t.m_slRefused << t.m_sExportImage;
            t.m_sExportImage.clear();
        } else {
            t.m_sExportImage = plain;
        }
    }
    return t;
}

bool CTransferFile::StartsFilterRun(const QString& startMessage)
{
    if (!startMessage.endsWith(QLatin1String(".lif"))) return false;
    return Read(startMessage).m_sPluginType == QLatin1String("FILTER");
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
