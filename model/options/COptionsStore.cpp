/*
 * Keeps the options of the dialog as members, reads them from options.ini, writes them back and
 * passes the engine-wide ones on through the MP_UI calls. Start has to come first: it finds the
 * limits and languages that loading checks against, and sets defaults, which FromSettings leaves
 * in place for most missing keys. FileText builds the file's text in a temporary folder, and
 * applyClicked puts it in place and then updates the engine. The language is the exception: it
 * lives with COptions and is not part of options.ini.
 */
#include "COptionsStore.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>

#include "CIniFloatVariants.h"
#include "COptions.h"
#include "CRestorePoints.h"
#include "IPrompt.h"
#include "MP_Settings.h"

namespace {

// The dialog's own texts: their translations are listed under its name.
QString dialogText(const char* text) { return QCoreApplication::translate("HDROptionsWindow", text); }

// Indexed by EPaths for reading and writing alike, so reordering the texts would hand stored
// folders to the wrong members.
const char* const kPathKeys[COptionsStore::ePATH_COUNT] = {"paths/projects", "paths/series", "paths/single",
                                                           "paths/results", "paths/presets"};
// Indexed by EExternals in the same way; the number stored under "external/index" counts in this
// order too.
const char* const kEditorKeys[COptionsStore::eEXTERNAL_COUNT] = {"external/editor", "external/editor_cs6",
                                                                 "external/editor_lr4", "external/editor_ele11"};

// Needs at least one item, since clamp requires its low end not to exceed its high end. With 4
// items, 7 becomes 3 and -1 becomes 0.
int clampIndex(int index, int items) { return std::clamp(index, 0, items - 1); }

// A double spin box's value: limited to its range, rounded to its decimals.
double spinValue(double value, double low, double high, int decimals)
{
    // 2.26 with one decimal becomes 22.6, then 23, then 2.3. The rounding also removes the tail of
    // a value that was read as float: 2.2000000477 becomes 2.2 again.
    const double scale = std::pow(10.0, decimals);
    return std::round(std::clamp(value, low, high) * scale) / scale;
}

// A slider's value at a fraction of its range, as the slider sets it: whole steps, truncated.
int sliderValue(float fraction, int low, int high)
{
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // The + 1 gives every step an equal share of the fraction, and min catches the upper end. From
    // 10 to 100, 0.5 gives 10 + int(45.5) = 55, and 1.0 gives 10 + 91 = 101, cut to 100.
    return std::min(high, low + int(float(high - low + 1) * fraction));
}

// The section and the name of a line "name=value" of an INI file.
QByteArray lineName(const QByteArray& line)
{
    const qsizetype eq = line.indexOf('=');
    // Empty for a line without "=" or with nothing before it; inKeyOrder drops such lines.
    return eq > 0 ? line.left(eq) : QByteArray();
}

// The file's lines rearranged: the sections in the order of the keys' groups, each section's keys in
// the order of keys ("Group/Name"); lines of keys not listed follow their section's listed ones.
QByteArray inKeyOrder(const QByteArray& text, const QStringList& keys)
{
    QList<QByteArray> sections;
    QHash<QByteArray, QList<QByteArray>> lines;
    QByteArray section;
    // The first pass only sorts the lines into their sections. Blank lines get lost here and are
    // put back between the sections below.
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2);
        } else if (!lineName(line).isEmpty()) {
            lines[section].append(line);
        }
    }
    // A section takes its place from the first key that names it, so the order of the Put calls
    // decides the order of the sections.
    for (const QString& key : keys) {
        const QByteArray group = key.section(QLatin1Char('/'), 0, 0).toLatin1();
        if (!sections.contains(group)) sections.append(group);
    }
    // Sections without a listed key come last, in the unspecified order of the hash.
    for (auto it = lines.cbegin(); it != lines.cend(); ++it)
        if (!sections.contains(it.key())) sections.append(it.key());

    QByteArray out;
    for (const QByteArray& group : sections) {
        QList<QByteArray> sectionLines = lines.value(group);
        if (sectionLines.isEmpty()) continue;
        if (!out.isEmpty()) out += '\n';
        out += '[' + group + "]\n";
        for (const QString& key : keys) {
            if (key.section(QLatin1Char('/'), 0, 0).toLatin1() != group) continue;
            const QByteArray name = key.section(QLatin1Char('/'), 1).toLatin1();
            for (qsizetype i = 0; i < sectionLines.size(); ++i) {
                if (lineName(sectionLines[i]) != name) continue;
                // takeAt removes the line, so that whatever is left after the loop is unlisted.
                // The list has changed by then, hence the break right after it.
                out += sectionLines.takeAt(i) + '\n';
                break;
            }
        }
        for (const QByteArray& rest : sectionLines) out += rest + '\n';
    }
    return out;
}

