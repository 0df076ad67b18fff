#pragma once
// What the exposure series reads of the windows around it and tells them: the merge-operator
// dock's settings, the image view's size, and the main window's reactions to a merge. The main
// window implements ISeriesWindows; until one is installed the series reads the controls'
// defaults and tells nobody, so it runs headless. Read and called on the GUI thread only.
#include <QString>

// The merge-operator dock's controls that a merge reads.
struct SMergeDockState {
    bool exists = false;         // without the dock the fusion and metric stay 0
    int fusionIndex = 0;         // fusion combo: 0 off, 1..6 integral multipliers 1, 1, 4, 8, 16, 31
    int metricIndex = 0;         // metric combo
    float sigmoid = 0.5f;        // sigmoid slider as a fraction of -100..100 (0.5: centre)
    bool weighedBW = false;      // weighted black and white point check box
    bool depthInverted = false;  // depth-map invert button
};

class ISeriesWindows {
public:
    virtual ~ISeriesWindows() = default;

    virtual SMergeDockState MergeDock() const { return {}; }
    // The image view's scroll area in pixels; false while there is no view.
    virtual bool ImageViewSize(int* width, int* height) const
    {
        (void)width;
        (void)height;
        return false;
    }
    // A merge begins: enable the save-project action, count the calculation, unselect the undo
    // timeline after the second one and set the window title.
    virtual void MergeStarted() const {}
    // Fit the image view to the window after the first calculation.
    virtual void FitToScreenOnFirstCalculation() const {}
    // A merge ended: refresh the compare view unless the post-processing dock is visible.
    virtual void MergeFinished() const {}
    // Usage statistics: add n to a counter (keys that keep their largest value keep it).
    virtual void RecordStatistic(const QString& key, long long n) const
    {
        (void)key;
        (void)n;
    }

    // The installed windows, or the defaults when none are installed.
    static const ISeriesWindows& Get();
    // Installs the windows (null restores the defaults); returns the previous ones.
    static ISeriesWindows* Set(ISeriesWindows* windows);
};
