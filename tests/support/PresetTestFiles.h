// Preset files and folders for the presets dock and tile suites: a data folder with its
// "settings/", a per-user folder, small preset files, and the usage counters the windows record.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>

#include "ISeriesWindows.h"
#include "TestSupport.h"

namespace PresetTest {

// Writes a preset file without operators (it reads as complete).
inline void WritePreset(const QString& path, const QString& name, const QString& category = "natural",
                        const QString& tag = QString())
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings ini(path, QSettings::IniFormat);
    ini.setValue("DisplayName", name);
    ini.setValue("Category", category);
    ini.setValue("TimeStamp", 1000);
    if (!tag.isEmpty()) ini.setValue("SearchTag", tag);
    ini.sync();
}

// A data folder (Data()) whose "settings/" holds the system presets, and a per-user folder (User()).
struct Folders {
    TestSupport::TempDir dir;
    QString Data() const { return QString::fromStdString(dir.path().string()) + "/data"; }
    QString System() const { return Data() + "/settings/"; }
    QString User() const { return QString::fromStdString(dir.path().string()) + "/user/"; }
    Folders() { QDir().mkpath(User()); }
};

// Twelve system presets, in tile order: 0 natural "Morgen" (tag "Sky, Sunset-Red"), 1 landscape
// "Berge", 2 architecture "Stadt" (tag "sky"), 3 landscape "Wiese", 4 glow "Nacht", 5 landscape
// "Skyline", 6 natural "Nebel", 7 natural "Leer", 8 to 11 landscape "See", "Tal", "Wald", "Fluss":
// seven landscapes, one glow preset, no user preset.
inline void WriteCatalogue(const Folders& folders)
{
    struct Entry {
        const char* name;
        const char* category;
        const char* tag;
    };
    const Entry entries[] = {{"Morgen", "natural", "Sky, Sunset-Red"}, {"Berge", "landscape", ""},
                             {"Stadt", "architecture", "sky"},          {"Wiese", "landscape", ""},
                             {"Nacht", "glow", ""},                     {"Skyline", "landscape", ""},
                             {"Nebel", "natural", ""},                  {"Leer", "natural", ""},
                             {"See", "landscape", ""},                  {"Tal", "landscape", ""},
                             {"Wald", "landscape", ""},                 {"Fluss", "landscape", ""}};
    int i = 0;
    for (const Entry& e : entries)
        WritePreset(folders.System() + QString("pp_v2_%1.ini").arg(i++, 2, 10, QChar('0')), e.name, e.category, e.tag);
}

// Records the usage counters for the lifetime of the object.
class RecordedCounters : public ISeriesWindows {
public:
    RecordedCounters() { m_pPrevious = ISeriesWindows::Set(this); }
    ~RecordedCounters() override { ISeriesWindows::Set(m_pPrevious); }
    void RecordStatistic(const QString& key, long long n) const override
    {
        for (long long i = 0; i < n; ++i) keys.append(key);
    }
    mutable QStringList keys;

private:
    ISeriesWindows* m_pPrevious;
};

}  // namespace PresetTest
