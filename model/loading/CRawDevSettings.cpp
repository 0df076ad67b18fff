/*
 * Loads, saves and lists the dialog's stored options through one walk, forEachKey, which pairs
 * each key name with its field of SRawDevState. The visitor passed in decides what happens to a
 * pair: KeyLister collects the name, Reader parses into the field, Writer stores from it. A line
 * added to the walk therefore changes reading, writing and file order together. Writing has three
 * steps in a fixed order: the walk fills QSettings, CIniFloatVariants::Apply runs on it, and
 * putInKeyOrder rearranges the lines on disk.
 */
#include "CRawDevSettings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <cmath>
#include <iostream>

#include "CIniFloatVariants.h"

namespace {

// Hands each stored value of state to visit in the file's order: visit(key, bool&), visit(key, int&, count)
// for a combo index 0..count-1, visit(key, double&) and visit(key, float&) for a slider fraction. The white
// balance (list selection and temperature) and the alignment sliders are not stored: they start from their
// defaults in every run.
template <class State, class Visit>
void forEachKey(State& s, Visit&& visit)
{
    // The loop runs to imageTypes.size() and takes its names from here, so that array may hold at
    // most nine flags.
    static const char* const kTypes[] = {"Typ1Button", "Typ2Button", "Typ3Button", "Typ4Button", "Typ5Button",
                                         "Typ6Button", "Typ7Button", "Typ8Button", "Typ9Button"};
    for (std::size_t i = 0; i < s.imageTypes.size(); ++i) visit(kTypes[i], s.imageTypes[i]);
    visit("m_pColorspaceGroupBox", s.colorSpaceGroup);
    // The third argument is the number of choices, which Reader uses as the limit. Calls without
    // it are resolved by the field's own type, so changing a field's type also changes how it is
    // parsed and stored.
    visit("m_pColorspaceComboBox", s.colorSpace, SRawDevState::kColorSpaces);
    visit("m_pOrientationCheckBox", s.orientation);
    visit("m_pRAWOptimizeCheckBox", s.rawOptimize);
    visit("m_pScaleSpinBox", s.scale);
    visit("m_pScaleComboBox", s.scaleFilter, SRawDevState::kScaleFilters);
    visit("m_pWhiteBalanceGroupBox", s.whiteBalanceGroup);
    visit("m_pDenoiseGroupBox", s.denoiseGroup);
    visit("m_pDenoiseQualityButton1", s.denoiseQuality[0]);
    visit("m_pDenoiseQualityButton2", s.denoiseQuality[1]);
    visit("m_pDenoiseQualityButton3", s.denoiseQuality[2]);
    visit("m_pDenoiseSlider", s.denoiseSlider);
    visit("m_pDenoiseDarkCheckBox", s.denoiseDark);
    visit("m_pDenoiseHotPixelCheckBox", s.denoiseHotPixel);
    visit("m_pOptimizeGroupBox", s.optimizeGroup);
    visit("m_pOptimizeExposureCheckBox", s.optimizeExposure);
    visit("m_pOptimizeDarkGreyCheckBox", s.optimizeDarkGrey);
    visit("m_pOptimizeLightsCheckBox", s.optimizeLights);
    visit("m_pOptimizeUseSensorDataCheckBox", s.optimizeSensorData);
    visit("m_pAlignmentGroupBox", s.alignmentGroup);
    visit("m_pAlignmentQualityButton1", s.alignQuality[0]);
    visit("m_pAlignmentQualityButton2", s.alignQuality[1]);
    visit("m_pAlignmentQualityButton3", s.alignQuality[2]);
    visit("m_pAlignmentQualityButton4", s.alignQuality[3]);
    visit("m_pAlignmentAutoCropCheckBox", s.alignAutoCrop);
    visit("m_pAlignmentReduceArtifactsComboBox", s.alignInterpolation, SRawDevState::kInterpolations);
    visit("m_pAlignmentDisplacementCheckBox", s.alignShift);
    visit("m_pAlignmentRotateCheckBox", s.alignRotate);
    visit("m_pAlignmentZoomCheckBox", s.alignZoom);
    visit("m_pAlignmentDetailCheckBox", s.alignDetail);
    visit("m_pAlignmentMicroDetailsCheckBox", s.alignMicroDetails);
    visit("m_pAlignmentAlignGeneticCheckBox", s.alignGenetic);
    visit("m_pDeGhostGroupBox", s.deGhostGroup);
    visit("m_pDeGhostLocalCheckBox", s.deGhostLocal);
    visit("m_pDeGhostLocalComboBox", s.deGhostMethod, SRawDevState::kDeGhostMethods);
    visit("m_pDeGhostBlendSlider", s.deGhostBlend);
    visit("m_pDeGhostSlider", s.deGhostSlider);
    visit("m_pDeGhostPanoramaCheckBox", s.panorama);
    visit("m_pShowAgainCheckBox", s.showAgain);
}

// The template parameter and the defaulted count let one operator accept all forms of visit call;
// the value itself is not used.
struct KeyLister {
    QStringList keys;
    template <class T>
    void operator()(const char* key, T&, int = 0)
    {
        keys << QString::fromLatin1(key);
    }
};

// Applies the stored value of each present key when it has the control's form and range.
class Reader {
public:
    explicit Reader(const QSettings& settings) : m_settings(settings) {}

