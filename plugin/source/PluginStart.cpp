#include "PluginStart.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "BrelvioFilterHost.h"
#include "CIni.h"
#include "PluginSupport.h"

extern char** environ;

namespace {

constexpr const char* pcUSER_FOLDER_NAME = "Brelvio 5";
constexpr const char* pcPLUGIN_INI = "plugin.ini";
constexpr const char* pcGENERAL = "General";
constexpr const char* pcAPPLICATION_PATH = "ApplicationPath";
constexpr const char* pcPROGRAM_FILE_NAME = "brelvio";

// The framework's settings writer puts a value in double quotes when it has characters of meaning to the format
// (a comma, a semicolon, blanks at either end) and escapes a quote and a backslash inside: the plain value.
std::string unquoted(const std::string& value)
{
    if (value.size() < 2 || value.front() != '"' || value.back() != '"') return value;
    std::string plain;
    for (std::size_t i = 1; i + 1 < value.size(); ++i) {
        if (value[i] == '\\' && i + 2 < value.size()) ++i;
        plain += value[i];
    }
    return plain;
}

}  // namespace

namespace _sys {

bool tGetUserFolder(std::string& path)
{
    path.clear();
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == cSLASH) {
        path = _hlp::RemoveSeparator(home);
    } else {
        long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
        std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
        passwd entry{};
        passwd* found = nullptr;
        if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
            found->pw_dir != nullptr && found->pw_dir[0] == cSLASH) {
            path = _hlp::RemoveSeparator(found->pw_dir);
        }
    }
    return !path.empty();
}

bool tGetApplicationFolder(std::string& folder)
{
    folder.clear();
    std::string user;
    if (!tGetUserFolder(user)) return false;
    const std::string ini = _hlp::CreatePath(_hlp::CreatePath(user, pcUSER_FOLDER_NAME), pcPLUGIN_INI);
    CIni reader;
    if (reader.tCreate(ini.c_str())) {
        const char* value = reader.tGetVal(pcGENERAL, pcAPPLICATION_PATH, nullptr);
        // A relative folder would be taken from wherever the host runs: only an absolute one names the program.
        const std::string path = value != nullptr ? unquoted(value) : std::string();
        if (!path.empty() && path[0] == cSLASH) folder = _hlp::AddSeparator(path);
    }
    reader.tDestroy();
    return !folder.empty();
}

bool tGetApplicationFile(std::string& path)
{
    path.clear();
    std::string folder;
    if (!tGetApplicationFolder(folder)) return false;
    const std::string file = _hlp::CreatePath(folder, pcPROGRAM_FILE_NAME);
    struct stat s {};
    if (::stat(file.c_str(), &s) != 0 || !S_ISREG(s.st_mode) || ::access(file.c_str(), X_OK) != 0) return false;
    path = file;
    return true;
}

std::int16_t tStartApplication(void* /*platformData*/, const char* transferFile, bool wait)
{
    if (transferFile == nullptr || transferFile[0] == cTRAILING_ZERO) return filterCannotRunErr;
    std::string program;
    if (!tGetApplicationFile(program)) return filterCannotRunErr;

    // The child keeps standard input, output and error; every other descriptor of the host (files, sockets,
    // pipes it may have opened without close-on-exec) is closed in it before the program runs.
    posix_spawn_file_actions_t actions;
    if (::posix_spawn_file_actions_init(&actions) != 0) return filterCannotRunErr;
    if (::posix_spawn_file_actions_addclosefrom_np(&actions, 3) != 0) {
        ::posix_spawn_file_actions_destroy(&actions);
        return filterCannotRunErr;
    }
    // Nor does it keep the host's blocked or ignored signals: the program starts with the defaults.
    posix_spawnattr_t attributes;
    if (::posix_spawnattr_init(&attributes) != 0) {
        ::posix_spawn_file_actions_destroy(&actions);
        return filterCannotRunErr;
    }
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    const bool attributesSet =
        ::posix_spawnattr_setsigdefault(&attributes, &all) == 0 &&
        ::posix_spawnattr_setsigmask(&attributes, &none) == 0 &&
        ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK) == 0;
    // The program and the transfer file, each one argument whatever characters they hold: no shell reads them.
    std::string argument0 = program;
    std::string argument1 = transferFile;
    char* arguments[] = {argument0.data(), argument1.data(), nullptr};
    pid_t child = -1;
    const int spawned =
        attributesSet ? ::posix_spawn(&child, program.c_str(), &actions, &attributes, arguments, environ) : -1;
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return filterCannotRunErr;
    if (!wait) return filterNoErr;

    // The host's thread waits here until the main program has ended, as long as the user edits there. Its exit
    // status is not asked: whether a result came back is told by the result image alone.
    int status = 0;
    pid_t ended = -1;
    do {
        ended = ::waitpid(child, &status, 0);
    } while (ended < 0 && errno == EINTR);
    // ECHILD: the host lets the system reap its children (SIGCHLD ignored); waitpid then returns once the child
    // has ended, without its status.
    if (ended < 0 && errno != ECHILD) return filterCannotRunErr;
    return filterNoErr;
}

}  // namespace _sys
