// CPostProcessing: reading and writing a preset as an INI file.
//
// Layout: [General] TimeStamp, DisplayName, Category, SearchTag, VersionMajor/Minor/Build/Family;
// one section per operator "Operator_%06i" (numbered from 0 without gaps) with Kernel, eType,
// bActive, iprecalcSmooth, bReadBWPoint, bCalcBW, bCalcGradation and per parameter the subgroup
// GetGroupNameByIndex(k) with eType and the array pfValues of uiValue = value * 1000 rounded.
// Keys match without regard to case when read, as the program's INI files always have.
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QSettings>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>

#include "CPostProcessing.h"
#include "CPathGuard.h"
#include "IPostProcessingEnvironment.h"

namespace {

// These four numbers go into each preset that ToSettings writes. FromSettings does not look at
// them, so changing them has no effect on which files can be read.
constexpr int kVersionMajor = 5;
constexpr int kVersionMinor = 52;
constexpr int kVersionBuild = 2653;
constexpr int kVersionFamily = 0;

// All keys of an INI file, looked up without regard to case ("a/b/c" paths).
class CaseInsensitiveIni {
public:
    // Takes a snapshot: all keys are copied out here and the QSettings object is gone when the
    // constructor returns, so later changes to the file are not seen.
    explicit CaseInsensitiveIni(const QString& path)
    {
        QSettings settings(CPathGuard::SettingsPath(path), QSettings::IniFormat);
        // QSettings presents the keys of [General] without a group prefix, so "TimeStamp" is found
        // under "timestamp" and an operator's kernel under "operator_000000/kernel".
        for (const QString& key : settings.allKeys()) m_values.insert(key.toLower(), settings.value(key));
        // Top-level group names: the first component of every key that has one.
        QStringList groups;
        for (const QString& key : settings.childGroups()) groups << key.toLower();
        groups.removeDuplicates();
        // FromSettings compares the i-th group with the i-th expected name, so the order has to be
        // fixed here.
        std::sort(groups.begin(), groups.end());
        m_groups = groups;
    }

    bool contains(const QString& key) const { return m_values.contains(key.toLower()); }
    // An absent key gives an invalid QVariant, which the callers' conversions turn into 0, false
    // or an empty string.
    QVariant value(const QString& key) const { return m_values.value(key.toLower()); }
    const QStringList& groups() const { return m_groups; }

