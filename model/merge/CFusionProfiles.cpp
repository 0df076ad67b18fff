/*
 * Stores the operator dock's settings in INI form and manages the folder of profile files. Write
 * and Read are the shared core and must agree on key names: Save and Load wrap them for a profile
 * file, while a caller with its own QSettings can use them directly. Write needs
 * CIniFloatVariants::Apply afterwards, as Save does, because the floats are only remembered until
 * then. Import uses Compatibility to decide which files may be copied; Load does not check the
 * version itself.
 */
#include "CFusionProfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "CIniFloatVariants.h"
#include "CMergePresets.h"
#include "CPathGuard.h"

namespace {

constexpr const char* kGroup = "OperatorDock/";

QString key(const char* name) { return QLatin1String(kGroup) + QLatin1String(name); }

// Row 1, slot 4 gives "OperatorDock/Operator0001/Parameter0004". The row is the index in the
// operator list, so stored values belong to whatever operator stands at that position.
QString slotKey(int row, int slot) { return QString::asprintf("OperatorDock/Operator%04i/Parameter%04i", row, slot); }

// An int key inside 0..limit - 1; fallback when missing or outside.
int intIn(const QSettings& s, const QString& k, int limit, int fallback)
{
    if (!s.contains(k)) return fallback;
    bool ok = false;
    const int v = s.value(k).toInt(&ok);
    // Text that is no whole number clears ok and ends in the fallback like an index out of range;
    // with limit 2 the values 0 and 1 pass and 2 does not.
    return ok && v >= 0 && v < limit ? v : fallback;
}

// Presence and conversion decide here; unlike intIn, the number's range is not looked at.
float floatOr(const QSettings& s, const QString& k, float fallback)
{
    if (!s.contains(k)) return fallback;
    bool ok = false;
    const float v = s.value(k).toFloat(&ok);
    return ok ? v : fallback;
}

bool boolOr(const QSettings& s, const QString& k, bool fallback)
{
    // For text from an INI file, QVariant takes an empty string, "0" and "false" as false and
    // other text as true.
    return s.contains(k) ? s.value(k).toBool() : fallback;
}

}  // namespace

void CFusionProfiles::Write(QSettings& settings, const SOperatorDockSettings& s, const std::vector<SMergeOperator>& ops,
                            EKeys keys)
{
    // These numbers must stay in step with kVersion: 5 x 100,000,000 + 52 x 100,000 + 2653 =
    // 505202653. Family 0 and version 200 are what Compatibility demands. Having no group in their
    // names, the keys land in [General].
    if (keys == EKeys::eProfile) {
        settings.setValue(QStringLiteral("VersionMajor"), 5);
        settings.setValue(QStringLiteral("VersionMinor"), 52);
        settings.setValue(QStringLiteral("VersionBuild"), 2653);
        settings.setValue(QStringLiteral("VersionFamily"), 0);
        settings.setValue(QStringLiteral("VersionVersion"), 200);
    }
    settings.setValue(key("Preset"), s.preset);
    settings.setValue(key("Operator"), s.op);
    // Slots without a slider get no key. An operator row beyond the stored parameters is written
    // as 0.0, so s.parameters may be shorter than ops.
    for (std::size_t i = 0; i < ops.size(); ++i)
        for (int j = 0; j < CMergeOperatorFile::kSlots; ++j)
            if (ops[i].sliders[j].exists)
                CIniFloatVariants::Set(settings, slotKey(int(i), j),
                                       i < s.parameters.size() ? s.parameters[i][j] : 0.0f);
    // A profile carries no name inside; its file name serves as the name. Reading one therefore
    // leaves base's profileName in place.
    if (keys == EKeys::eProject) settings.setValue(key("FusionProfileName"), s.profileName);
    CIniFloatVariants::Set(settings, key("Sigmoid"), s.sigmoid);
    CIniFloatVariants::Set(settings, key("DepthSmooth"), s.depthSmooth);
    settings.setValue(key("DepthInverted"), s.depthInverted);
    settings.setValue(key("BWMode"), s.bwMode);
    settings.setValue(key("IntegralFusion"), s.fusion);
    settings.setValue(key("IntegralMetricIndex"), s.metric);
    settings.setValue(key("m_pDeGhostGroupBox"), s.deGhost.on);
    settings.setValue(key("m_pDeGhostLocalCheckBox"), s.deGhost.local);
    settings.setValue(key("m_pDeGhostLocalComboBox"), s.deGhost.method);
    CIniFloatVariants::Set(settings, key("m_pDeGhostBlendSlider"), s.deGhost.blend);
    CIniFloatVariants::Set(settings, key("m_pDeGhostSlider"), s.deGhost.strength);
    settings.setValue(key("m_pDeGhostPanoramaCheckBox"), s.deGhost.panorama);
}

