#pragma once
// What the merge operator dock asks of the window around it: the de-ghost computations and merges,
// the measurement of the merged picture, the preview mode, the hand-back to a host application and
// the program's close. The main window implements it; tests install a recording fake. Every call comes
// from the GUI thread; the merges it starts run synchronously before the call returns.
#include <QString>

#include "IHostHandBack.h"

class IOperatorDockHost : public IHostHandBack {
public:
    virtual ~IOperatorDockHost() = default;
    // New de-ghost weights from the load-options dialog's settings, then a merge when recalc is set.
    virtual void DeGhostFull(bool recalc) = 0;
    // Clears the manual weight maps, then a merge when recalc is set.
    virtual void DeGhostErase(bool recalc) = 0;
    // A merge with the present de-ghost weights.
    virtual void DeGhostHDROnly() = 0;
    // Mean luminance 0..1 of the merged picture as it is now (fetched anew on every call); 0 without one.
    virtual float MergedLuminance() = 0;
    // The dynamic-range figure the last merge stored; false while no series is open.
    virtual bool DynamicRange(float* ratio) const = 0;
    // Preview mode (the preview-buffer option) and the image view's preview-mode button.
    virtual bool PreviewMode() const = 0;
    virtual bool PreviewButtonVisible() const = 0;
    // Toggles the image view's preview-mode button, which switches the mode and merges.
    virtual void TogglePreviewMode() = 0;
    // Blocks or frees user input while a search merges many times.
    virtual void BlockUserInput(bool on) = 0;
    // Adds 1 to a usage counter.
    virtual void CountUsage(const QString& key) = 0;
    // "Sicherheitsabfragen immer anzeigen" of the options window.
    virtual bool SafetyQuestions() const = 0;
    // The folder the profile import and export dialogs start in.
    virtual QString DialogStartFolder() const = 0;
    // Writes the depth map of the last merge.
    virtual void SaveDepthMap() = 0;
};
