// The small XML text writer of the transfer file: a UTF-8 declaration and one element per line, built in memory
// and written to its file in one piece by tStore, whose outcome the caller checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CXml {
public:
    // The routine tStore writes with (the system's write by default); a test may put one in that fails.
    using TWriter = bool (*)(std::int32_t file, const void* data, std::size_t count);

    CXml() = default;
    ~CXml() { Destroy(); }
    CXml(const CXml&) = delete;
    CXml& operator=(const CXml&) = delete;

    // Opens the path for writing (created when missing, truncated, mode 0600, never through a link) and starts
    // the text with the declaration; false when the file cannot be opened. A null path throws eBadParameter.
    bool tCreate(const char* path);
    // "<name>", and the line end when lineEnd is set.
    void tAddOpenTag(const char* name, bool lineEnd);
    // "</name>" and the line end.
    void tAddCloseTag(const char* name);
    // "<name>text</name>" and the line end; "&", "<" and ">" of the text are written as character references.
    void tAddData(const char* name, const char* text);
    void tAddData(const char* name, std::int32_t value);
    // Writes the whole text to the open file and closes it; false when no file is open, the write is short or
    // the close fails (the file then holds an incomplete text: the caller removes it).
    bool tStore();
    // Closes the file if open and empties the text.
    void Destroy();
    // Forgets the file (without closing it) and empties the text.
    void Reset();

    const std::string& Text() const { return m_sText; }
    static void SetWriter(TWriter writer);

private:
    std::int32_t m_iFile = -1;
    std::string m_sText;
};

// The text of a value with "&", "<" and ">" written as "&amp;", "&lt;" and "&gt;"; every other byte unchanged.
std::string XmlEscape(const char* text);
