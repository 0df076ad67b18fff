#pragma once
// CPostProcessingDockKeys: the post-processing dock's keys of a project file, group "PostProcessingDock", as plain
// data: what Write sets (floats in the serialised variant form of CIniFloatVariants, ints and bools as text) and
// what Read makes of a file over the dock's current state. The clone stencils of the same group are
// CStencilProjectData's. Slider values are the sliders' positions 0..1.
//
// Reading: a key that is missing takes its documented default or keeps the current value (see SState); a key
// whose text is no number, or an index outside its list, keeps the current value and is named in the rejected
// list. The magnifier, the film type index with its sliders and the structure keys are written but not read: the
// film type and the structure detection come back reset, the magnifier as it is.
//
// Threading: the calls on one settings object come from the thread that owns it.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QSettings;

class CPostProcessingDockKeys {
public:
    static constexpr int kCategories = 6;  // Enhance, Geometry, Exposure, Colorize, Smooth, Artistic
    static constexpr int kStructureTypes = 11;
    static constexpr int kStructureClasses = 4;
    static constexpr int kOptimizers = 5;  // DeNoise, Gamma, Contrast, Color, Sharpen
    static constexpr int kOptimizerTypes = 8;
    static constexpr int kScaChoices = 3;
    static constexpr int kLightModes = 3;
    static constexpr int kGrainForms = 6;
    static constexpr int kGrainMasks = 4;
    static constexpr float kStructureSmoothing = 0.25f;  // the smoothing a loaded project starts with

    struct SGrain {
        bool analogReset = false, analog = false, analogRandom = false;
        float analogRandomValue = 0.0f;
        std::array<bool, kGrainForms> forms{};
        float analogCenterISO = 0.0f, analogISO = 0.0f, analogSize = 0.0f;
        std::array<bool, kGrainMasks> masks{};
        bool fraktalReset = false, fraktal = false, fraktalRandom = false;
        float fraktalRandomValue = 0.0f;
        float fraktalISO = 0.0f, fraktalCenterISO = 0.0f, fraktalIteration = 0.0f;
    };

    struct SRadar {
        float actualX = 0.5f, actualY = 0.5f;
        int mode = 0;
        float lastX = 0.5f, lastY = 0.5f;
        bool locked = false;
    };

    // The dock's state. After Read, "missing: X" below is what a file without the key gives.
    struct SState {
        bool toneMappingOpen = false, postProcessOpen = false;  // missing: closed
        bool radarOpen = false;                                 // not read
        std::optional<QString> fusionProfileName;               // missing: nullopt (the list is not touched)
        std::array<bool, kCategories> categories{};             // missing: unchecked
        bool panoramaCategory = false, panoramaMode = false, radiusDisplay = false;  // missing: off
        float greyColour = 0.5f, greySaturation = 0.0f;   // missing (either one): 0.5 and 0.0
        int filmType = 0;                                 // not read: 0
        int filmTypeAfter = 1;                            // 0 before, 1 after the operators; missing: 1
        float filmIntensity = 1.0f, filmGraining = 0.0f;  // not read: kept
        int lightMode = 0;                                // missing: 0
        std::optional<float> edgeProtect;                 // missing: nullopt (the slider's centre)
        int structureType = 0;                            // not read: 0
        float structureSmoothing = kStructureSmoothing;   // not read: 0.25
        std::array<float, kStructureClasses> structureAmounts{1.0f, 1.0f, 1.0f, 1.0f};            // not read: 1
        std::array<std::array<float, kStructureClasses>, kStructureTypes> structureRemembered{};  // not read: kept
        std::optional<float> optimizeOpacity;              // missing: nullopt (the slider's centre)
        std::array<bool, kOptimizers> optimizerChecked{};  // missing: kept
        std::array<float, kOptimizers> optimizerTrends{};  // missing: kept
        int optimizeType = 0;                              // missing: kept
        bool stencilActive = false;                        // missing: kept
        bool selectivePainterActive = false, selectivePainterOptimize = false;  // missing: kept
        SRadar radar;                                                           // not read: kept
        std::optional<int> scaIndex;  // missing: nullopt (neither the list nor the engine changes)
        SGrain grain;                 // missing: kept, key by key
        // Read only, from files of earlier versions; missing: kept.
        bool expertMode = false, finishMode = false;
    };

    // Sets every key of the group except the stencils, in the dock's order (floats remembered for
    // CIniFloatVariants::Apply).
    static void Write(QSettings& settings, const SState& s);
    // current with the file laid over it. rejected (may be null) receives one line per key whose value was not
    // taken: the key, its text in the file and what stayed.
    static SState Read(const QSettings& settings, const SState& current, QStringList* rejected = nullptr);

    // "PostProcessingDock/" + name.
    static QString Key(const char* name);
};
