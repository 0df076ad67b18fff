#pragma once
// CPostProcessing: a post-processing preset (an ordered stack of operators with their parameter
// values, plus name, category, search tag and time stamp) and the pipeline that applies it to a
// merged result.
//
// - The preset reads and writes itself as an INI file (ToSettings / FromSettings).
// - The pipeline works in place on one of the two work buffers of a CPostProcessingBuffers (the
//   document session owns those of the shown result): Init fills the full-size or the preview
//   buffer from an image, Process runs the optimiser passes, the film type, the operator stack,
//   grain, selective painting, stencils and the colour-space view over it. Callers:
//   SetAccordingExposureSeries, the buffers' Init, Process, then the buffers' Buffer.
// - Everything the pipeline reads of the windows goes through IPostProcessingEnvironment.
//
// Threading: every call comes from the GUI thread; one Process runs at a time.
#include <QSize>
#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>

#include "CDisplayPicture.h"
#include "SOperator.h"

class CExposureSeries;
class CPostProcessingBuffers;
struct MP_Params;

class CPostProcessing {
public:
    CPostProcessing();
    virtual ~CPostProcessing();

    // ----- Preset data --------------------------------------------------------------------------
    QVector<SOperator> m_vOperators;  // the stack, index 0 runs first
    QString m_sDisplayName;
    QString m_sCategory;  // "user" marks a user preset
    QString m_sSettingsPath;
    bool m_bAppendMode = false;
    bool m_bRecalcRequested = false;
    bool m_bParametersChanged = false;
    bool m_bDisplayUpdatePending = false;
    quint32 m_uiTimeStamp = 0;  // seconds since 1970-01-01 UTC
    float m_fGreyScaleColor = 0;
    float m_fGreyScaleSaturation = 0;
    qint32 m_iStructureType = 0;
    float m_fStructureValue = 0;
    float m_afStructureValues[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    qint32 m_aiStructureColors[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
    bool m_bShowStructureDetection = false;
    qint32 m_iFilmTyp = 0;  // 0: none
    float m_fFilmTypIntensity = 1.0f;
    float m_fFilmTypGraining = 0.0f;
    CExposureSeries* m_pAccordingExposureSeries = nullptr;  // not owned
    QString m_sSearchTagTranslated = QString("");
    QString m_sSearchTag;

    void SetDisplayName(const QString& name) { m_sDisplayName = name; }
    void SetCategory(const QString& category) { m_sCategory = category; }
    void SetSettingsPath(const QString& path) { m_sSettingsPath = path; }
    void SetFilmTyp(int type) { m_iFilmTyp = type; }
    void SetGreyScaleColor(float value) { m_fGreyScaleColor = value; }
    void SetGreyScaleSaturation(float value) { m_fGreyScaleSaturation = value; }
    void SetStructureData(int type, float value, float f1, float f2, float f3, float f4, bool showDetection, int c1,
                          int c2, int c3, int c4);
    void SetAccordingExposureSeries(CExposureSeries* series) { m_pAccordingExposureSeries = series; }

    // Translated name (context "PPPreset") unless a user preset or the locale is de_DE.
    QString GetDisplayName() const;
    // Translated category (context "PPPresetCategory"), a space, the display name; the display name alone
    // when the category is empty or the name already holds the category's word (any case).
    QString GetDisplayNameWithCategory() const;
    // "Parameter_0" .. "Parameter_9", "Parameter_a" .. "Parameter_f"; empty from 16 on.
    static QString GetGroupNameByIndex(int index);
    // Icon of a stack row: 0 plain layer, 1 blended layer, +2 with shape areas, 4 no layer control,
    // 6 shape areas without a layer control; 4 for a row outside the stack.
    int GetLayerIconIndex(int row) const;

    // ----- Preset files ---------------------------------------------------------------------------
    // Writes the preset into m_sSettingsPath (every earlier key of the file is removed). With
    // asUserPreset a preset of another category is written as category "user" stamped now.
    // False when the file could not be written.
    bool ToSettings(bool asUserPreset);
    bool ToSettings(const QString& path, bool asUserPreset);
    // Replaces header and stack from m_sSettingsPath. False when an operator was dropped because
    // the operator catalogue does not offer its kernel ("<path> - Missing Effect: <kernel>").
    bool FromSettings();
    // Appends the operators of the file path to the stack; header and settings path stay.
    void FromSettings(const QString& path);

    // ----- Pipeline -------------------------------------------------------------------------------
    // Copies the film-type settings of the panels into the preset.
    void SetProcessData();
    // Runs the preset on the full-size or preview buffer of buffers. fullWidth, fullHeight: the size
    // of the image the buffer was made from. True when the run completed; false when there was no
    // buffer, the run was cancelled or a step ran out of memory (which it says: "Es steht nicht genug
    // Arbeitsspeicher zur Verfügung."). After a full-size run that did not
    // complete the buffer holds the input of the run again (a half-processed picture never stays in
    // it); a full-size run without memory for that copy of its input does not start.
    bool Process(CPostProcessingBuffers& buffers, unsigned int fullWidth, unsigned int fullHeight, bool preview);
    // The picture of the preview or full-size buffer of buffers at its own size; with
    // borderFromImage the picture's border colour becomes the frame colour of the views, otherwise
    // that colour stays as it is. Null when the buffer is missing.
    CDisplayPicture CreatePixmap(const CPostProcessingBuffers& buffers, bool borderFromImage, bool preview) const;
    // Applies the selective painting to image.
    void ProcessSelectivePainter(unsigned short* image, QSize size);

    // ----- Optimiser and film type passes ------------------------------------------------------------
    void ProcessOptimizerPass1(unsigned int fullWidth, unsigned int fullHeight, bool preview, unsigned short* buffer,
                               QSize size);
    void ProcessOptimizerPass2(unsigned int fullWidth, unsigned int fullHeight, bool preview, unsigned short* buffer,
                               QSize size);
    void ProcessFilmType(unsigned int fullWidth, unsigned int fullHeight, bool preview, unsigned short* buffer,
                         QSize size);

    // ----- Operator stack ---------------------------------------------------------------------------
    // Whether the operator's own kernel changes anything with its parameter values.
    bool IsMainKernelNeeded(const SOperator& op) const;

private:
    // One kernel of the running Process over buffer (6 bytes a pixel on both sides): run through the
    // environment while no earlier step ran out of memory, else skipped. Its status; the first
    // MP_OUTOFMEMORY becomes the run's.
    int runKernel(const char* name, unsigned width, unsigned height, void* source, unsigned short* buffer,
                  MP_Params* params, int category, float progressStart, float progressDelta, bool upload,
                  bool download);
    // The key of everything the stack's input depends on besides the input picture: the engine's
    // computation settings, the record values, the first optimiser pass's and the film type's values
    // and what the operators read of the series.
    std::uint64_t stackInputKey(unsigned fullWidth, unsigned fullHeight, QSize size) const;
    // Records the status of a step of the running Process: the first MP_OUTOFMEMORY fails the run.
    void stepFailed(int status);
    // The standard record: zeroed, preview scaling factor, luminance weights, exponent, loop step.
    static void StandardRecord(MP_Params* params, unsigned fullWidth, unsigned fullHeight, QSize size);
    // Where a run of the stack starts and where it hands out its picture: operators before first are
    // passed over (buffer already holds their result); before the operator captureAt (after the stack
    // for the stack's size, never for -1) capture is called with the picture in host memory.
    struct SStackRun {
        int first = 0;
        int captureAt = -1;
        std::function<void()> capture;
    };
    // Runs the operator stack over buffer (size); original: the unprocessed copy or null.
    void ProcessOperators(unsigned fullWidth, unsigned fullHeight, bool preview, unsigned short* buffer, QSize size,
                          unsigned short* original, const SStackRun& run);
    void ProcessGrain(unsigned fullWidth, unsigned fullHeight, unsigned short* buffer, QSize size);
    void ProcessColourSpaceView(unsigned short* buffer, QSize size);

    float m_fDenoiseEstimate = -1.0f;  // the first optimiser pass's estimate of the running Process, or negative
    int m_iRunStatus = 0;  // MP_SUCCESS, or MP_OUTOFMEMORY once a step of the running Process ran out of memory
};