// Keys written in order, so that the file can be arranged in that order afterwards.
class COrderedWriter {
public:
    // Keeps a reference, so the QSettings object must outlive the writer.
    explicit COrderedWriter(QSettings& settings) : m_settings(settings) {}
    void Put(const QString& key, const QVariant& value)
    {
        m_settings.setValue(key, value);
        m_keys.append(key);
    }
    // Such values go through CIniFloatVariants, whose Apply has to run on the same settings before
    // the file is read; FileText does so after its last Put.
    void PutFloat(const QString& key, float value)
    {
        CIniFloatVariants::Set(m_settings, key, value);
        m_keys.append(key);
    }
    const QStringList& Keys() const { return m_keys; }

private:
    QSettings& m_settings;
    QStringList m_keys;
};

}  // namespace

// The default volume query returns the total size in GB. It stays at -1 if the engine call doesn't
// fill it in, and the callers take 0 or less as unknown.
COptionsStore::COptionsStore(const QString& settingsFolder)
    : m_sSettingsFolder(settingsFolder), m_volumeQuery([](const QString& folder) {
          double total = -1, free = -1;
          MP_UI_GetDiskSpaceInformationInGB(folder.toLocal8Bit().constData(), &total, &free);
          return total;
      })
{}

// Runs in a fixed order: limits and languages, defaults, stored values, engine. The values of the
// calculation page are not in options.ini, so they start from their defaults here.
void COptionsStore::Start()
{
    // Has to be read before the first applyClicked. That call sets the mode to 1 when the user has
    // switched OpenCL off, which would look here as if OpenCL were not available.
    m_bOpenCLEnabled = MP_UI_GetCalcForceMode() == 0;
    m_slLanguages.clear();
    for (const QString& locale : COptions::LOCALES)
        if (COptions::IsLocaleAvailable(locale)) m_slLanguages.append(locale);
    // Keeps the list from being empty, which first() below relies on.
    if (m_slLanguages.isEmpty()) m_slLanguages.append(QStringLiteral("en_GB"));
    m_sLanguage = m_slLanguages.first();
    FromLocale();
    const double total = m_volumeQuery(m_sSettingsFolder);
    // A volume of 465.7 GB gives a limit of 465. An unknown size gives 1, which keeps the range
    // from 1 to the limit valid for the clamp calls.
    m_iUndoSafetyMemMax = total > 0 ? std::max(1, int(total)) : 1;
    m_dUndoSafetyMemGB = std::clamp(m_dUndoSafetyMemGB, 1.0, double(m_iUndoSafetyMemMax));

    defaultClickedSelective(true, false, false, false, false);
    defaultClickedSelective(false, true, false, false, false);
    defaultClickedSelective(false, false, true, false, false);
    defaultClickedSelective(false, false, false, true, false);
    defaultClickedSelective(false, false, false, false, true);
    // On a first start the defaults become the file, which FromSettings then reads like any other.
    if (!QFileInfo::exists(FilePath())) applyClicked();
    FromSettings();
    // Passes the loaded values to the engine and rewrites the file: missing keys are added, values
    // out of range are stored corrected, and keys that FileText doesn't know disappear.
    applyClicked();
}

