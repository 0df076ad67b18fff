#include "BracketRuns.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "BrelvioTestPaths.h"
#include "TestSupport.h"

namespace TestSupport {

namespace {

std::string python()
{
    // The tool needs the system's numpy and OpenCV.
    return std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
}

std::string quoted(const std::string& word)
{
    std::string out = "'";
    for (const char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

bool MakeBrackets(const std::vector<BracketRun>& runs)
{
    if (runs.empty()) return true;
    TempDir work;
    const std::filesystem::path list = work.file("runs.txt");
    {
        std::ofstream out(list);
        for (const BracketRun& run : runs) {
            out << run.source.string() << '\t' << run.folder.string() << '\t' << run.width << '\t' << run.height;
            std::istringstream words(run.words);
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
        if (name.rfind("exp_", 0) == 0) numbered.emplace_back(std::atoi(name.c_str() + 4), entry.path().string());
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<std::string> files;
    for (auto& [k, path] : numbered) files.push_back(std::move(path));
    return files;
}

}  // namespace TestSupport