    // Sorted names of the subgroups of group (lower case).
    QStringList subgroups(const QString& group) const
    {
        const QString prefix = group.toLower() + QLatin1Char('/');
        QStringList names;
        for (auto it = m_values.constBegin(); it != m_values.constEnd(); ++it) {
            if (!it.key().startsWith(prefix)) continue;
            const QString rest = it.key().mid(prefix.size());
            const int slash = rest.indexOf(QLatin1Char('/'));
            // Plain keys of the group, such as "kernel", have no further slash and are passed
            // over. A subgroup turns up once for each of its keys, which is why duplicates are
            // removed below.
            if (slash > 0) names << rest.left(slash);
        }
        names.removeDuplicates();
        // QHash iterates in no defined order, while the reader matches parameters by position.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    QHash<QString, QVariant> m_values;
    QStringList m_groups;
};

// Index 12 gives "Operator_000012". The zero padding makes text order equal to numeric order,
// which the sorted group list relies on.
QString operatorGroupName(int index) { return QStringLiteral("Operator_%1").arg(index, 6, 10, QLatin1Char('0')); }

}  // namespace

bool CPostProcessing::ToSettings(bool asUserPreset)
{
    QSettings settings(CPathGuard::SettingsPath(m_sSettingsPath), QSettings::IniFormat);
    // Without this, operators of a longer preset saved earlier at the same path would survive and
    // be read back as part of this one.
    settings.clear();
    // Only a preset that turns into a user preset gets a new time stamp; one that is already
    // "user" keeps its own. The change goes to the file alone: m_uiTimeStamp and m_sCategory stay
    // as they are.
    const bool becomesUser = asUserPreset && m_sCategory != QLatin1String("user");
    const quint32 stamp = becomesUser ? static_cast<quint32>(QDateTime::currentSecsSinceEpoch()) : m_uiTimeStamp;
    settings.setValue("TimeStamp", stamp);
    settings.setValue("DisplayName", m_sDisplayName);
    settings.setValue("Category", becomesUser ? QStringLiteral("user") : m_sCategory);
    settings.setValue("SearchTag", m_sSearchTag);
    settings.setValue("VersionMajor", kVersionMajor);
    settings.setValue("VersionMinor", kVersionMinor);
    settings.setValue("VersionBuild", kVersionBuild);
    settings.setValue("VersionFamily", kVersionFamily);
    for (int i = 0; i < m_vOperators.size(); ++i) {
        const SOperator& op = m_vOperators[i];
        settings.beginGroup(operatorGroupName(i));
        settings.setValue("Kernel", op.m_sKernel);
        settings.setValue("eType", op.m_eType);
        settings.setValue("bActive", op.m_bActive);
        settings.setValue("iprecalcSmooth", op.m_iPrecalcSmooth);
        settings.setValue("bReadBWPoint", op.m_bReadBWPoint);
        settings.setValue("bCalcBW", op.m_bCalcBW);
        settings.setValue("bCalcGradation", op.m_bCalcGradation);
        for (int k = 0; k < op.m_vParameters.size(); ++k) {
            const QString group = GetGroupNameByIndex(k);
            if (group.isEmpty()) break;  // a preset file holds 16 parameters per operator
            const SParameter& p = op.m_vParameters[k];
            settings.beginGroup(group);
            settings.setValue("eType", p.m_eType);
            int count = 0;
            // Finds the length without trailing zeros. With values only at indices 0 and 3, count
            // is 4, and the loop below writes entries 1 and 4 while leaving out the zeros between
            // them. An all-zero parameter still gets its eType, so its subgroup exists and the
            // numbering has no hole.
            for (int j = 0; j < 256; ++j)
                if (p.m_afValues[j] != 0.0f) count = j + 1;
            settings.beginWriteArray("pfValues", count);
            for (int j = 0; j < count; ++j) {
                if (p.m_afValues[j] == 0.0f) continue;
                settings.setArrayIndex(j);
                // Values are never negative; a negative one would wrap, so it is stored as 0.
                // Rounded, not truncated: a slider at position 251 of 1000 holds 0.251f, whose
                // product with 1000 is 250.99998, and must come back at 251.
                const float scaled = p.m_afValues[j] * 1000.0f;
                // The file keeps steps of 0.001: 0.0004f scales to 0.4, and adding 0.5 still
                // truncates to 0. A not-a-number value fails the comparison and is stored as 0
                // too.
                settings.setValue("uiValue", scaled > 0.0f ? static_cast<quint32>(scaled + 0.5f) : 0u);
            }
            settings.endArray();
            settings.endGroup();
        }
        settings.endGroup();
    }
    // Forces the write now, so that status() reports whether it succeeded.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool CPostProcessing::ToSettings(const QString& path, bool asUserPreset)
{
    // The one-argument overload works on m_sSettingsPath, so the path is swapped in for the call
    // and put back whatever the result.
    const QString saved = m_sSettingsPath;
    m_sSettingsPath = path;
    const bool ok = ToSettings(asUserPreset);
    m_sSettingsPath = saved;
    return ok;
}

// Returns false only when an operator was left out because its kernel is not in the catalogue. A
// missing file reads as one without keys: outside append mode the operators and header fields are
// emptied and the result is still true.
bool CPostProcessing::FromSettings()
{
    const CaseInsensitiveIni ini(m_sSettingsPath);
    // In append mode the header fields stay those of the current preset and the operators read
    // below are added behind the existing ones.
    if (!m_bAppendMode) {
        m_vOperators.clear();
        m_uiTimeStamp = static_cast<quint32>(ini.value("TimeStamp").toLongLong());
        m_sDisplayName = ini.value("DisplayName").toString();
        m_sCategory = ini.value("Category").toString();
        // The spelling differs from the key that is written, but both are lower-cased for the
        // lookup and meet at "searchtag".
        if (ini.contains("Searchtag")) {
            m_sSearchTag = ini.value("SearchTag").toString();
            m_sSearchTagTranslated = QCoreApplication::translate("PPPresetCategory", m_sSearchTag.toUtf8().constData());
        } else {
            m_sSearchTag = QString("");
            m_sSearchTagTranslated = QString("");
        }
    }

    IPostProcessingEnvironment& env = IPostProcessingEnvironment::current();
    bool complete = true;
    const QStringList& groups = ini.groups();
    for (int i = 0; i < groups.size(); ++i) {
        const QString group = operatorGroupName(i);
        // With groups 000000 and 000002 in the file, i = 1 expects 000001, so reading ends after
        // the first operator.
        if (groups[i] != group.toLower()) break;  // operators are numbered from 0 without gaps
        const QString kernel = ini.value(group + "/Kernel").toString();
        // Without a catalogue each kernel name is accepted. A skipped operator leaves no empty
        // row, so the ones after it move up in m_vOperators.
        if (env.hasOperatorCatalogue() && !env.isKernelInCatalogue(kernel)) {
            std::printf("%s - Missing Effect: %s\n", qPrintable(m_sSettingsPath), qPrintable(kernel));
            std::fflush(stdout);
            complete = false;
            continue;
        }
        SOperator op;
        op.m_sKernel = kernel;
        // The id is not stored in the file but derived from the kernel name, so operators with the
        // same kernel share it.
        op.m_uiId = qHash(kernel);
        op.m_eType = ini.value(group + "/eType").toInt();
        op.m_bActive = ini.value(group + "/bActive").toBool();
        op.m_iPrecalcSmooth = ini.value(group + "/iprecalcSmooth").toInt();
        op.m_bReadBWPoint = ini.value(group + "/bReadBWPoint").toBool();
        op.m_bCalcBW = ini.value(group + "/bCalcBW").toBool();
        op.m_bCalcGradation = ini.value(group + "/bCalcGradation").toBool();

        bool hasGeometry = false;
        const QStringList parameters = ini.subgroups(group);
        for (int k = 0; k < parameters.size(); ++k) {
            const QString name = GetGroupNameByIndex(k);
            // Parameters have to follow the order of GetGroupNameByIndex from index 0. The first
            // name that differs, or an index past the last name, ends the list and the rest is
            // ignored.
            if (name.isEmpty() || parameters[k] != name.toLower()) break;
            const QString base = group + '/' + name;
            SParameter p;
            p.m_eType = ini.value(base + "/eType").toInt();
            const int kindCount = ParameterValueCount(p.m_eType);
            if (kindCount == 0) continue;  // an unknown kind is dropped; the next parameter takes its row
            const int stored = ini.value(base + "/pfValues/size").toInt();
            // The size in the file is not taken at its word: for a kind with 12 values, 300
            // becomes 12 and -5 becomes 0.
            const int count = std::min(std::max(stored, 0), kindCount);
            for (int j = 0; j < count; ++j) {
                const QString key = base + QStringLiteral("/pfValues/%1/uiValue").arg(j + 1);
                // QSettings numbers array entries from 1, hence j + 1 in the key. A stored 251
                // becomes 0.251. Entries left out when writing keep the value a new SParameter
                // starts with.
                if (ini.contains(key)) p.m_afValues[j] = static_cast<float>(ini.value(key).toUInt()) * 0.001f;
            }
            hasGeometry |= p.m_eType == eGEO;
            op.m_vParameters.append(p);
        }
        // Each operator in the list ends up with at least one eGEO parameter; a missing one is
        // appended last, behind the parameters from the file.
        if (!hasGeometry) {
            std::printf("%s - added missing eGEO Param\n", qPrintable(kernel));
            std::fflush(stdout);
            SParameter geometry;
            geometry.m_eType = eGEO;
            op.m_vParameters.append(geometry);
        }
        m_vOperators.append(op);
    }
    return complete;
}

// Appends the operators of another preset to this one. The flag and the path must both be reset
// afterwards, or the next plain FromSettings would append instead of replace.
void CPostProcessing::FromSettings(const QString& path)
{
    const QString saved = m_sSettingsPath;
    m_sSettingsPath = path;
    m_bAppendMode = true;
    FromSettings();
    m_bAppendMode = false;
    m_sSettingsPath = saved;
}
