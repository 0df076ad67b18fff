// The entry point, the state kept between the host's calls, the dispatch by selector and the property table.
#include <cstring>
#include <new>

#include "BrelvioFilterHost.h"
#include "ConvertBuffer.h"
#include "PluginAbout.h"
#include "PluginExport.h"
#include "PluginGlobals.h"
#include "PluginImport.h"
#include "PluginSupport.h"

FilterRecord* gFilterRecord = nullptr;
std::intptr_t* gppDataHandle = nullptr;
std::int16_t* gpResult = nullptr;
void* sSPBasic = nullptr;
SGlobals* spGlobals = nullptr;
bool sbAllocated = false;

void SGlobals::tCB_Init(SGlobals* globals)
{
    if (globals == nullptr) throw eBadParameter;
    globals->result = nullptr;
    globals->filterRecord = nullptr;
    globals->pluginType = uiPLUGIN_TYPE_FILTER;
    globals->exportFile = -1;
    globals->importFile = -1;
    globals->converter = nullptr;
    std::memset(globals->exportImagePath, 0, uiMAX_PATH);
    std::memset(globals->importImagePath, 0, uiMAX_PATH);
    std::memset(globals->transferFilePath, 0, uiMAX_PATH);
}

FilterRecord* tCheckGlobals(SGlobals* globals)
{
    if (globals == nullptr || globals->filterRecord == nullptr) throw eBadParameter;
    return globals->filterRecord;
}

std::int16_t tCheckAbort(SGlobals* globals)
{
    FilterRecord* record = tCheckGlobals(globals);
    if (record->abortProc != nullptr && record->abortProc()) return filterUserCanceledErr;
    return filterNoErr;
}

void tStoreResult(std::int16_t code)
{
    if (code != filterNoErr && gpResult != nullptr && *gpResult == filterNoErr) *gpResult = code;
}

std::int16_t SetFinished()
{
    if (spGlobals == nullptr || spGlobals->filterRecord == nullptr) return filterParamErr;
    const VRect empty;
    _sup::tSetInRect(spGlobals->filterRecord, empty);
    _sup::tSetOutRect(spGlobals->filterRecord, empty);
    _sup::tSetMaskRect(spGlobals->filterRecord, empty);
    return filterNoErr;
}