// Most keys change their member only when present, so a missing one keeps the current value. The
// folders, the first editor and "gamma/view" are read without that test and turn empty or false
// when missing; the editor index falls back to 0.
void COptionsStore::FromSettings()
{
    // QSettings keeps files it has read and takes a rewritten one of the same size and time stamp for
    // unchanged; this file is rewritten by this class outside QSettings, so it is read from a copy.
    QTemporaryDir snapshot;
    const QString copy = snapshot.path() + QStringLiteral("/options.ini");
    if (QFileInfo::exists(FilePath())) QFile::copy(FilePath(), copy);
    // Without a file there is no copy either, and the settings are simply empty. Declared after
    // snapshot, this object is destroyed before the temporary folder is removed.
    const QSettings s(copy, QSettings::IniFormat);
    const auto has = [&s](const char* key) { return s.contains(QLatin1String(key)); };
    const auto value = [&s](const char* key) { return s.value(QLatin1String(key)); };

    for (int i = 0; i < ePATH_COUNT; ++i) m_asPath[std::size_t(i)] = value(kPathKeys[i]).toString();
    if (has("external/useoriginalpath")) m_bUseOriginalPath = value("external/useoriginalpath").toBool();
    if (has("external/saveformat")) m_iSaveFormat = clampIndex(value("external/saveformat").toInt(), kSaveFormats);

    m_iExternal = 0;
    m_asExternal[eEXTERNAL_EDITOR] = value(kEditorKeys[eEXTERNAL_EDITOR]).toString();
    for (int i = eEXTERNAL_EDITOR_CS6; i < eEXTERNAL_COUNT; ++i)
        if (has(kEditorKeys[i])) m_asExternal[std::size_t(i)] = value(kEditorKeys[i]).toString();
    if (has("external/index")) m_iExternal = value("external/index").toInt();
    // Falls back to the first editor and doesn't clamp: a stored 7 selects row 0, whereas a save
    // format of 7 would become the last format.
    if (m_iExternal < 0 || m_iExternal >= eEXTERNAL_COUNT) m_iExternal = 0;
    // The check marks are derived from m_iExternal and have to be refreshed whenever it changes.
    CheckExternal();
    if (has("external/exportprefix")) m_sExportPrefix = value("external/exportprefix").toString();
    if (has("external/exportsuffix")) m_sExportSuffix = value("external/exportsuffix").toString();

    if (has("gamma/value")) m_dHDRGamma = spinValue(double(value("gamma/value").toFloat()), 0.1, 9.9, 1);
    m_bHDRGammaView = value("gamma/view").toBool();
    // The language comes from COptions, so cancelling an edit brings back the locale in use there.
    FromLocale();

    // A stored choice wins over the engine's state; only a missing key takes the default.
    if (!m_bOpenCLEnabled)
        m_bOpenCL = false;
    else
        m_bOpenCL = has("OpenCL/activated") ? value("OpenCL/activated").toInt() != 0 : true;

    if (has("compression/undosave")) {
        m_bUndoSave = value("compression/undosave").toBool();
        // The engine follows at once, and only if the key is present; otherwise its mode waits for
        // the next applyClicked.
        UndoSaveChanged();
    }
    if (has("compression/undoamountindex"))
        m_iUndoMaxAmount = clampIndex(value("compression/undoamountindex").toInt(), kUndoAmounts);
    // The upper limit comes from Start and is at least 1 after it, as the clamp in spinValue
    // needs.
    if (has("compression/undosafetymem"))
        m_dUndoSafetyMemGB = spinValue(value("compression/undosafetymem").toDouble(), 1, m_iUndoSafetyMemMax, 0);
    if (has("previewsize/value")) m_dPreviewSize = spinValue(double(value("previewsize/value").toFloat()), 0.3, 2.5, 2);
    if (has("previewsize/mode")) {
        const int mode = value("previewsize/mode").toInt();
        // 1 and 2 select one of the two modes; any other number leaves both off and opens the size
        // field.
        m_bPreview1to1 = mode == 1;
        m_bPreviewFast = mode == 2;
        m_bPreviewSizeEnabled = mode != 1 && mode != 2;
        MP_UI_SetPreviewScaleMode(mode);
    }
    // Stored as a check state, so both 1 and 2 count as on.
    if (has("ToolTips/enabled")) m_bToolTips = value("ToolTips/enabled").toInt() != 0;

    // The file holds a fraction of the slider's range and not the quality itself: 0.5 means 55.
    if (has("fileformat/m_pFFjpgQualitySlider"))
        m_iJpgQuality = sliderValue(value("fileformat/m_pFFjpgQualitySlider").toFloat(), 10, 100);
    // Leaves the member alone when the key is missing, so the defaults set by Start remain.
    const auto flag = [&](const char* key, bool& member) {
        if (has(key)) member = value(key).toBool();
    };
    const auto index = [&](const char* key, int& member, int items) {
        if (has(key)) member = clampIndex(value(key).toInt(), items);
    };
    flag("fileformat/m_pFFjpgProgressiveCheckBox", m_bJpgProgressive);
    flag("fileformat/m_pFFjpgOptimizeCheckBox", m_bJpgOptimize);
    index("fileformat/m_pFFtifCompressionComboBox", m_iTifCompression, kTifCompressions);
    index("fileformat/m_pFFpngCompressionComboBox", m_iPngCompression, kPngCompressions);
    flag("fileformat/m_pFFpngInterlaceCheckBox", m_bPngInterlace);
    index("automatics/m_pAutoFirstImageComboBox", m_iAutoFirstImage, kFirstImageChoices);
    flag("automatics/m_pResetHDRAlgorithmCheckBox", m_bResetHDRAlgorithm);
    flag("automatics/m_pResetGrainEngineCheckBox", m_bResetGrainEngine);
    flag("automatics/m_pAutoSafeBoxCheckBox", m_bAutoSafeBox);
    flag("automatics/m_pAutoUndoRAWCheckBox", m_bAutoUndoRAW);
    flag("automatics/m_pAutoUndoHDRpaintCheckBox", m_bAutoUndoHDRpaint);
    flag("automatics/m_pAutoUndoStencilCheckBox", m_bAutoUndoStencil);
    flag("automatics/m_pAutoUndoSelectivePaintCheckBox", m_bAutoUndoSelectivePaint);
    flag("automatics/m_pAutoRawDevOnImportCheckBox", m_bAutoRawDevOnImport);
    flag("automatics/m_pBatchRecsursiveCheckBox", m_bBatchRecursive);
    flag("automatics/m_pBatchAutoLoadCheckBox", m_bBatchAutoLoad);
}

