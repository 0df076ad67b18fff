#pragma once
// COptionsStore: the user's program settings, the live store behind the options dialog. Every part of
// the program reads its setting here at the moment it acts, so an edited value counts at the next
// action, applied or not; options.ini in the per-user folder is the persistent copy, read by
// FromSettings and rewritten in full by applyClicked. The dialog edits the members directly.
//
// options.ini: groups in the order paths, external, gamma, OpenCL, compression, previewsize, ToolTips,
// fileformat, automatics, keys in the order FileText() writes them, values in QSettings' INI forms
// (the JPEG quality a single-precision float in its serialised variant form, see CIniFloatVariants).
// The file is replaced only once the new one is complete: a failed write keeps the old file and
// tells the user. A stored list index outside its list is read as the nearest item.
//
// Threading: GUI thread only.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class IPrompt;

class COptionsStore {
public:
    // The default folders (index of m_asPath, argument of GetPath).
    enum EPaths { ePATH_PROJECTFILES = 0, ePATH_SERIES, ePATH_SINGLE, ePATH_RESULTS, ePATH_PRESETS, ePATH_COUNT };
    // The external editors (index of m_asExternal and m_abExternalChecked, argument of GetExternal).
    enum EExternals {
        eEXTERNAL_EDITOR = 0,
        eEXTERNAL_EDITOR_CS6,
        eEXTERNAL_EDITOR_LR4,
        eEXTERNAL_EDITOR_ELE11,
        eEXTERNAL_COUNT
    };
    // Items of the lists, so that a stored index outside them is never seen by a reader.
    static constexpr int kSaveFormats = 3;        // "TIF 8-Bit", "Jpeg 8-Bit", "TIFF 16-Bit"
    static constexpr int kUndoAmounts = 6;        // "1", "5", "10", "20", "50", "beliebig"
    static constexpr int kTifCompressions = 4;    // none, Packbits, Deflate, LZW
    static constexpr int kPngCompressions = 4;    // none, fast, normal, maximal
    static constexpr int kFirstImageChoices = 2;  // "HDR-Bild", "Tonemapping/Post-Processing"
    // Luminance presets: "Benutzer", "Linear", "SDTV", "HDTV"; their engine preset types.
    static constexpr std::array<int, 4> kLuminancePresetTypes{-1, 1, 3, 2};

    // settingsFolder: the per-user folder with a trailing "/"; options.ini lives there. Nothing is
    // read or written until Start.
    explicit COptionsStore(const QString& settingsFolder);

    // The total size in GB of the volume holding a folder; 0 or less when unknown. The engine's disk
    // query unless another one is set (tests set one).
    using VolumeQuery = std::function<double(const QString& folder)>;
    void SetVolumeQuery(VolumeQuery query) { m_volumeQuery = std::move(query); }
    // Where a failed write of options.ini is reported; none: not reported.
    void SetPrompt(IPrompt* prompt) { m_pPrompt = prompt; }

    // The start of the program: takes the OpenCL switch's availability from the engine (no forced
    // calculation mode), the languages with a translation and the volume size; sets every page's
    // defaults; writes them when options.ini is missing; then FromSettings and applyClicked.
    void Start();

    QString FilePath() const { return m_sSettingsFolder + QStringLiteral("options.ini"); }

    // Reads options.ini into the store. A missing key leaves its value, except the five folders and
    // the first editor (empty), the gamma display switch (off) and the OpenCL switch (on when
    // available). Indices outside their lists are clamped into them; external/index outside 0..3
    // becomes 0. Hands the save-timeline mode and the preview scale mode to the engine when stored.
    void FromSettings();
    // Sets m_bApplied, writes every key, and hands gamma, forced calculation mode, save-timeline mode,
    // preview size and scale mode to the engine and the language to COptions. False when the file
    // could not be written (the old one is kept and the prompt is told).
    bool applyClicked();
    // Factory defaults of each page whose flag is set (program, export, calculation, file formats,
    // automatics); nothing is written.
    void defaultClickedSelective(bool program, bool exportPage, bool calculation, bool fileFormat, bool automatics);
    // The same, then applyClicked.
    bool ResetToDefaults(bool program, bool exportPage, bool calculation, bool fileFormat, bool automatics);
    // The dialog was shown: nothing applied yet in this opening.
    void Shown() { m_bApplied = false; }

