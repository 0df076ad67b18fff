// A test host for the filter library: loads it with dlopen, keeps a document in memory, builds the filter
// record from it, answers the callbacks (advanceState hands the requested rectangle and planes out and takes
// the output buffer back into the document; abortProc cancels after a given number of chunks; the handle
// procedures allocate and free) and calls the entry point with a list of selectors, logging one line per
// callback and per selector, and the about text line by line ("about: LINE"). The callbacks carry no context: one
// host is active at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "BrelvioFilterHost.h"
#include "CHostDocument.h"

class CPluginHost {
public:
    CPluginHost();
    ~CPluginHost();
    CPluginHost(const CPluginHost&) = delete;
    CPluginHost& operator=(const CPluginHost&) = delete;

    // dlopen with RTLD_NOW and both symbols resolved; false with a message otherwise.
    bool Load(const std::string& libraryPath, std::string& error);
    // Calls this entry point instead of the loaded library's (a suite linked with the filter's parts reaches their
    // test seams this way); the property table stays the loaded one.
    void UseEntryPoint(FilterEntryPoint entry) { m_pEntry = entry; }
    const FilterProperties* Properties() const { return m_pProperties; }
    // Whether the property table enables the filter for the host imageMode.
    bool IsModeEnabled(std::int16_t imageMode) const;

    // Takes the document and builds a fresh record for it (big-document record attached).
    void SetDocument(CHostDocument document);
    CHostDocument& Document() { return m_document; }
    FilterRecord& Record() { return m_record; }
    FilterBigDocument& BigDocument() { return m_bigDocument; }
    void SetBigDocument(bool present) { m_record.bigDocumentData = present ? &m_bigDocument : nullptr; }
    // abortProc reports a cancel from its n-th call on (n chunks done); below 1 never.
    void SetAbortAfter(int chunks) { m_iAbortAfter = chunks; }
    // advanceState answers with this code and hands nothing out (0: normal).
    void SetAdvanceStateResult(std::int16_t code) { m_iAdvanceResult = code; }
    // advanceState succeeds but hands out no input buffer.
    void SetHandOutNoData(bool on) { m_bNoData = on; }
    // The entry point's record has no advanceState callback.
    void SetWithoutAdvanceState(bool on);
    // advanceState hands out output rows this many bytes shorter than the rectangle's (0: exact).
    void SetOutRowBytesShortBy(std::int32_t bytes) { m_iOutRowShortage = bytes; }
    // Called at every abortProc call with the number of calls so far (before the cancel is decided).
    void SetAbortHook(std::function<void(int calls)> hook) { m_abortHook = std::move(hook); }
    // The about record offers no text callback.
    void SetWithoutAboutText(bool on) { m_bWithoutAboutText = on; }

    // One call of the entry point with the host's record, data slot and result word; logs
    // "selector N result=R".
    std::int16_t RunSelector(std::int16_t selector);
    // The entry point called with the given pointers (for calls a host would not make).
    void CallEntry(std::int16_t selector, void* record, std::intptr_t* data, std::int16_t* result);
    // Runs the code as a call of the entry point would run: the callbacks answer for this host, and the last
    // output buffer goes into the document afterwards (for suites that call the filter's parts directly).
    void RunInside(const std::function<void()>& code);
    std::intptr_t& DataSlot() { return m_data; }

    const std::vector<std::string>& Lines() const { return m_lines; }
    void ClearLines() { m_lines.clear(); }
    // Also writes every line to the stream as it is logged.
    void SetEcho(std::ostream* stream) { m_pEcho = stream; }
    std::size_t LiveHandles() const;
    int AdvanceStateCalls() const { return m_iAdvanceCalls; }

private:
    struct SHandle;
    static FilterHandle cbNewHandle(std::int32_t size);
    static void cbDisposeHandle(FilterHandle handle);
    static std::int32_t cbGetHandleSize(FilterHandle handle);
    static void* cbLockHandle(FilterHandle handle, std::uint8_t moveHigh);
    static void cbUnlockHandle(FilterHandle handle);
    static std::uint8_t cbAbort();
    static std::int16_t cbAdvanceState();
    static void cbShowAboutText(const char* text);

    void log(const std::string& line);
    std::int16_t advanceState();
    void commitOutput();
    bool readRect(bool input, FilterRect32& rect, std::int16_t& lo, std::int16_t& hi) const;
    bool validRegion(const FilterRect32& rect, std::int16_t lo, std::int16_t hi) const;
    void copyOut(const FilterRect32& rect, std::int16_t lo, std::int16_t hi, std::vector<std::uint8_t>& buffer,
                 std::int32_t& rowBytes) const;
    SHandle* findHandle(FilterHandle handle) const;

    void* m_pLibrary = nullptr;
    FilterEntryPoint m_pEntry = nullptr;
    const FilterProperties* m_pProperties = nullptr;
    CHostDocument m_document;
    FilterRecord m_record{};
    FilterBigDocument m_bigDocument{};
    FilterHandleProcs m_handleProcs{};
    std::intptr_t m_data = 0;
    std::int16_t m_result = 0;
    std::vector<std::unique_ptr<SHandle>> m_handles;
    std::vector<std::uint8_t> m_inBuffer;
    std::vector<std::uint8_t> m_outBuffer;
    bool m_bOutPending = false;
    FilterRect32 m_pendingRect{};
    std::int16_t m_pendingLo = 0;
    std::int16_t m_pendingHi = 0;
    int m_iAbortAfter = 0;
    int m_iAbortCalls = 0;
    int m_iAdvanceCalls = 0;
    std::int16_t m_iAdvanceResult = 0;
    bool m_bNoData = false;
    bool m_bWithoutAdvance = false;
    bool m_bWithoutAboutText = false;
    std::int32_t m_iOutRowShortage = 0;
    std::function<void(int)> m_abortHook;
    std::vector<std::string> m_lines;
    std::ostream* m_pEcho = nullptr;
};
