#include "CCollapsiblesFile.h"

#include <QFile>
#include <QSettings>
#include <iostream>

namespace {

const char* const kGroup = "PostProcessingDock";
const char* const kNames[CCollapsiblesFile::eSectionCount] = {"ToneMapping", "PostProcess", "Radar"};

}  // namespace

CCollapsiblesFile::CCollapsiblesFile(const QString& userFolder) : m_sPath(userFolder + "collapsibles.ini") {}

CCollapsiblesFile::States CCollapsiblesFile::Read() const
{
    // Read line by line rather than through QSettings: QSettings reports a damaged file only to the first reader
    // in a process and keeps what it could parse, so a half-read file could collapse a section by accident.
    // Here a line that is neither blank, a comment, a "[group]" header nor a "key=value" pair makes the whole
    // file count as damaged.
    States states;
    QFile file(m_sPath);
    if (!file.open(QIODevice::ReadOnly)) return states;
    States found;
    QString group;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) continue;
        if (line.startsWith('[')) {
            if (!line.endsWith(']')) return states;
            group = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        if (eq < 1) return states;
        const QString key = line.left(eq).trimmed(), value = line.mid(eq + 1).trimmed();
        for (int i = 0; i < eSectionCount; ++i) {
            if (group != QLatin1String(kGroup) || key != QLatin1String(kNames[i])) continue;
            if (value == QLatin1String("true")) found[i] = true;
            if (value == QLatin1String("false")) found[i] = false;
        }
    }
    return found;
}

bool CCollapsiblesFile::Write(const std::array<bool, eSectionCount>& open) const
{
    // The file holds these three states only: it is written afresh, so that a damaged file is replaced (QSettings
    // would keep a file it could not parse).
    if (QFile::exists(m_sPath)) QFile::remove(m_sPath);
    QSettings settings(m_sPath, QSettings::IniFormat);
    for (int i = 0; i < eSectionCount; ++i)
        settings.setValue(QString(kGroup) + '/' + kNames[i], open[static_cast<size_t>(i)]);
    settings.sync();
    const bool written = settings.status() == QSettings::NoError;
    if (!written)
        std::cout << "collapsibles.ini: " << m_sPath.toLocal8Bit().constData() << " could not be written" << std::endl;
    return written;
}
