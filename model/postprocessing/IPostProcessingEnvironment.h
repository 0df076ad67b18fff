#pragma once
// What the post-processing pipeline reads of the windows around it and asks of them: the panel
// state of the post-processing dock (film type, optimiser, grain, painter and colour-space view
// switches), the main window's bookkeeping, the selective painter and the clone stencils, critical
// errors and the kernel runs themselves. The windows implement it; every method has the behaviour of a program without those
// windows (the controls' default values, no painter, no stencils), so the pipeline runs headless.
// The options window's state comes through IWindowSettings, as everywhere in the model.
// Every call comes from the GUI thread.
#include <QSize>
#include <QString>

struct MP_Params;

class IPostProcessingEnvironment {
public:
    // The five optimisers, in the order of their switches.
    enum Optimizer { OptDenoise = 0, OptGamma, OptContrast, OptColor, OptSharpen, OptCount };

    struct OptimizerState {
        float amount = 0.5f;  // one amount slider for every optimiser, 0..1
        int type = 0;         // optimiser type 0..7
        bool enabled[OptCount] = {false, false, false, false, false};
        float offset[OptCount] = {0, 0, 0, 0, 0};  // the user's correction of each estimate
    };

    struct GrainState {
        bool analogOn = false;
        bool analogFormButtons[6] = {true, false, false, false, false, false};
        float analogIso = 0.5f;
        float analogSize = 0.5f;
        float analogRandom = 0.5f;
        // Masking-area buttons: highlights and shadows, shadows, highlights, whole image.
        bool areaHighlightsShadows = false, areaShadows = false, areaHighlights = false;
        bool fractalOn = false;
        float fractalIso = 0.5f;
        float fractalRandom = 0.5f;
        float fractalQuality = 0.5f;
    };

    virtual ~IPostProcessingEnvironment() = default;

    // The environment in use: the one installed by the windows, else the headless defaults.
    static IPostProcessingEnvironment& current();
    // Installs env (not owned); null restores the headless defaults.
    static void install(IPostProcessingEnvironment* env);

    // ----- Post-processing dock -------------------------------------------------------------------
    // Whether the dock exists: without it every kernel name of a preset file is accepted.
    virtual bool hasOperatorCatalogue() const { return false; }
    virtual bool isKernelInCatalogue(const QString& kernel) const;
    virtual int filmTypeIndex() const { return 0; }
    virtual float filmTypeIntensity() const { return 1.0f; }
    virtual float filmTypeGraining() const { return 0.2f; }
    // The 25 values of film type index; false when the table has no such entry.
    virtual bool filmType(int index, float values[25]) const;
    virtual OptimizerState optimizerState() const { return {}; }
    // Shows an optimiser's estimate on its slider.
    virtual void showOptimizerEstimate(Optimizer, float) {}
    virtual GrainState grainState() const { return {}; }
    virtual bool selectivePainterOptimizerOn() const { return false; }
    virtual bool colourSpaceViewOn() const { return false; }
    // Called on the GUI thread right before a run on another thread starts: reads the optimizer, film
    // type and grain panels now, so that the run gets them as they are at its start.
    virtual void takeOverControls() {}

    // ----- Main window ------------------------------------------------------------------------------
    // Start of a full-size run: fit the preview once, enable saving, count the run, clear the
    // timeline selection from the third run on, update the window title.
    virtual void fullSizeRunStarted() {}
    // A cancelled full-size run: enable the refresh button and ignore its next state change.
    virtual void fullSizeRunCancelled() {}
    virtual void reportStatistic(const QString&, int) {}
    // A failure the user must see (title and text, German source texts).
    virtual void showCriticalError(const QString& title, const QString& text);

    // ----- Selective painter and clone stencils -----------------------------------------------------
    // Applies the selective painting to image (size); false when there is no painter.
    virtual bool applySelectivePainting(unsigned short*, QSize) { return false; }
    // Applies the clone stencils to image (size); false when there are none.
    virtual bool applyStencils(unsigned short*, QSize) { return false; }

    // ----- Kernel runs --------------------------------------------------------------------------------
    // Runs a kernel by name (the OpenCL manager: device or CPU dispatcher). Returns its status.
    virtual int runKernel(const char* name, unsigned width, unsigned height, void* source, void* destination,
                          unsigned sourceBytesPerPixel, unsigned destinationBytesPerPixel, MP_Params* params,
                          int category, float progressStart, float progressDelta, bool upload, bool download);
};
