/*
 * Counts live pauses in one static counter shared by all instances: the first stops the timer it
 * was given, the last to end starts its own.
 */
#include "HDRPresetTimerStopHelper.h"

#include <QTimer>

namespace {

// Interval of the tile-preview timer after a pause.
constexpr int kRestartIntervalMs = 20;

}  // namespace

unsigned int HDRPresetTimerStopHelper::m_uiRefCnt = 0;

HDRPresetTimerStopHelper::HDRPresetTimerStopHelper(QTimer* timer) : m_pTimer(timer)
{
    if (m_uiRefCnt == 0 && m_pTimer) m_pTimer->stop();
    ++m_uiRefCnt;
}

HDRPresetTimerStopHelper::~HDRPresetTimerStopHelper()
{
    if (m_uiRefCnt > 0) --m_uiRefCnt;
    if (m_uiRefCnt == 0 && m_pTimer) m_pTimer->start(kRestartIntervalMs);
}
