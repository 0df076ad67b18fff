#pragma once
// HDRPresetTimerStopHelper: a scoped pause of the presets dock's tile-preview timer. Pauses nest;
// the timer starts again, 20 ms later, only when the outermost pause ends (also on an
// exception), so that no tile preview uses the shared post-processing work buffers while a
// recalculation runs.
class QTimer;

class HDRPresetTimerStopHelper {
public:
    explicit HDRPresetTimerStopHelper(QTimer* timer);
    ~HDRPresetTimerStopHelper();
    HDRPresetTimerStopHelper(const HDRPresetTimerStopHelper&) = delete;
    HDRPresetTimerStopHelper& operator=(const HDRPresetTimerStopHelper&) = delete;

    // Live pauses; GUI thread only.
    static unsigned int m_uiRefCnt;

private:
    QTimer* m_pTimer;
};
