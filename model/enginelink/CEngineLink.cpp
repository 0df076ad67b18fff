/*
 * Forwards each call to one MP_UI function of the engine and keeps no state of its own, so a value
 * read or set here is the engine's. Integer switches of the engine become bool on the way: reading
 * takes anything but 0 as on, and writing passes exactly 1 or 0.
 */
#include "CEngineLink.h"

#include "MP_Settings.h"
#include "MP_Task.h"

double CEngineLink::ActualTime() { return MP_UI_GetActualTime(); }

double CEngineLink::TimeSince(double stamp) { return MP_UI_CalcTimeDifference(stamp); }

float CEngineLink::CalculationQuality() { return MP_UI_GetCalculationQuality(); }

void CEngineLink::SetActualRadiusSize(float radius) { MP_UI_SetActualRadiusSize(radius); }

bool CEngineLink::BufferCompression() { return MP_UI_GetBufferCompressionMode() != 0; }

int CEngineLink::CompressionLevel() { return MP_UI_GetCompressionLevel(); }

void CEngineLink::SetBufferCompression(bool on) { MP_UI_SetBufferCompressionMode(on ? 1 : 0); }

bool CEngineLink::SaveTimeline() { return MP_UI_GetSaveTimeLineMode() != 0; }

void CEngineLink::SetSaveTimeline(bool on) { MP_UI_SetSaveTimeLineMode(on ? 1 : 0); }

bool CEngineLink::Multithreading() { return MP_UI_GetUseMultithreadingMode() != 0; }

void CEngineLink::SetMultithreading(bool on) { MP_UI_SetUseMultithreadingMode(on ? 1 : 0); }

int CEngineLink::PossibleThreadsFromMemorySize(unsigned width, unsigned height, unsigned bytesPerPixel)
{
    return MP_UI_getPossibleThreadsFromMemorySize(width, height, bytesPerPixel);
}
