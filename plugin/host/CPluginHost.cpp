/*
 * Drives the filter's entry point against an in-memory document and answers its callbacks. A
 * callback receives no host pointer, so it finds its host through one file-wide pointer that is
 * set just before filter code runs. Pixels travel in a cycle: an advance request first stores the
 * previous output buffer in the document, then copies the newly requested regions out and leaves
 * their addresses in the filter record. The last buffer of a start or continue call has no later
 * request to store it, so the code that made the call does that. A new document rebuilds the
 * record, which discards changes made to the old one.
 */
#include "CPluginHost.h"

#include <algorithm>
#include <cstring>

#include <dlfcn.h>

// The address of this object, cast, is the handle the filter holds. The host keeps each one behind
// a unique_ptr, so that address stays the same when the list grows.
struct CPluginHost::SHandle {
    std::vector<std::uint8_t> bytes;
    int locks = 0;
};

namespace {
// Set by CallEntry and RunInside and left set afterwards, so a callback made outside a call still
// reaches the host that ran last.
CPluginHost* sActive = nullptr;

std::string rectText(const FilterRect32& r)
{
    return std::to_string(r.top) + "," + std::to_string(r.left) + "," + std::to_string(r.bottom) + "," +
           std::to_string(r.right);
}
}  // namespace

CPluginHost::CPluginHost()
{
    m_handleProcs.newProc = &cbNewHandle;
    m_handleProcs.disposeProc = &cbDisposeHandle;
    m_handleProcs.getSizeProc = &cbGetHandleSize;
    m_handleProcs.lockProc = &cbLockHandle;
    m_handleProcs.unlockProc = &cbUnlockHandle;
    // A one-pixel grey document gives the host a complete record before a caller supplies a
    // picture.
    SetDocument(CHostDocument::Make(1, 1, 1, 8));
}

CPluginHost::~CPluginHost()
{
    // The host disposes of the filter's globals; the library stays loaded (its code may still be referenced by
    // a test's other hosts).
    if (sActive == this) sActive = nullptr;
}

bool CPluginHost::Load(const std::string& libraryPath, std::string& error)
{
    // RTLD_NOW makes an unresolved function fail here instead of in the middle of a selector;
    // RTLD_LOCAL keeps the library's symbols from resolving references in libraries loaded later.
    m_pLibrary = ::dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (m_pLibrary == nullptr) {
        const char* message = ::dlerror();
        error = message != nullptr ? message : "dlopen failed";
        return false;
    }
    m_pEntry = reinterpret_cast<FilterEntryPoint>(::dlsym(m_pLibrary, "PluginMain"));
    m_pProperties = static_cast<const FilterProperties*>(::dlsym(m_pLibrary, "BrelvioFilterProperties"));
    if (m_pEntry == nullptr || m_pProperties == nullptr) {
        error = "the library lacks PluginMain or BrelvioFilterProperties";
        // Both pointers are cleared together, so after a failed load CallEntry does nothing and
        // IsModeEnabled answers false.
        m_pEntry = nullptr;
        m_pProperties = nullptr;
        return false;
    }
    if (std::strncmp(m_pProperties->kind, "8BFM", 4) != 0 ||
        std::strncmp(m_pProperties->entryPoint, "PluginMain", sizeof(m_pProperties->entryPoint)) != 0) {
        error = "the property table names no filter entry point PluginMain";
        m_pEntry = nullptr;
        m_pProperties = nullptr;
        return false;
    }
    return true;
}

bool CPluginHost::IsModeEnabled(std::int16_t imageMode) const
{
    if (m_pProperties == nullptr) return false;
    for (std::int16_t mode : m_pProperties->enabledModes) {
        // -1 ends the list early; a table without it is read to the end of the array.
        if (mode == -1) break;
        if (mode == imageMode) return true;
    }
    return false;
}