    // Text that is neither word, such as "1", leaves value alone. A missing key arrives as empty
    // text and fails both tests too, so present is asked last: a missing key passes silently, an
    // unusable one is reported. The other overloads follow the same pattern.
    void operator()(const char* key, bool& value)
    {
        const QString text = stored(key).toString().trimmed().toLower();
        if (text == QLatin1String("true"))
            value = true;
        else if (text == QLatin1String("false"))
            value = false;
        else if (present(key))
            reject(key);
    }
    void operator()(const char* key, int& index, int count)
    {
        bool ok = false;
        const int v = stored(key).toString().trimmed().toInt(&ok);
        // With a count of 3, "2" is taken, while "3", "-1" and "1.0" (no whole number) are
        // rejected.
        if (ok && v >= 0 && v < count)
            index = v;
        else if (present(key))
            reject(key);
    }
    void operator()(const char* key, double& value)
    {
        bool ok = false;
        const double v = stored(key).toString().trimmed().toDouble(&ok);
        if (ok && std::isfinite(v))
            value = v;
        else if (present(key))
            reject(key);
    }
    void operator()(const char* key, float& fraction)
    {
        float v = 0.0f;
        if (number(key, &v))
            fraction = v;
        else if (present(key))
            reject(key);
    }
    const QStringList& Rejected() const { return m_rejected; }

private:
    bool present(const char* key) const { return m_settings.contains(QString::fromLatin1(key)); }
    QVariant stored(const char* key) const
    {
        return present(key) ? m_settings.value(QString::fromLatin1(key)) : QVariant();
    }
    // A float variant or a decimal text, finite.
    bool number(const char* key, float* out) const
    {
        const QVariant v = stored(key);
        bool ok = false;
        // A float variant is converted directly; anything else goes through its text, so a plain
        // 0.25 in the file works as well.
        const float f = v.typeId() == QMetaType::Float ? v.toFloat(&ok) : v.toString().trimmed().toFloat(&ok);
        if (!ok || !std::isfinite(f)) return false;
        *out = f;
        return true;
    }
    void reject(const char* key)
    {
        m_rejected << QString::fromLatin1(key);
        std::cout << "rawdev.ini: unusable value of \"" << key << "\"; the control keeps its value" << std::endl;
    }

    // Only a reference is held, so the settings must outlive the reader.
    const QSettings& m_settings;
    QStringList m_rejected;
};

class Writer {
public:
    explicit Writer(QSettings& settings) : m_settings(settings) {}

    // The parameters are const references because Write passes a const state through the walk.
    void operator()(const char* key, const bool& value) { m_settings.setValue(QString::fromLatin1(key), value); }
    void operator()(const char* key, const int& index, int) { m_settings.setValue(QString::fromLatin1(key), index); }
    void operator()(const char* key, const double& value) { m_settings.setValue(QString::fromLatin1(key), value); }
    void operator()(const char* key, const float& value)
    {
        CIniFloatVariants::Set(m_settings, QString::fromLatin1(key), value);
    }

private:
    QSettings& m_settings;
};

// QSettings writes a section's keys sorted by name: the general section's lines are put into the order of
// keys, lines of other keys (left by other versions) after them.
bool putInKeyOrder(const QString& path, const QStringList& keys)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) return false;
    // Splitting and joining at the same character keeps everything but the moved lines byte for
    // byte; a final newline appears as an empty last element.
    QList<QByteArray> lines = in.readAll().split('\n');
    in.close();
    QByteArray out;
    qsizetype begin = lines.indexOf(QByteArrayLiteral("[General]"));
    // Without a general section there is nothing to order, which counts as success.
    if (begin < 0) return true;
    qsizetype end = begin + 1;
    while (end < lines.size() && !lines[end].startsWith('[')) ++end;
    QList<QByteArray> general = lines.mid(begin + 1, end - begin - 1);
    QList<QByteArray> ordered;
    for (const QString& key : keys) {
        // The '=' makes the whole key match, not just the beginning of a longer one.
        const QByteArray prefix = key.toLatin1() + '=';
        for (qsizetype i = 0; i < general.size(); ++i) {
            if (!general[i].startsWith(prefix)) continue;
            // Taking the line out leaves general with only the lines no key has claimed, which are
            // appended afterwards. Of a repeated key only the first line moves up.
            ordered << general.takeAt(i);
            break;
        }
    }
    ordered << general;
    lines.remove(begin + 1, end - begin - 1);
    for (qsizetype i = 0; i < ordered.size(); ++i) lines.insert(begin + 1 + i, ordered[i]);
    out = lines.join('\n');
    QSaveFile file(path);
    // QSaveFile replaces path only at commit, so a failed open or a short write leaves the
    // previous file in place.
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() && file.commit();
}

}  // namespace

const QStringList& CRawDevSettings::Keys()
{
    // Built on the first call and kept, so the returned reference stays valid. The state only
    // gives the walk fields to bind to.
    static const QStringList keys = [] {
        SRawDevState s;
        KeyLister lister;
        forEachKey(s, lister);
        return lister.keys;
    }();
    return keys;
}

QStringList CRawDevSettings::Read(const QString& path, SRawDevState& state)
{
    // An empty list therefore means either a missing file or one without unusable keys.
    if (!QFileInfo::exists(path)) return {};
    const QSettings settings(path, QSettings::IniFormat);
    Reader reader(settings);
    forEachKey(state, reader);
    return reader.Rejected();
}

bool CRawDevSettings::Write(const QString& path, const SRawDevState& state)
{
    QSettings settings(path, QSettings::IniFormat);
    Writer writer(settings);
    forEachKey(state, writer);
    // The reordering reads the file itself, not settings, so the values must be on disk before it
    // starts; it is skipped when Apply fails.
    return CIniFloatVariants::Apply(settings) && putInKeyOrder(settings.fileName(), Keys());
}