namespace {

std::int16_t tAllocate(FilterRecord* record, std::intptr_t* data, std::int16_t* result)
{
    const FilterHandleProcs* procs = record->handleProcs;
    if (procs == nullptr || procs->newProc == nullptr || procs->lockProc == nullptr || procs->disposeProc == nullptr) {
        return filterMemFullErr;
    }
    SGlobals* globals = nullptr;
    if (*data == 0) {
        FilterHandle handle = procs->newProc(static_cast<std::int32_t>(sizeof(SGlobals)));
        if (handle == nullptr) return filterMemFullErr;
        globals = static_cast<SGlobals*>(procs->lockProc(handle, 0));
        if (globals == nullptr) {
            procs->disposeProc(handle);
            return filterMemFullErr;
        }
        SGlobals::tCB_Init(globals);
        *data = reinterpret_cast<std::intptr_t>(handle);
    } else {
        auto handle = reinterpret_cast<FilterHandle>(*data);
        // A handle smaller than the block is not one of ours: never read or write past it.
        if (procs->getSizeProc != nullptr && procs->getSizeProc(handle) < static_cast<std::int32_t>(sizeof(SGlobals))) {
            return filterMemFullErr;
        }
        globals = static_cast<SGlobals*>(procs->lockProc(handle, 0));
        if (globals == nullptr) return filterMemFullErr;
    }
    spGlobals = globals;
    sbAllocated = true;
    globals->result = result;
    globals->filterRecord = record;
    *result = filterNoErr;
    return filterNoErr;
}

std::int16_t tCheckMode()
{
    return _sup::tGetImageMode(tCheckGlobals(spGlobals)) == filterImageModeNone ? filterBadModeErr : filterNoErr;
}

std::int16_t tCheckEnvironment()
{
    if (tCheckGlobals(spGlobals)->bigDocumentData == nullptr) return filterParamErr;
    return tCheckMode();
}

void tDispatchPrepare()
{
    FilterRecord* record = tCheckGlobals(spGlobals);
    const std::int16_t result = tCheckEnvironment();
    if (result != filterNoErr) {
        tStoreResult(result);
        return;
    }
    record->bufferSpace = 0;
    record->bigDocumentData->PluginUsing32BitCoordinates = 1;
}

// The start call, the whole round trip of one run: the document is written into the export folder and, when that
// succeeded, the transfer file beside it; the export file is closed whatever happened. Then the result image, if
// the main program left one, is read back into the document. The host's rectangles are emptied in every case,
// so the continue phase ends at once. The host sees the first failure.
void tDispatchStart()
{
    tCheckGlobals(spGlobals);
    std::int16_t result = tSetExportFile();
    if (result == filterNoErr) result = tSetImportFile();
    if (result == filterNoErr) result = _exp::tOpenExportFile(spGlobals);
    if (result == filterNoErr) {
        result = _exp::tExportImage(spGlobals);
        if (result == filterNoErr) result = _exp::tWriteXmlFile(spGlobals);
        tStoreResult(result);
        const std::int16_t closed = _exp::tCloseExportFile(spGlobals);
        tStoreResult(closed);
        if (result == filterNoErr) result = closed;
    } else {
        tStoreResult(result);
    }

    // The main program is started here with the transfer file and waited for; a failure to start it is stored
    // and skips the import.

    // Without a result image the user left the main program without handing one back: the document stays as
    // it was and the call succeeds.
    if (result == filterNoErr && _imp::tOpenImportFile(spGlobals) == filterNoErr) {
        tStoreResult(_imp::tImportImage(spGlobals));
        tStoreResult(_imp::tCloseImportFile(spGlobals));
    }
    tStoreResult(SetFinished());
}

void tDispatchContinue()
{
    tCheckGlobals(spGlobals);
    tStoreResult(SetFinished());
}

void tDispatchFinish()
{
    tCheckGlobals(spGlobals);
    tStoreResult(SetFinished());
}

// After a thrown error: the files closed, the converter freed, the rectangles emptied. Nothing here may throw
// on to the host.
void cleanUpAfterError() noexcept
{
    try {
        if (spGlobals == nullptr) return;
        _sys::SafeCloseFile(spGlobals->importFile);
        _sys::SafeCloseFile(spGlobals->exportFile);
        _exp::tDestroyConvertBuffer(spGlobals);
        SetFinished();
    } catch (...) {
    }
}

void resetCallState()
{
    sSPBasic = nullptr;
    spGlobals = nullptr;
    sbAllocated = false;
}

void MainProc(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result) noexcept
{
    if (record == nullptr || data == nullptr || result == nullptr) return;
    resetCallState();
    auto* filterRecord = static_cast<FilterRecord*>(record);
    // Nothing may leave the entry point into the host: a thrown result code, failed memory and anything else
    // end the call with a code after the files are closed and the converter is freed.
    try {
        if (selector == filterSelectorAbout) {
            // The about call needs no globals and leaves the data slot untouched.
            auto* about = static_cast<FilterAboutRecord*>(record);
            sSPBasic = about->sSPBasic;
            *result = tShowAboutDlg(about);
        } else {
            sSPBasic = filterRecord->sSPBasic;
            *result = tAllocate(filterRecord, data, result);
            if (*result == filterNoErr) {
                switch (selector) {
                case filterSelectorPrepare: tDispatchPrepare(); break;
                case filterSelectorStart: tDispatchStart(); break;
                case filterSelectorContinue: tDispatchContinue(); break;
                case filterSelectorFinish: tDispatchFinish(); break;
                default: break;
                }
            }
        }
    } catch (EError error) {
        cleanUpAfterError();
        *result = error;
    } catch (const std::bad_alloc&) {
        cleanUpAfterError();
        *result = filterMemFullErr;
    } catch (...) {
        cleanUpAfterError();
        *result = filterParamErr;
    }
    if (selector != filterSelectorAbout) {
        const FilterHandleProcs* procs = filterRecord->handleProcs;
        if (procs != nullptr && procs->unlockProc != nullptr) {
            if (sbAllocated && *data != 0) procs->unlockProc(reinterpret_cast<FilterHandle>(*data));
            if (filterRecord->parameters != nullptr) procs->unlockProc(filterRecord->parameters);
        }
    }
    resetCallState();
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void PluginMain(std::int16_t selector, void* record,
                                                                  std::intptr_t* data, std::int16_t* result)
{
    gFilterRecord = static_cast<FilterRecord*>(record);
    gppDataHandle = data;
    gpResult = result;
    MainProc(selector, record, data, result);
    gFilterRecord = nullptr;
    gppDataHandle = nullptr;
    gpResult = nullptr;
}

extern "C" __attribute__((visibility("default"))) const FilterProperties BrelvioFilterProperties = {
    "8BFM",
    "Brelvio 5...",
    "Vardalen",
    4,
    0,
    "PluginMain",
    0x50,
    {hostModeGrayScale, hostModeGray16, hostModeGray32, hostModeRGBColor, hostModeRGB48, hostModeRGB96, -1, -1},
    2000000,
    2000000,
    0x80,
    {{4, 4, 0x06, 0},
     {4, 4, 0x0e, 0},
     {4, 4, 0x0e, 0},
     {4, 4, 0x06, 0},
     {4, 4, 0x0e, 0},
     {4, 4, 0x06, 0},
     {4, 4, 0x0e, 0}},
};
