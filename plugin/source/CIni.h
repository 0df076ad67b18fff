// A minimal INI reader for plugin.ini: one file of at most 1,022 bytes, its first 16 recognised lines
// (sections "[name]" and "key = value" lines ending in pcEOL), scanned in place; allocates nothing.
#pragma once

#include <cstdint>

class CIni {
public:
    enum ELineType : std::int32_t { eNone = 0, eSection = 1, eIdentifier = 2 };
    static constexpr std::uint32_t uiNO_TOKEN = 0xffffffffu;
    static constexpr std::uint32_t uiMAX_LINES = 16;
    static constexpr std::uint32_t uiTEXT_SIZE = 1024;
    static constexpr std::uint32_t uiMAX_FILE_SIZE = uiTEXT_SIZE - 2;

    struct SLineParam {
        ELineType type = eNone;
        std::uint32_t left = uiNO_TOKEN;   // offset of the section name or the key
        std::uint32_t right = uiNO_TOKEN;  // offset of the value
        bool IsValid() const;
        void Reset();
    };

    CIni();
    ~CIni();
    CIni(const CIni&) = delete;
    CIni& operator=(const CIni&) = delete;

    // Loads and scans the file; true when it was read and at least one line was recognised.
    bool tCreate(const char* path);
    // The value of the key at or after the section (the search runs on past later sections), or the default.
    // Throws eBadParameter when nothing is loaded.
    const char* tGetVal(const char* section, const char* key, const char* defaultValue) const;
    void tDestroy();
    void tReset();
    bool IsValid() const;
    std::uint32_t GetLineCount() const { return m_uiLineCount; }

private:
    void tScanLines();
    bool tPrepareSection(std::uint32_t begin, SLineParam& line);
    bool tPrepareIdentifier(std::uint32_t begin, SLineParam& line);
    std::uint32_t tTrimToken(std::uint32_t begin);

    std::int32_t m_iFile = -1;
    std::uint32_t m_uiTextSize = 0;
    std::uint32_t m_uiLineCount = 0;
    SLineParam m_aLines[uiMAX_LINES];
    char m_acText[uiTEXT_SIZE];
};
