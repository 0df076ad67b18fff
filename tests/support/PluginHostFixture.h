// Shared by the host plug-in suites: a temporary runtime folder that the filter's export folder goes below
// (XDG_RUNTIME_DIR is set for the test and put back after it), a temporary home folder whose plugin.ini names the
// stand-in for the main program (HOME likewise; the stand-in leaves no result unless BRELVIO_FAKE_RESULT asks), a
// test host with the built filter library loaded, and small file helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "CPluginHost.h"
#include "PluginTestFolders.h"

namespace PluginTest {

inline std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The path in single quotes for the shell (the suites' paths hold no quote).
inline std::string Quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// The standard output of a command run through the shell.
inline std::string RunCommand(const std::string& command, int* status = nullptr)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return output;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) output.append(buffer, n);
    const int code = ::pclose(pipe);
    if (status != nullptr) *status = WIFEXITED(code) ? WEXITSTATUS(code) : -1;
    return output;
}

// Every image mode and depth the filter takes, for the suites' tables.
struct SModeCase {
    const char* name;
    int planes;
    int depth;
};
inline constexpr SModeCase kEveryModeAndDepth[] = {{"grey 8-bit", 1, 8}, {"grey 16-bit", 1, 16}, {"grey 32-bit", 1, 32},
                                                   {"RGB 8-bit", 3, 8},  {"RGB 16-bit", 3, 16},  {"RGB 32-bit", 3, 32}};

class PluginHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/brelvio_plugin_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_root = pattern;
        if (const char* old = std::getenv("XDG_RUNTIME_DIR")) m_oldRuntime = old;
        ::setenv("XDG_RUNTIME_DIR", m_root.c_str(), 1);
        if (const char* old = std::getenv("HOME")) m_oldHome = old;
        ::setenv("HOME", Home().c_str(), 1);
        ::unsetenv("BRELVIO_FAKE_RESULT");
        ::unsetenv("BRELVIO_FAKE_RECORD");
        WritePluginIni("[General]\nApplicationPath=" + std::string(BRELVIO_FAKE_MAIN_FOLDER) + "\nMaxImages=19\n");
        std::string error;
        ASSERT_TRUE(m_host.Load(BRELVIO_FILTER_LIBRARY, error)) << error;
    }
    void TearDown() override
    {
        if (m_oldRuntime) {
            ::setenv("XDG_RUNTIME_DIR", m_oldRuntime->c_str(), 1);
        } else {
            ::unsetenv("XDG_RUNTIME_DIR");
        }
        if (m_oldHome) {
            ::setenv("HOME", m_oldHome->c_str(), 1);
        } else {
            ::unsetenv("HOME");
        }
        ::unsetenv("BRELVIO_FAKE_RESULT");
        ::unsetenv("BRELVIO_FAKE_RECORD");
        std::error_code ignored;
        std::filesystem::permissions(ExportFolder(), std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_root, ignored);
    }
    std::filesystem::path ExportFolder() const { return m_root / "brelviofilter"; }
    std::filesystem::path Home() const { return m_root / "home"; }
    // Replaces the home folder's plugin.ini with the text (as the main program writes it, "\n" line ends).
    void WritePluginIni(const std::string& text)
    {
        std::filesystem::create_directories(Home() / "Brelvio 5");
        WriteAll(Home() / "Brelvio 5" / "plugin.ini", text);
    }
    // Runs the selectors in order; the result of each.
    std::vector<std::int16_t> Run(std::initializer_list<std::int16_t> selectors)
    {
        std::vector<std::int16_t> results;
        for (std::int16_t s : selectors) results.push_back(m_host.RunSelector(s));
        return results;
    }

    std::filesystem::path m_root;
    std::optional<std::string> m_oldRuntime;
    std::optional<std::string> m_oldHome;
    CPluginHost m_host;
};

}  // namespace PluginTest