// Lets QSettings write a temporary file, so that its escaping and value formats are used, then
// returns the lines in the order of the Put calls. An empty result means failure, which
// applyClicked takes as a reason not to touch the real file.
QByteArray COptionsStore::FileText() const
{
    QTemporaryDir folder;
    if (!folder.isValid()) return {};
    const QString path = folder.path() + QStringLiteral("/options.ini");
    // Lives outside the block below because the key order is needed after the settings object is
    // gone.
    QStringList keys;
    {
        // The block ends this object before the file is opened for reading, so that everything has
        // been written out by then.
        QSettings s(path, QSettings::IniFormat);
        COrderedWriter w(s);
        for (int i = 0; i < ePATH_COUNT; ++i) w.Put(kPathKeys[i], m_asPath[std::size_t(i)]);
        w.Put("external/useoriginalpath", m_bUseOriginalPath);
        w.Put("external/saveformat", m_iSaveFormat);
        for (int i = 0; i < eEXTERNAL_COUNT; ++i) w.Put(kEditorKeys[i], m_asExternal[std::size_t(i)]);
        w.Put("external/index", m_iExternal);
        w.Put("external/exportprefix", m_sExportPrefix);
        w.Put("external/exportsuffix", m_sExportSuffix);
        w.Put("gamma/value", m_dHDRGamma);
        w.Put("gamma/view", m_bHDRGammaView);
        w.Put("OpenCL/activated", m_bOpenCL ? 2 : 0);  // the check state: 0 unchecked, 2 checked
        w.Put("compression/undosave", m_bUndoSave);
        w.Put("compression/undoamountindex", m_iUndoMaxAmount);
        w.Put("compression/undosafetymem", m_dUndoSafetyMemGB);
        w.Put("previewsize/value", m_dPreviewSize);
        // Stores the two mode switches as one number, which FromSettings splits up again.
        w.Put("previewsize/mode", PreviewMode());
        w.Put("ToolTips/enabled", m_bToolTips ? 2 : 0);
        w.PutFloat("fileformat/m_pFFjpgQualitySlider", JpgQualityF());
        w.Put("fileformat/m_pFFjpgProgressiveCheckBox", m_bJpgProgressive);
        w.Put("fileformat/m_pFFjpgOptimizeCheckBox", m_bJpgOptimize);
        w.Put("fileformat/m_pFFtifCompressionComboBox", m_iTifCompression);
        w.Put("fileformat/m_pFFpngCompressionComboBox", m_iPngCompression);
        w.Put("fileformat/m_pFFpngInterlaceCheckBox", m_bPngInterlace);
        w.Put("automatics/m_pAutoFirstImageComboBox", m_iAutoFirstImage);
        w.Put("automatics/m_pResetHDRAlgorithmCheckBox", m_bResetHDRAlgorithm);
        w.Put("automatics/m_pResetGrainEngineCheckBox", m_bResetGrainEngine);
        w.Put("automatics/m_pAutoSafeBoxCheckBox", m_bAutoSafeBox);
        w.Put("automatics/m_pAutoUndoRAWCheckBox", m_bAutoUndoRAW);
        w.Put("automatics/m_pAutoUndoHDRpaintCheckBox", m_bAutoUndoHDRpaint);
        w.Put("automatics/m_pAutoUndoStencilCheckBox", m_bAutoUndoStencil);
        w.Put("automatics/m_pAutoUndoSelectivePaintCheckBox", m_bAutoUndoSelectivePaint);
        w.Put("automatics/m_pAutoRawDevOnImportCheckBox", m_bAutoRawDevOnImport);
        w.Put("automatics/m_pBatchRecsursiveCheckBox", m_bBatchRecursive);
        w.Put("automatics/m_pBatchAutoLoadCheckBox", m_bBatchAutoLoad);
        // Rewrites nothing in the real file on failure: the empty text ends the save.
        if (!CIniFloatVariants::Apply(s)) return {};
        keys = w.Keys();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return inKeyOrder(file.readAll(), keys);
}

// Saves first and then updates the engine, whether or not the file could be written. After a
// failed save the session therefore runs with the new values while the old file stays; the result
// reports the file only.
bool COptionsStore::applyClicked()
{
    m_bApplied = true;
    const QByteArray text = FileText();
    bool written = !text.isEmpty();
    QString error;
    if (written) {
        QDir().mkpath(m_sSettingsFolder);
        // QSaveFile writes beside the target and replaces it on commit, so a short write or a full
        // disk leaves the previous options.ini as it was.
        QSaveFile file(FilePath());
        written = file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
        error = file.errorString();
    }
    // Without a prompt a failure shows only in the return value. The error text is empty when
    // FileText had already failed, and the message then names just the path.
    if (!written && m_pPrompt) {
        IPrompt::SQuestion q;
        q.icon = IPrompt::EIcon::eWarning;
        q.title = dialogText("Einstellungen");
        q.text = dialogText("Die Einstellungen konnten nicht gespeichert werden.");
        q.informativeText = FilePath() + (error.isEmpty() ? QString() : QStringLiteral(": ") + error);
        q.buttons = {dialogText("Ok")};
        m_pPrompt->Ask(q);
    }

    MP_UI_SetHDRGammaValue(float(m_dHDRGamma));
    // Writes language.ini; the translator in use is not reloaded.
    COptions::getInstance()->SetLocale(m_sLanguage);
    // 0 is the value that Start reads as OpenCL being available, 1 turns it off.
    MP_UI_SetCalcForceMode(m_bOpenCL ? 0 : 1);
    UndoSaveChanged();
    MP_UI_SetPreviewSize(float(m_dPreviewSize));
    MP_UI_SetPreviewScaleMode(PreviewMode());
    return written;
}

// Sets the members of the chosen pages and writes no file. The program and export pages reach the
// engine with the next applyClicked, while the calculation page sets the engine's per-pixel mode
// right here.
void COptionsStore::defaultClickedSelective(bool program, bool exportPage, bool calculation, bool fileFormat,
                                            bool automatics)
{
    if (program) {
        for (QString& path : m_asPath) path.clear();
        m_bOpenCL = m_bOpenCLEnabled;
        m_dHDRGamma = 2.2;
        m_bHDRGammaView = false;
        m_bUndoSave = true;
        const double total = m_volumeQuery(m_sSettingsFolder);
        // Takes a tenth of the volume in whole GB: 465 gives 46, and 5 gives 0, raised to 1. With
        // an unknown size the current value stays.
        if (total > 0) m_dUndoSafetyMemGB = spinValue(std::floor(total / 10), 1, m_iUndoSafetyMemMax, 0);
        m_iUndoMaxAmount = 5;
        m_dPreviewSize = 1.0;
        m_bPreviewSizeEnabled = true;
        m_bPreview1to1 = false;
        m_bPreviewFast = false;
    }
    if (exportPage) {
        m_iSaveFormat = 2;
        m_bUseOriginalPath = true;
        for (QString& editor : m_asExternal) editor.clear();
        m_iExternal = 0;
        for (int i = 0; i < eEXTERNAL_COUNT; ++i)
            if (!m_asExternal[std::size_t(i)].isEmpty()) {
                m_iExternal = i;
                break;
            }
        CheckExternal();
        m_sExportPrefix.clear();
        m_sExportSuffix = QStringLiteral("Brelvio");
    }
    if (calculation) {
        m_iLuminancePreset = 1;
        m_bLuminanceAuto = true;
        m_bLuminanceAutoPerPixel = false;
        MP_UI_SetAdaptiveLumPerPixelMode(m_bLuminanceAutoPerPixel ? 4641 : 0);
        // Has to follow the assignments above, since it reads m_bLuminanceAuto and, finding it
        // true, loads the sliders of preset 1.
        SetLuminanceElementsEnabled();
    }
    if (fileFormat) {
        m_iJpgQuality = 95;
        m_bJpgOptimize = false;
        m_bJpgProgressive = false;
        m_iTifCompression = 3;
        m_iPngCompression = 2;
        m_bPngInterlace = false;
    }
    if (automatics) {
        m_iAutoFirstImage = 1;
        m_bResetHDRAlgorithm = true;
        m_bResetGrainEngine = true;
        m_bAutoSafeBox = true;
        m_bAutoUndoRAW = false;
        m_bAutoUndoHDRpaint = false;
        m_bAutoUndoStencil = false;
        m_bAutoUndoSelectivePaint = false;
        m_bAutoRawDevOnImport = true;
        m_bBatchRecursive = false;
        m_bBatchAutoLoad = false;
    }
}

bool COptionsStore::ResetToDefaults(bool program, bool exportPage, bool calculation, bool fileFormat, bool automatics)
{
    defaultClickedSelective(program, exportPage, calculation, fileFormat, automatics);
    // The file holds all pages, so those not reset are written too, with their current values and
    // any edits not yet applied.
    return applyClicked();
}

// Returns a folder that can be opened: a stored one that no longer exists is replaced by the
// working folder, while the setting itself stays as it is.
QString COptionsStore::GetPath(EPaths kind) const
{
    if (kind < 0 || kind >= ePATH_COUNT) return QString();
    const QString& path = m_asPath[std::size_t(kind)];
    // An empty text names the working folder, which exists: an empty setting stays empty.
    return QDir(path).exists() ? path : QDir::currentPath();
}

// Tests the file on each call, so a program removed since it was chosen gives an empty text
// without the entry being changed.
QString COptionsStore::GetExternal(EExternals editor) const
{
    if (editor < 0 || editor >= eEXTERNAL_COUNT) return QString();
    const QString& path = m_asExternal[std::size_t(editor)];
    const QFileInfo program(path);
    return !path.isEmpty() && program.isFile() && program.isExecutable() ? path : QString();
}

void COptionsStore::SetExternalCheckboxByIndex(unsigned index)
{
    // A negative row converted to unsigned becomes a large number and is ignored here as well.
    if (index >= unsigned(eEXTERNAL_COUNT)) return;
    m_iExternal = int(index);
    CheckExternal();
}

void COptionsStore::CheckExternal()
{
    // Writes all marks, so exactly one is set as long as m_iExternal is in range.
    for (int i = 0; i < eEXTERNAL_COUNT; ++i) m_abExternalChecked[std::size_t(i)] = i == m_iExternal;
}

void COptionsStore::SetLuminanceRGBSliderValues(float r, float g, float b)
{
    const float weights[3] = {r, g, b};
    for (int c = 0; c < 3; ++c) m_aiLuminance[std::size_t(c)] = sliderValue(weights[c], 0, 100);
    SetLuminanceRGBBySliderValues();
}

void COptionsStore::SetLuminanceRGBBySliderValues() const { ApplyLuminanceSliders(m_aiLuminance); }

void COptionsStore::ApplyLuminanceSliders(const std::array<int, 3>& sliders)
{
    // Plain division, so the three weights need not add up to 1.
    MP_UI_SetLuminanzConvRGB(float(sliders[0]) / 100.0f, float(sliders[1]) / 100.0f, float(sliders[2]) / 100.0f);
}

void COptionsStore::SetLuminanceAutoMode(bool bAuto, bool bPerPixel)
{
    m_bLuminanceAuto = bAuto;
    m_bLuminanceAutoPerPixel = bPerPixel;
    SetLuminanceElementsEnabled();
}

// Automatic mode selects preset 1 on each call, replacing an earlier choice, and locks the
// controls. The sliders change in the store only; SetLuminanceRGBBySliderValues is what sends them
// to the engine.
void COptionsStore::SetLuminanceElementsEnabled()
{
    if (m_bLuminanceAuto) {
        m_iLuminancePreset = 1;
        luminancePresetSelected();
    }
    m_bLuminanceControlsEnabled = !m_bLuminanceAuto;
}

void COptionsStore::luminancePresetSelected()
{
    // Preset 0 and numbers outside the table leave the sliders as they are.
    if (m_iLuminancePreset <= 0 || m_iLuminancePreset >= int(kLuminancePresetTypes.size())) return;
    float w[3] = {0, 0, 0};
    MP_UI_GetLuminanzConvFromType(kLuminancePresetTypes[std::size_t(m_iLuminancePreset)], &w[0], &w[1], &w[2]);
    for (int c = 0; c < 3; ++c) m_aiLuminance[std::size_t(c)] = sliderValue(w[c], 0, 100);
}

void COptionsStore::FromLocale()
{
    const QString& locale = COptions::getInstance()->GetLocale();
    // A locale without an available translation is not in the list, and the previous choice stays.
    if (m_slLanguages.contains(locale)) m_sLanguage = locale;
}

int COptionsStore::UndoLimit() const { return CRestorePoints::LimitFromIndex(m_iUndoMaxAmount); }

// Changes the engine and no member, so it can be const; loading and applying both go through it.
void COptionsStore::UndoSaveChanged() const { MP_UI_SetSaveTimeLineMode(m_bUndoSave ? 1 : 0); }