// Whatever was set through Record() or SetBigDocument is lost here, so callers apply such settings
// after this call. The filter's data slot and its handles are kept.
void CPluginHost::SetDocument(CHostDocument document)
{
    m_document = std::move(document);
    FilterBigDocument big{};
    big.imageSize32 = {m_document.height, m_document.width};
    big.filterRect32 = {0, 0, m_document.height, m_document.width};
    m_bigDocument = big;
    FilterRecord r{};
    r.abortProc = &cbAbort;
    r.advanceState = m_bWithoutAdvance ? nullptr : &cbAdvanceState;
    r.handleProcs = &m_handleProcs;
    // The 16-bit size is capped: a height of 40000 appears here as 32767, while imageSize32 holds
    // the full 40000.
    r.imageSize = {static_cast<std::int16_t>(std::min(m_document.height, 32767)),
                   static_cast<std::int16_t>(std::min(m_document.width, 32767))};
    r.planes = static_cast<std::int16_t>(m_document.planes);
    r.imageMode = m_document.HostImageMode();
    r.depth = static_cast<std::int16_t>(m_document.depth);
    r.inLayerPlanes = r.planes;
    r.outLayerPlanes = r.planes;
    r.bufferSpace = 1 << 20;
    r.bigDocumentData = &m_bigDocument;
    m_record = r;
    // A pending rectangle belongs to the previous document and could lie outside the new one.
    m_bOutPending = false;
}

void CPluginHost::SetWithoutAdvanceState(bool on)
{
    // The flag is kept as well as applied, because SetDocument builds the record anew and consults
    // it.
    m_bWithoutAdvance = on;
    m_record.advanceState = on ? nullptr : &cbAdvanceState;
}

void CPluginHost::log(const std::string& line)
{
    m_lines.push_back(line);
    if (m_pEcho != nullptr) *m_pEcho << line << '\n';
}

std::int16_t CPluginHost::RunSelector(std::int16_t selector)
{
    FilterAboutRecord about{};
    about.showAboutText = m_bWithoutAboutText ? nullptr : &cbShowAboutText;
    void* record = selector == filterSelectorAbout ? static_cast<void*>(&about) : static_cast<void*>(&m_record);
    // Starting from 0 means that an entry point which leaves the word alone counts as successful.
    m_result = 0;
    CallEntry(selector, record, &m_data, &m_result);
    // The host takes the last output buffer back once the call has returned.
    if (selector == filterSelectorStart || selector == filterSelectorContinue) commitOutput();
    // Output still pending after any other selector is dropped without reaching the document.
    m_bOutPending = false;
    log("selector " + std::to_string(selector) + " result=" + std::to_string(m_result));
    return m_result;
}

void CPluginHost::CallEntry(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result)
{
    if (m_pEntry == nullptr) return;
    sActive = this;
    m_pEntry(selector, record, data, result);
}

void CPluginHost::RunInside(const std::function<void()>& code)
{
    sActive = this;
    m_bOutPending = false;
    code();
    commitOutput();
    m_bOutPending = false;
}

void CPluginHost::cbShowAboutText(const char* text)
{
    if (sActive == nullptr || text == nullptr) return;
    const std::string all = text;
    std::size_t start = 0;
    // Empty lines inside the text are logged, but a final newline adds none: "a\n\nb\n" gives "a",
    // "" and "b".
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        sActive->log("about: " + all.substr(start, end - start));
        start = end + 1;
    }
}

std::size_t CPluginHost::LiveHandles() const { return m_handles.size(); }

// Compares addresses without dereferencing the handle, so a disposed or foreign value gives null.
CPluginHost::SHandle* CPluginHost::findHandle(FilterHandle handle) const
{
    for (const auto& h : m_handles) {
        if (reinterpret_cast<FilterHandle>(h.get()) == handle) return h.get();
    }
    return nullptr;
}

