/*
 * Starts two outside programs, the bracket tool through a Python driver and exiftool, and judges
 * each run by its exit status. MakeBrackets hands a whole list of runs to one driver process
 * through a tab-separated file. KeptBracket builds on it: it first tries to fill the caller's
 * folder from a kept copy, and otherwise makes the bracket in a private folder, copies it to the
 * caller and then offers the private folder as the kept one. BracketFiles lists the results in
 * exposure order.
 */
#include "BracketRuns.h"

#include <stdlib.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <system_error>

#include "BrelvioTestPaths.h"
#include "TestSupport.h"

namespace TestSupport {

namespace {

std::string python()
{
    // The tool needs the system's numpy and OpenCV.
    return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

// Single quotes make the shell pass the word on unchanged. A quote inside has to close the string,
// add an escaped quote and open the string again: it's becomes 'it'\''s'.
std::string quoted(const std::string& word)
{
    std::string out = "'";
    for (const char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Path, size and modification time of a file, for a name that changes with the file.
std::string stamp(const std::filesystem::path& file)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    const auto time = std::filesystem::last_write_time(file, error);
    return file.string() + '|' + std::to_string(error ? 0 : size) + '|' +
           std::to_string(error ? 0 : time.time_since_epoch().count());
}

std::filesystem::path keptFolder(const BracketRun& run)
{
    // The target folder is left out of the key, so runs that differ only there share one kept
    // copy. The bars keep neighbouring numbers apart: 12 by 3 gives 12|3, while 1 by 23 gives
    // 1|23.
    const std::string key = stamp(SharedPath("tools/make_bracket.py")) + '|' + stamp(run.source) + '|' +
                            std::to_string(run.width) + '|' + std::to_string(run.height) + '|' + run.words;
    char name[64];
    std::snprintf(name, sizeof name, "brelvio-kept-bracket-v2-%016zx", std::hash<std::string>{}(key));
    std::error_code error;
    return std::filesystem::temp_directory_path(error) / name;
}

// The list of a kept folder's files, written last: a folder without it, or with a file of it gone, is not used.
constexpr const char* kKeptList = "kept-files.txt";

// The names of the files in folder.
std::vector<std::string> fileNames(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
    return names;
}

// Copies the named files of from into to (made when missing); false when there are none or one cannot be copied.
bool copyFiles(const std::filesystem::path& from, const std::vector<std::string>& names,
               const std::filesystem::path& to)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(to, error);
    for (const std::string& name : names)
        if (!fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing, error)) return false;
    // No names counts as a failure, so a kept folder whose list is absent or empty sends
    // KeptBracket on to make the bracket.
    return !names.empty();
}

}  // namespace

bool MakeBrackets(const std::vector<BracketRun>& runs)
{
    if (runs.empty()) return true;
    TempDir work;
    const std::filesystem::path list = work.file("runs.txt");
    {
        // The stream has a block of its own so that it is closed, and its text written out, before
        // the driver opens the file.
        std::ofstream out(list);
        for (const BracketRun& run : runs) {
            out << run.source.string() << '\t' << run.folder.string() << '\t' << run.width << '\t' << run.height;
            std::istringstream words(run.words);
            // Each word becomes a field after the four fixed ones: "-2 0 2 --jpeg" gives a line of
            // eight fields.
            for (std::string word; words >> word;) out << '\t' << word;
            out << '\n';
        }
        if (!out) return false;
    }
    const std::string driver = std::string(TestFolders::Source()) + "/tests/support/bracket_runs.py";
    const std::string command = python() + " " + quoted(driver) + " " +
                                quoted(SharedPath("tools/make_bracket.py").string()) + " " + quoted(list.string()) +
                                " > /dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool KeptBracket(const BracketRun& run)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path kept = keptFolder(run);
    if (IsOwnPrivateFolder(kept)) {
        std::vector<std::string> names;
        std::ifstream list(kept / kKeptList);
        for (std::string name; std::getline(list, name);)
            if (!name.empty()) names.push_back(name);
        if (copyFiles(kept, names, run.folder)) return true;
    }
    std::string made = (fs::temp_directory_path(error) / "brelvio-kept-bracket-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself and creates the folder for this user alone.
    // When it fails, the bracket is made straight in run.folder and no copy is kept.
    if (!mkdtemp(made.data())) return MakeBrackets({run});
    BracketRun privateRun = run;
    privateRun.folder = made;
    bool ok = MakeBrackets({privateRun});
    // The names are read before the list file is written into the same folder, so the list neither
    // names itself nor is copied to the caller.
    const std::vector<std::string> names = ok ? fileNames(made) : std::vector<std::string>();
    ok = ok && copyFiles(made, names, run.folder);
    // Kept apart from ok: when only the list cannot be written, the caller still has its files and
    // gets true, but the folder is removed instead of kept.
    bool listed = ok;
    if (ok) {
        std::ofstream list(fs::path(made) / kKeptList);
        for (const std::string& name : names) list << name << '\n';
        listed = bool(list.flush());
    }
    // Renamed into place whole; whoever comes second finds the place taken and drops its copy.
    if (!listed || (fs::rename(made, kept, error), error)) fs::remove_all(made, error);
    return ok;
}

bool RunExiftool(const std::vector<std::vector<std::string>>& commands)
{
    if (commands.empty()) return true;
    TempDir work;
    const std::filesystem::path list = work.file("arguments.txt");
    {
        // exiftool's argument file: one argument a line, each command ended by -execute.
        std::ofstream out(list);
        for (const auto& command : commands) {
            for (const std::string& word : command) out << word << '\n';
            out << "-execute\n";
        }
        if (!out) return false;
    }
    const int status = std::system(("exiftool -@ " + quoted(list.string()) + " > /dev/null 2>&1").c_str());
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<std::string> BracketFiles(const std::filesystem::path& folder)
{
    std::vector<std::pair<int, std::string>> numbered;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // atoi starts after the four characters of the prefix and stops at the first character
        // that is no digit, so the sort is by number: exp_10_ comes after exp_2_, which a sort by
        // name would turn round.
        if (name.rfind("exp_", 0) == 0) numbered.emplace_back(std::atoi(name.c_str() + 4), entry.path().string());
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::string> files;
    for (auto& [k, path] : numbered) files.push_back(std::move(path));
    return files;
}

}  // namespace TestSupport
