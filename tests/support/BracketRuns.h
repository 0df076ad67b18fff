#pragma once
// Brackets of the shared bracket tool (tools/make_bracket.py) made in one Python process for several
// folders: the same files as one tool run per folder, for a fraction of the processor time (one Python
// start and one exiftool start for all of them instead of one Python start per folder and one exiftool
// start per file).
#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport {

struct BracketRun {
    std::filesystem::path folder;  // where the tool writes the bracket
    std::filesystem::path source;  // the radiance map it is made from
    int width = 0;
    int height = 0;
    std::string words;  // the exposure values and flags, separated by spaces ("-2 0 2 --jpeg")
};

// Runs the tool for every run; true when each ended well.
bool MakeBrackets(const std::vector<BracketRun>& runs);

// The files of one run in run.folder, as MakeBrackets({run}) writes them. CTest runs each case in a process of its
// own, and the cases of a suite ask for the same bracket: the first process of a test run makes it and keeps a copy
// in the temporary folder, named by the tool, the map (path, size and time) and the run's arguments; the others copy
// the kept files instead of starting the tool (its files follow from these alone: the tool seeds its noise and
// dates its exposures by their place in the bracket). True when the files are there.
bool KeptBracket(const BracketRun& run);

// Runs exiftool once for several commands (each the arguments of one exiftool run, one argument a word, as
// on the command line): what the commands would do one after another, in one process; true when every
// command succeeded.
bool RunExiftool(const std::vector<std::vector<std::string>>& commands);

// The exposures a run wrote into folder ("exp_<k>_..."), in the tool's order k; empty when there are none.
std::vector<std::string> BracketFiles(const std::filesystem::path& folder);

}  // namespace TestSupport