    // ----- Services -------------------------------------------------------------------------------
    // The default folder of a kind: "" when none is set, the working folder when it does not exist.
    QString GetPath(EPaths kind) const;
    // The editor's program file when it names an existing executable regular file, else "".
    QString GetExternal(EExternals editor) const;
    // Chooses editor index (0..3) alone; a larger index changes nothing. Written with the next apply.
    void SetExternalCheckboxByIndex(unsigned index);
    // Sets the luminance sliders to the fractions r, g, b (whole slider steps) and hands the sliders'
    // weights to the engine, which normalises them.
    void SetLuminanceRGBSliderValues(float r, float g, float b);
    // Hands the sliders' weights (fractions of their range) to the engine.
    void SetLuminanceRGBBySliderValues() const;
    // The luminance slider values (red, green, blue, 0..100), and the engine's weights set from such values
    // (what SetLuminanceRGBBySliderValues does with the store's own; any thread, while no engine pass runs).
    std::array<int, 3> LuminanceSliders() const { return m_aiLuminance; }
    static void ApplyLuminanceSliders(const std::array<int, 3>& sliders);
    // Sets the SCA and supersampling switches and applies the SCA rule (SetLuminanceElementsEnabled);
    // the engine's per-pixel mode is the caller's.
    void SetLuminanceAutoMode(bool bAuto, bool bPerPixel);
    // The SCA rule: with SCA on the preset becomes "Linear" (its weights on the sliders), preset and
    // sliders are locked and supersampling is open; with SCA off the other way round.
    void SetLuminanceElementsEnabled();
    // Puts the weights of the chosen preset on the sliders ("Benutzer": nothing).
    void luminancePresetSelected();
    // Chooses the language of the locale COptions runs with; unchanged when no item carries it.
    void FromLocale();

    // ----- Readers' forms -------------------------------------------------------------------------
    // The highest number of restore points: 1, 5, 10, 20, 50, or 134217727 for "beliebig".
    int UndoLimit() const;
    // The preview scale mode: 2 "schnell", 1 "1:1 Pixel", 0 by size.
    int PreviewMode() const { return m_bPreviewFast ? 2 : m_bPreview1to1 ? 1 : 0; }
    // The JPEG quality slider's position, (quality - 10) / 90.
    float JpgQualityF() const { return float(m_iJpgQuality - 10) / 90.0f; }
    // The volume size the free-space value is limited to (at least 1).
    int UndoSafetyMemMax() const { return m_iUndoSafetyMemMax; }

    // Program page.
    std::array<QString, ePATH_COUNT> m_asPath;
    double m_dHDRGamma = 2.2;  // 0.1 .. 9.9, one decimal
    bool m_bHDRGammaView = false;
    QStringList m_slLanguages;  // the locales of the language list, in its order
    QString m_sLanguage;        // the chosen one
    bool m_bOpenCLEnabled = true;
    bool m_bOpenCL = true;
    bool m_bToolTips = true;
    bool m_bUndoSave = true;
    int m_iUndoMaxAmount = 5;       // 0 .. kUndoAmounts - 1
    double m_dUndoSafetyMemGB = 1;  // whole GB, 1 .. UndoSafetyMemMax()
    double m_dPreviewSize = 1.0;    // megapixels, 0.3 .. 2.5, two decimals
    bool m_bPreview1to1 = false;
    bool m_bPreviewFast = false;
    bool m_bPreviewSizeEnabled = true;  // off while a mode button is down

    // Export page.
    bool m_bUseOriginalPath = true;
    int m_iSaveFormat = 2;  // 0 .. kSaveFormats - 1
    std::array<QString, eEXTERNAL_COUNT> m_asExternal;
    std::array<bool, eEXTERNAL_COUNT> m_abExternalChecked{true, false, false, false};
    int m_iExternal = 0;  // the chosen editor
    QString m_sExportPrefix;
    QString m_sExportSuffix = QStringLiteral("Brelvio");

    // Calculation page: the luminance conversion (not stored in options.ini).
    int m_iLuminancePreset = 1;  // index of kLuminancePresetTypes
    bool m_bLuminanceAuto = true;
    bool m_bLuminanceAutoPerPixel = false;
    std::array<int, 3> m_aiLuminance{33, 33, 33};  // red, green, blue slider values 0 .. 100
    bool m_bLuminanceControlsEnabled = false;      // preset and sliders; supersampling is the opposite

    // File-format page.
    int m_iJpgQuality = 95;  // 10 .. 100
    bool m_bJpgProgressive = false;
    bool m_bJpgOptimize = false;
    int m_iTifCompression = 3;  // 0 .. kTifCompressions - 1
    int m_iPngCompression = 2;  // 0 .. kPngCompressions - 1
    bool m_bPngInterlace = false;

    // Automatics page.
    int m_iAutoFirstImage = 1;  // 0 .. kFirstImageChoices - 1
    bool m_bResetHDRAlgorithm = true;
    bool m_bResetGrainEngine = true;
    bool m_bAutoSafeBox = true;
    bool m_bAutoUndoRAW = false;
    bool m_bAutoUndoHDRpaint = false;
    bool m_bAutoUndoStencil = false;
    bool m_bAutoUndoSelectivePaint = false;
    bool m_bAutoRawDevOnImport = true;
    bool m_bBatchRecursive = false;
    bool m_bBatchAutoLoad = false;

    // Set by every apply, cleared when the dialog is shown.
    bool m_bApplied = false;

private:
    // The new file's text, every key in file order; empty when it could not be made.
    QByteArray FileText() const;
    void UndoSaveChanged() const;
    // Chooses exactly the editor m_iExternal.
    void CheckExternal();

    QString m_sSettingsFolder;
    VolumeQuery m_volumeQuery;
    IPrompt* m_pPrompt = nullptr;
    int m_iUndoSafetyMemMax = 1;
};
