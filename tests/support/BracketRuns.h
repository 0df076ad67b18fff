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

// Runs exiftool once for several commands (each the arguments of one exiftool run, one argument a word, as
// on the command line): what the commands would do one after another, in one process; true when every
// command succeeded.
bool RunExiftool(const std::vector<std::vector<std::string>>& commands);

// The exposures a run wrote into folder ("exp_<k>_..."), in the tool's order k; empty when there are none.
std::vector<std::string> BracketFiles(const std::filesystem::path& folder);

}  // namespace TestSupport