FilterHandle CPluginHost::cbNewHandle(std::int32_t size)
{
    if (sActive == nullptr || size < 0) return nullptr;
    auto handle = std::make_unique<SHandle>();
    // The non-zero fill means a filter that expects zeroed memory will not find it.
    handle->bytes.assign(static_cast<std::size_t>(size), 0xcd);
    // Taken before the move below, which empties the local pointer but leaves the object where it
    // is.
    auto* result = reinterpret_cast<FilterHandle>(handle.get());
    sActive->m_handles.push_back(std::move(handle));
    sActive->log("newHandle size=" + std::to_string(size));
    return result;
}

void CPluginHost::cbDisposeHandle(FilterHandle handle)
{
    if (sActive == nullptr) return;
    auto& handles = sActive->m_handles;
    handles.erase(std::remove_if(handles.begin(), handles.end(),
                                 [handle](const auto& h) { return reinterpret_cast<FilterHandle>(h.get()) == handle; }),
                  handles.end());
    sActive->log("disposeHandle");
}

std::int32_t CPluginHost::cbGetHandleSize(FilterHandle handle)
{
    SHandle* h = sActive != nullptr ? sActive->findHandle(handle) : nullptr;
    return h != nullptr ? static_cast<std::int32_t>(h->bytes.size()) : 0;
}

void* CPluginHost::cbLockHandle(FilterHandle handle, std::uint8_t)
{
    SHandle* h = sActive != nullptr ? sActive->findHandle(handle) : nullptr;
    if (h == nullptr) return nullptr;
    ++h->locks;
    sActive->log("lockHandle");
    // The bytes are never resized after creation, so this address holds until the handle is
    // disposed of.
    return h->bytes.data();
}

void CPluginHost::cbUnlockHandle(FilterHandle handle)
{
    SHandle* h = sActive != nullptr ? sActive->findHandle(handle) : nullptr;
    if (h == nullptr) return;
    if (h->locks > 0) --h->locks;
    sActive->log("unlockHandle");
}

std::uint8_t CPluginHost::cbAbort()
{
    if (sActive == nullptr) return 0;
    const int calls = ++sActive->m_iAbortCalls;
    // The hook runs before the limit is read, so a limit it changes already counts for this call.
    if (sActive->m_abortHook) sActive->m_abortHook(calls);
    // With a limit of 3, calls 1 and 2 return 0, and call 3 and later ones return 1. The count
    // runs on across selectors.
    const bool cancel = sActive->m_iAbortAfter > 0 && calls >= sActive->m_iAbortAfter;
    sActive->log("abortProc chunks=" + std::to_string(calls) + (cancel ? " cancel" : ""));
    return cancel ? 1 : 0;
}

std::int16_t CPluginHost::cbAdvanceState()
{
    return sActive != nullptr ? sActive->advanceState() : std::int16_t{filterParamErr};
}

bool CPluginHost::readRect(bool input, FilterRect32& rect, std::int16_t& lo, std::int16_t& hi) const
{
    // The filter chooses the 32-bit rectangles by setting the flag in the attached record; plane
    // ranges come from the main record either way.
    const bool big = m_record.bigDocumentData != nullptr && m_record.bigDocumentData->PluginUsing32BitCoordinates;
    if (big) {
        rect = input ? m_bigDocument.inRect32 : m_bigDocument.outRect32;
    } else {
        const FilterRect16& r = input ? m_record.inRect : m_record.outRect;
        rect = {r.top, r.left, r.bottom, r.right};
    }
    lo = input ? m_record.inLoPlane : m_record.outLoPlane;
    hi = input ? m_record.inHiPlane : m_record.outHiPlane;
    return true;
}

bool CPluginHost::validRegion(const FilterRect32& r, std::int16_t lo, std::int16_t hi) const
{
    // An empty rectangle means nothing is requested, so its position and planes are not checked.
    const bool empty = r.top >= r.bottom || r.left >= r.right;
    if (empty) return true;
    return r.top >= 0 && r.left >= 0 && r.bottom <= m_document.height && r.right <= m_document.width && lo >= 0 &&
           lo <= hi && hi < m_document.planes;
}

