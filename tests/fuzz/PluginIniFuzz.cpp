// libFuzzer target: the filter's INI reader on a file of any content, as it reads plugin.ini; every value it
// hands out lies inside its text and ends there.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "CIni.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = [] {
        char pattern[] = "/tmp/brelvio_ini_fuzz_XXXXXX";
        const int file = ::mkstemp(pattern);
        if (file >= 0) ::close(file);
        return std::string(file >= 0 ? pattern : "");
    }();
    if (path.empty()) return 0;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return 0;
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
    CIni ini;
    if (!ini.tCreate(path.c_str())) return 0;
    if (ini.GetLineCount() == 0 || ini.GetLineCount() > CIni::uiMAX_LINES) __builtin_trap();
    const char* fallback = "-";
    for (const char* section : {"General", "", "a"}) {
        for (const char* key : {"ApplicationPath", "MaxImages", ""}) {
            const char* value = ini.tGetVal(section, key, fallback);
            if (value == nullptr) __builtin_trap();
            if (value != fallback && std::strlen(value) >= CIni::uiTEXT_SIZE) __builtin_trap();
        }
    }
    return 0;
}
