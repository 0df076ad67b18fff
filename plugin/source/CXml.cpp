/*
 * Builds an XML text in a string and writes it to a file opened beforehand. tCreate opens the file
 * and starts the text, the tAdd methods append in memory only, and tStore writes everything and
 * closes the file. Nothing checks that open and close tags pair up, so the caller must add them in
 * matching order.
 */
#include "CXml.h"

#include <cstdio>

#include "PluginSupport.h"

namespace {

constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Set by a test only, before the call that writes, and put back after it; the host calls one at a time.
CXml::TWriter sWriter = &_sys::tWriteFile;

void requireName(const char* name)
{
    if (name == nullptr) throw eBadParameter;
}

}  // namespace

std::string XmlEscape(const char* text)
{
    if (text == nullptr) throw eBadParameter;
    std::string escaped;
    // Quotes pass unchanged, so the result suits element text, not attribute values.
    for (const char* p = text; *p != cTRAILING_ZERO; ++p) {
        switch (*p) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += *p; break;
        }
    }
    return escaped;
}

void CXml::SetWriter(TWriter writer) { sWriter = writer != nullptr ? writer : &_sys::tWriteFile; }

bool CXml::tCreate(const char* path)
{
    if (path == nullptr) throw eBadParameter;
    // Drops an earlier file and text, so one object can be used again.
    Destroy();
    if (path[0] == cTRAILING_ZERO || !_sys::tOpenFile(m_iFile, path, true, true)) return false;
    m_sText = kDeclaration;
    m_sText += pcEOL;
    return true;
}

void CXml::tAddOpenTag(const char* name, bool lineEnd)
{
    requireName(name);
    m_sText += cANGLE_BRACKET_OPEN;
    m_sText += name;
    m_sText += cANGLE_BRACKET_CLOSE;
    if (lineEnd) m_sText += pcEOL;
}

void CXml::tAddCloseTag(const char* name)
{
    requireName(name);
    m_sText += "</";
    m_sText += name;
    m_sText += cANGLE_BRACKET_CLOSE;
    m_sText += pcEOL;
}

void CXml::tAddData(const char* name, const char* text)
{
    requireName(name);
    // Checked before the open tag is added, so a null text leaves no half-built element.
    if (text == nullptr) throw eBadParameter;
    tAddOpenTag(name, false);
    m_sText += XmlEscape(text);
    tAddCloseTag(name);
}

void CXml::tAddData(const char* name, std::int32_t value)
{
    // The longest value, -2147483648, takes 11 characters and the zero byte.
    char number[16];
    _hlp::tStrPrintF(number, sizeof(number), "%d", static_cast<int>(value));
    tAddData(name, number);
}

bool CXml::tStore()
{
    if (m_iFile == -1 || m_sText.empty()) return false;
    // Kept apart from the close, so that the file is closed even after a failed write.
    const bool written = sWriter(m_iFile, m_sText.data(), m_sText.size());
    // The close reports a write the system could not complete after all.
    const bool closed = _sys::SafeCloseFile(m_iFile);
    return written && closed;
}

void CXml::Destroy()
{
    _sys::SafeCloseFile(m_iFile);
    Reset();
}

void CXml::Reset()
{
    m_iFile = -1;
    m_sText.clear();
}
