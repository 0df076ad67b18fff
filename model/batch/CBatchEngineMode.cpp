/*
 * Swaps three engine settings for batch values and later puts them back; the engine's own batch
 * flag is the only sign kept here that a record is still to be restored.
 */
#include "CBatchEngineMode.h"

#include "MP_Settings.h"

SBatchEngineRecord CBatchEngineMode::Enter()
{
    // The reads must come before the writes. A second Enter without a Leave between would record
    // the zeros set here.
    SBatchEngineRecord record;
    record.showKernelOutput = MP_UI_GetShowExecuteKernelOutput();
    record.tonemappingMultipleMode = MP_UI_GetTonemappingMultipleMode();
    record.panoramaMode = MP_UI_GetPanoramaMode();
    MP_UI_SetIsBatchMode(1);
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetTonemappingMultipleMode(0);
    MP_UI_SetPanoramaMode(0);
    return record;
}

bool CBatchEngineMode::IsOn() { return MP_UI_GetIsBatchMode() != 0; }

bool CBatchEngineMode::Leave(const SBatchEngineRecord& record)
{
    if (!IsOn()) return false;
    MP_UI_SetShowExecuteKernelOutput(record.showKernelOutput);
    MP_UI_SetPanoramaMode(record.panoramaMode);
    MP_UI_SetTonemappingMultipleMode(record.tonemappingMultipleMode);
    MP_UI_SetIsBatchMode(0);
    return true;
}

void CBatchEngineMode::SetPanoramaMode(bool on) { MP_UI_SetPanoramaMode(on ? 1 : 0); }

void CBatchEngineMode::SetAnimationCounter(float count) { MP_UI_SetAnimCount(count); }

float CBatchEngineMode::AnimationCounter() { return MP_UI_GetAnimCount(); }
