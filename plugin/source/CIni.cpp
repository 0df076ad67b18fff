/*
 * Loads a small INI file into a fixed text buffer and cuts it up in place, putting zero bytes over
 * separators and outer white space. tCreate reads the file, and tScanLines records in m_aLines the
 * offsets of each recognised line's name or key and value. tGetVal compares the strings at those
 * offsets, so a lookup needs a successful tCreate first.
 */
#include "CIni.h"

#include <cstring>

#include "PluginSupport.h"

bool CIni::SLineParam::IsValid() const
{
    // A section needs only its name, an identifier both offsets; an eNone line is invalid.
    return left != uiNO_TOKEN && (type == eSection || (type == eIdentifier && right != uiNO_TOKEN));
}

void CIni::SLineParam::Reset()
{
    type = eNone;
    left = uiNO_TOKEN;
    right = uiNO_TOKEN;
}

CIni::CIni()
{
    for (SLineParam& line : m_aLines) line.Reset();
    tReset();
}

CIni::~CIni() { tDestroy(); }

void CIni::tReset()
{
    m_iFile = -1;
    m_uiTextSize = 0;
    m_uiLineCount = 0;
    for (SLineParam& line : m_aLines) line.Reset();
    _hlp::tMiscFill(m_acText, uiTEXT_SIZE, cTRAILING_ZERO);
}

void CIni::tDestroy()
{
    // Closed before tReset puts -1 in m_iFile, or the open file could no longer be reached.
    _sys::SafeCloseFile(m_iFile);
    tReset();
}

bool CIni::IsValid() const { return m_uiTextSize > 0 && m_uiLineCount > 0; }

bool CIni::tCreate(const char* path)
{
    tDestroy();
    if (!_sys::tOpenFile(m_iFile, path, false, false)) return false;
    const std::uint64_t size = _sys::tGetFileSize(m_iFile);
    bool read = false;
    // The limit leaves room for the closing zero byte: after 1,022 bytes it goes to index 1,022 of
    // the 1,024.
    if (size >= 1 && size <= uiMAX_FILE_SIZE) {
        read = _sys::tReadFile(m_iFile, m_acText, static_cast<std::size_t>(size));
        if (read) {
            // Set before the scan, which uses m_uiTextSize as its bound.
            m_uiTextSize = static_cast<std::uint32_t>(size);
            m_acText[m_uiTextSize] = cTRAILING_ZERO;
            tScanLines();
        }
    }
    _sys::SafeCloseFile(m_iFile);
    if (!read || m_uiLineCount == 0) {
        tReset();
        return false;
    }
    return true;
}

void CIni::tScanLines()
{
    const std::size_t eolSize = std::strlen(pcEOL);
    std::uint32_t position = 0;
    while (m_uiLineCount < uiMAX_LINES && position < m_uiTextSize) {
        // The text ends with a zero byte, so the search stops at the loaded text; a zero byte inside the
        // file ends the scan there.
        const char* end = std::strstr(m_acText + position, pcEOL);
        if (end == nullptr) break;
        const auto endOffset = static_cast<std::uint32_t>(end - m_acText);
        // Zeroing the line end confines the searches of the two prepare methods to this one line.
        std::memset(m_acText + endOffset, cTRAILING_ZERO, eolSize);
        SLineParam line;
        if (tPrepareSection(position, line) || tPrepareIdentifier(position, line)) {
            m_aLines[m_uiLineCount++] = line;
        }
        position = endOffset + static_cast<std::uint32_t>(eolSize);
    }
}

bool CIni::tPrepareSection(std::uint32_t begin, SLineParam& line)
{
    char* text = m_acText + begin;
    char* open = std::strchr(text, cSQUARE_BRACKET_OPEN);
    char* close = std::strchr(text, cSQUARE_BRACKET_CLOSE);
    if (open == nullptr || close == nullptr) return false;
    *open = cSPACE;
    *close = cSPACE;
    line.type = eSection;
    // The brackets are spaces by now: "[Main]" has become " Main ", and trimming leaves "Main" at
    // begin + 1.
    line.left = tTrimToken(begin);
    line.right = uiNO_TOKEN;
    return true;
}

bool CIni::tPrepareIdentifier(std::uint32_t begin, SLineParam& line)
{
    // Splits at the first equal sign, so "a = b=c" gives the key "a" and the value "b=c".
    char* equal = std::strchr(m_acText + begin, cEQUAL_SIGN);
    if (equal == nullptr) return false;
    *equal = cTRAILING_ZERO;
    line.type = eIdentifier;
    line.left = tTrimToken(begin);
    line.right = tTrimToken(static_cast<std::uint32_t>(equal + 1 - m_acText));
    return true;
}

std::uint32_t CIni::tTrimToken(std::uint32_t begin)
{
    while (_hlp::CharIsWhiteSpace(m_acText[begin])) m_acText[begin++] = cTRAILING_ZERO;
    std::size_t length = std::strlen(m_acText + begin);
    while (length > 0 && _hlp::CharIsWhiteSpace(m_acText[begin + length - 1])) {
        m_acText[begin + --length] = cTRAILING_ZERO;
    }
    return begin;
}

const char* CIni::tGetVal(const char* section, const char* key, const char* defaultValue) const
{
    if (!IsValid() || section == nullptr || key == nullptr) throw eBadParameter;
    std::uint32_t i = 0;
    while (i < m_uiLineCount && !(m_aLines[i].IsValid() && std::strcmp(m_acText + m_aLines[i].left, section) == 0)) {
        ++i;
    }
    // Starts after the section's line; when no section matched, i is already at the count and the
    // default is returned.
    for (++i; i < m_uiLineCount; ++i) {
        const SLineParam& line = m_aLines[i];
        // A section of the key's name has no value and is passed over.
        if (line.type == eIdentifier && line.IsValid() && std::strcmp(m_acText + line.left, key) == 0) {
            // Points into m_acText, so the text holds only until the next tCreate, tDestroy or
            // tReset.
            return m_acText + line.right;
        }
    }
    return defaultValue;
}