SOperatorDockSettings CFusionProfiles::Read(const QSettings& settings, const std::vector<SMergeOperator>& ops,
                                            const SOperatorDockSettings& base)
{
    SOperatorDockSettings s = base;
    // Slot values are the exception to the base rule: they are reset and sized to ops, so nothing
    // of base.parameters survives and the indexing below stays in range.
    s.parameters.assign(ops.size(), {});
    for (std::size_t i = 0; i < ops.size(); ++i)
        for (int j = 0; j < CMergeOperatorFile::kSlots; ++j)
            s.parameters[i][j] = ops[i].sliders[j].exists ? floatOr(settings, slotKey(int(i), j), 0.0f) : 0.0f;
    // The row limit follows the operators at hand; with an empty list no row fits and base.op
    // stays.
    s.op = intIn(settings, key("Operator"), int(ops.size()), base.op);
    s.preset = intIn(settings, key("Preset"), CMergePresets::kCount, base.preset);
    if (settings.contains(key("FusionProfileName")))
        s.profileName = settings.value(key("FusionProfileName")).toString();
    s.sigmoid = floatOr(settings, key("Sigmoid"), base.sigmoid);
    s.depthSmooth = floatOr(settings, key("DepthSmooth"), base.depthSmooth);
    s.depthInverted = boolOr(settings, key("DepthInverted"), base.depthInverted);
    s.bwMode = boolOr(settings, key("BWMode"), base.bwMode);
    s.fusion = intIn(settings, key("IntegralFusion"), kFusions, base.fusion);
    s.metric = intIn(settings, key("IntegralMetricIndex"), kMetrics, base.metric);
    s.deGhost.on = boolOr(settings, key("m_pDeGhostGroupBox"), base.deGhost.on);
    s.deGhost.local = boolOr(settings, key("m_pDeGhostLocalCheckBox"), base.deGhost.local);
    s.deGhost.method = intIn(settings, key("m_pDeGhostLocalComboBox"), kDeGhostMethods, base.deGhost.method);
    s.deGhost.blend = floatOr(settings, key("m_pDeGhostBlendSlider"), base.deGhost.blend);
    s.deGhost.strength = floatOr(settings, key("m_pDeGhostSlider"), base.deGhost.strength);
    s.deGhost.panorama = boolOr(settings, key("m_pDeGhostPanoramaCheckBox"), base.deGhost.panorama);
    return s;
}

bool CFusionProfiles::Save(const QString& path, const SOperatorDockSettings& s, const std::vector<SMergeOperator>& ops)
{
    QSettings settings(CPathGuard::SettingsPath(path), QSettings::IniFormat);
    Write(settings, s, ops, EKeys::eProfile);
    // The result comes from Apply, which deals with the floats that Write left remembered.
    return CIniFloatVariants::Apply(settings);
}

bool CFusionProfiles::Load(const QString& path, const std::vector<SMergeOperator>& ops,
                           const SOperatorDockSettings& base, SOperatorDockSettings* out)
{
    QFile file(path);
    // The file is opened once as a test, since QSettings treats a missing file as an empty one
    // without an error. Without this, Load would report success with base's values and zeroed
    // slots.
    if (!CPathGuard::OpenRegular(file)) return false;
    file.close();
    const QSettings settings(CPathGuard::SettingsPath(path), QSettings::IniFormat);
    // Malformed INI content shows up in the status; returning here comes before out is written.
    if (settings.status() != QSettings::NoError) return false;
    *out = Read(settings, ops, base);
    return true;
}

