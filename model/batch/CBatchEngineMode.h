#pragma once
// CBatchEngineMode: the engine settings the batch window changes while it is open. Enter saves
// them in one record and switches the engine to batch work (batch mode on, kernel timing output off,
// single tone mapping, no panorama wrap); Leave puts the record back and leaves batch mode last, and
// does nothing while the engine is not in batch mode, so every way out of the window may call it and
// only the first call restores anything.
//
// Threading: GUI thread, while no engine operation runs.

struct SBatchEngineRecord {
    int showKernelOutput = 0;         // MP_UI_GetShowExecuteKernelOutput before Enter
    int tonemappingMultipleMode = 0;  // MP_UI_GetTonemappingMultipleMode before Enter
    int panoramaMode = 0;             // MP_UI_GetPanoramaMode before Enter
};

class CBatchEngineMode {
public:
    CBatchEngineMode() = delete;

    // Saves the three settings, then: batch mode 1, kernel output 0, multiple mode 0, panorama 0.
    static SBatchEngineRecord Enter();
    // True while the engine is in batch mode.
    static bool IsOn();
    // The record back (kernel output, panorama, multiple mode), then batch mode 0. False, and nothing
    // changed, when the engine was not in batch mode.
    static bool Leave(const SBatchEngineRecord& record);
    // The panorama wrap of every kernel call (the window's check box; put back by Leave).
    static void SetPanoramaMode(bool on);
    // The animation counter every kernel call copies (the window sets it to 0 when it closes).
    static void SetAnimationCounter(float count);
    static float AnimationCounter();
};