// Packs the region without row padding. Both plane bounds are inclusive: 4 columns of planes 0 to
// 2 at 16 bits give 4 * 3 * 2 = 24 bytes a row. The region must have passed validRegion.
void CPluginHost::copyOut(const FilterRect32& r, std::int16_t lo, std::int16_t hi, std::vector<std::uint8_t>& buffer,
                          std::int32_t& rowBytes) const
{
    buffer.clear();
    rowBytes = 0;
    if (r.top >= r.bottom || r.left >= r.right) return;
    const std::size_t sample = m_document.SampleSize();
    const std::size_t planes = static_cast<std::size_t>(hi - lo + 1);
    const std::size_t columns = static_cast<std::size_t>(r.right - r.left);
    rowBytes = static_cast<std::int32_t>(columns * planes * sample);
    buffer.resize(static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(r.bottom - r.top));
    std::uint8_t* to = buffer.data();
    for (std::int32_t y = r.top; y < r.bottom; ++y) {
        for (std::int32_t x = r.left; x < r.right; ++x) {
            std::memcpy(to, m_document.Pixel(y, x) + static_cast<std::size_t>(lo) * sample, planes * sample);
            to += planes * sample;
        }
    }
}

void CPluginHost::commitOutput()
{
    if (!m_bOutPending || m_outBuffer.empty()) return;
    const FilterRect32& r = m_pendingRect;
    const std::size_t sample = m_document.SampleSize();
    const std::size_t planes = static_cast<std::size_t>(m_pendingHi - m_pendingLo + 1);
    const std::uint8_t* from = m_outBuffer.data();
    // Reads rows at their full packed width, whatever outRowBytes told the filter.
    for (std::int32_t y = r.top; y < r.bottom; ++y) {
        for (std::int32_t x = r.left; x < r.right; ++x) {
            std::memcpy(m_document.Pixel(y, x) + static_cast<std::size_t>(m_pendingLo) * sample, from, planes * sample);
            from += planes * sample;
        }
    }
    m_bOutPending = false;
}

std::int16_t CPluginHost::advanceState()
{
    ++m_iAdvanceCalls;
    // Must come before the copies below, so that a region overlapping the last output shows the
    // filter's own result.
    commitOutput();
    FilterRect32 in{}, out{};
    std::int16_t inLo = 0, inHi = 0, outLo = 0, outHi = 0;
    readRect(true, in, inLo, inHi);
    readRect(false, out, outLo, outHi);
    log("advanceState rect=" + rectText(in) + " planes=" + std::to_string(inLo) + "-" + std::to_string(inHi));
    // Cleared before the checks, so a refused request leaves no pointer to an earlier buffer.
    m_record.inData = nullptr;
    m_record.inRowBytes = 0;
    m_record.outData = nullptr;
    m_record.outRowBytes = 0;
    if (m_iAdvanceResult != 0) return m_iAdvanceResult;
    if (!validRegion(in, inLo, inHi) || !validRegion(out, outLo, outHi)) return filterParamErr;
    std::int32_t rowBytes = 0;
    copyOut(in, inLo, inHi, m_inBuffer, rowBytes);
    if (!m_bNoData && !m_inBuffer.empty()) {
        m_record.inData = m_inBuffer.data();
        m_record.inRowBytes = rowBytes;
    }
    // The output buffer starts as a copy of the source and goes back into the document at the next call.
    copyOut(out, outLo, outHi, m_outBuffer, rowBytes);
    if (!m_outBuffer.empty()) {
        m_record.outData = m_outBuffer.data();
        // Only the reported figure shrinks, for example from 24 to 20; the buffer keeps its full
        // size.
        m_record.outRowBytes = rowBytes - m_iOutRowShortage;
        m_bOutPending = true;
        // Kept apart from the record, since the filter sets its next rectangle there before this
        // buffer is stored.
        m_pendingRect = out;
        m_pendingLo = outLo;
        m_pendingHi = outHi;
    }
    return filterNoErr;
}