// The checks run in a fixed order: family, then version, then number, so a file failing several
// gets the code of the first. Missing number parts count as 0. A file that does not exist has no
// family key and gives -1.
int CFusionProfiles::Compatibility(const QString& path)
{
    const QSettings s(CPathGuard::SettingsPath(path), QSettings::IniFormat);
    // 64 bits: a major of 22 or more overflows 32 bits and could pass as an older version.
    long long number = 0;
    if (s.contains(QStringLiteral("VersionMajor")))
        number = s.value(QStringLiteral("VersionMajor")).toLongLong() * 100000000LL;
    if (s.contains(QStringLiteral("VersionMinor")))
        number += s.value(QStringLiteral("VersionMinor")).toLongLong() * 100000LL;
    if (s.contains(QStringLiteral("VersionBuild"))) number += s.value(QStringLiteral("VersionBuild")).toLongLong();
    // The default -1 keeps a missing family apart from the valid 0.
    const int family =
        s.contains(QStringLiteral("VersionFamily")) ? s.value(QStringLiteral("VersionFamily")).toInt() : -1;
    const int version = s.value(QStringLiteral("VersionVersion"), 0).toInt();
    if (family != 0) return -1;
    if (version != 200) return -2;
    // 5.52.2653 gives 505202653 and passes; 5.53.0 gives 505300000 and returns -3.
    return number < kVersion + 1 ? 1 : -3;
}

QStringList CFusionProfiles::Names(const QString& folder)
{
    // Case-sensitive: a profile is opened as its name + ".pfp", so "a.PFP" is no profile "a".
    QStringList names;
    const QStringList files =
        QDir(folder).entryList({QStringLiteral("*.pfp")}, QDir::Files | QDir::CaseSensitive, QDir::Name);
    // Four characters are the length of ".pfp", which the filter above guarantees at the end.
    for (const QString& f : files) names << f.chopped(4);
    return names;
}

QString CFusionProfiles::SafeName(const QString& name)
{
    static const QString kAllowed =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #");
    QString out = name;
    // Replacement is one for one, so the length stays: "Nacht: 1.5" becomes "Nacht_ 1_5".
    // Different names can meet in one result, as "a:b" and "a/b" both give "a_b".
    for (QChar& c : out)
        if (!kAllowed.contains(c)) c = QLatin1Char('_');
    return out;
}

CFusionProfiles::SImport CFusionProfiles::Import(const QStringList& paths, const QString& folder)
{
    SImport r;
    // When the folder cannot be made, the copies below fail and their names end up in failed. The
    // folder must end in "/", as the target is simply appended to it.
    QDir().mkpath(folder);
    for (QString path : paths) {
        // With one kind of separator the name is what follows the last "/"; without a separator
        // lastIndexOf gives -1 and the whole path is the name.
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        // The copy ends in ".pfp" as the folder lists its profiles: "a.PFP" becomes "a.pfp".
        QString target = name;
        if (target.endsWith(QStringLiteral(".pfp"), Qt::CaseInsensitive))
            target = target.chopped(4) + QStringLiteral(".pfp");
        const int code = Compatibility(path);
        r.lines << path + QStringLiteral(" -> ") + QString::number(code);
        if (code < 1) {
            // A chosen file lands in exactly one of the four lists, under its own name and not the
            // target's. Of two chosen files with the same target, the second finds the first one's
            // copy and goes to existing.
            r.refused.append({name, code});
        } else if (QFileInfo::exists(folder + target)) {
            r.existing << name;
        } else if (QFile::copy(path, folder + target)) {
            r.imported << name;
        } else {
            r.failed << name;
        }
    }
    return r;
}
