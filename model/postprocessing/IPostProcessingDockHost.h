#pragma once
// What the post-processing dock asks of the window around it beyond the recalculation request it signals: the
// preview mode, usage counters, marking the document changed, the image view's display text and repaint, the
// shape-area editor and the gradient chooser of the geometry buttons, the clock and event loop of the slider
// sweep, the preset tiles' preview generation around a panel change, whether the pointer is over the
// picture, whether the post-processed result is shown, and the web and video animations. The main window implements it; tests install a recording stand-in. GUI thread only.
#include <QString>
#include <array>

class IGeometryPicker;

// The structure detection state the presets carry: type 0..10, smoothing and the four class amounts (0..1),
// whether the classes are shown in their marking colours, and those colours (0xRRGGBB).
struct SStructureHandOver {
    int type = 0;
    float smoothing = 0.25f;
    std::array<float, 4> amounts{1.0f, 1.0f, 1.0f, 1.0f};
    bool show = false;
    std::array<int, 4> colours{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};
};

class IPostProcessingDockHost {
public:
    virtual ~IPostProcessingDockHost() = default;
    // Preview mode (the preview-buffer option), and the image view's preview-mode button that switches it.
    virtual bool PreviewMode() const = 0;
    virtual void TogglePreviewMode() = 0;
    // Adds 1 to a usage counter.
    virtual void CountUsage(const QString& key) = 0;
    // Before a sweep: the save-project action is enabled, the change counter grows (past 2 the undo timeline's
    // restore points are unselected) and the window title follows.
    virtual void MarkDocumentChanged() = 0;
    // The text over the image view, and its repaint at once.
    virtual void SetPreviewText(const QString& text) = 0;
    virtual void RepaintPreview() = 0;
    // Runs the shape-area editor on picker (modal); false when it was closed without taking the areas.
    virtual bool EditGeometry(IGeometryPicker& picker, const QString& caption) = 0;
    // Runs the gradient chooser (modal): the preset index 0..55, or -1 when it was closed without a choice.
    virtual int ChooseGradient() = 0;
    // Runs the texture selector (modal) over the slots minimum..maximum with value marked: the chosen
    // slot, value when it was closed without a choice, a negative number when it cannot be offered.
    virtual int ChooseTexture(int minimum, int maximum, int value) = 0;
    // Milliseconds of a steady clock, and one round of pending events, for the slider sweep.
    virtual double Now() const = 0;
    virtual void ProcessEvents() = 0;
    // The presets dock's tile previews: stopped before a panel change that alters them, started again afterwards
    // (every preview recomputed).
    virtual void StopAllPreviews() = 0;
    virtual void CreateAllPreviews() = 0;
    // The presets dock's tiles: every tile's preset takes the structure state / the grey filter's hue and
    // intensity.
    virtual void SetAllStructureData(const SStructureHandOver& data) = 0;
    virtual void SetAllGreyScale(float hue, float intensity) = 0;
    virtual void SetAllFilmTypes(int index) = 0;
    // A change of the merge from the post-processing dock: the series' change snapshot and the merge-operator
    // dock's operator and settings taken into the series (nothing without a series); the manual weight maps
    // recomputed (full) or erased without a merge; the merge run again (nothing without a series).
    virtual void PrepareMerge() = 0;
    virtual void DeGhost(bool full) = 0;
    virtual void RerunMerge() = 0;
    // Before a retouch window: an undo point; whether the presets dock is there and shown; the clone-stencil
    // window run modally on the post-processing buffer (true: the user confirmed); the selective painter run
    // modally (true: it opened and the user closed it).
    virtual void StoreUndoPoint() = 0;
    virtual bool PresetsShown() const = 0;
    virtual bool RunStencilWindow() = 0;
    virtual bool RunSelectivePainter() = 0;
    // True while the mouse pointer is over the image view's picture.
    virtual bool PointerOverPicture() const = 0;
    // True while the post-processed result is on screen (the window's "Tonemapping/Post-Processing" view).
    virtual bool PostProcessedViewShown() const = 0;
    // The bracket shared as a web animation / a movie: whether the frames take the master's metadata, the JPEG
    // quality (1..99, any other value the options'), the frame width (0 or less: the automatic size), author
    // and title.
    virtual void CalcWebAnim(bool copyMetadata, int quality, int frameWidth, const QString& author,
                             const QString& title) = 0;
    virtual void CalcVideoAnim(bool copyMetadata, int quality, int frameWidth, const QString& author,
                               const QString& title) = 0;
};
