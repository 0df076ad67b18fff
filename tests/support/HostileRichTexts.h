#pragma once
// Rich texts whose style sheets, imports, pictures and backgrounds name a FIFO, /dev/zero and a file of a folder,
// for the views that must show such a text without loading anything it names.
#include <QString>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "OddFiles.h"

namespace OddFiles {

// A folder for the rich texts below: "fifo.css" (a FIFO), "zero.png" (a link to /dev/zero) and "back.png" (an
// empty regular file). True when all three were made.
inline bool MakeHostileFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::FILE* f = std::fopen((folder / "back.png").c_str(), "wb");
    if (f) std::fclose(f);
    return !error && f && MakeFifo(folder / "fifo.css") && LinkToDevZero(folder / "zero.png");
}

struct SHostileText {
    const char* name;
    QString text;
};
// Texts that rich text would take as style sheets and pictures naming the entries of a MakeHostileFolder folder.
inline std::vector<SHostileText> HostileRichTexts(const std::filesystem::path& folder)
{
    const QString base = QString::fromStdString(folder.string());
    const QString F = base + "/fifo.css", Z = base + "/zero.png", T = base + "/back.png";
    return {
        {"style-sheet link to /dev/zero", "<link rel=\"stylesheet\" type=\"text/css\" href=\"/dev/zero\">x"},
        {"style-sheet link to a FIFO", "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + F + "\">x"},
        {"@import of a FIFO", "<style>@import url(\"" + F + "\");</style>x"},
        {"picture by a link to /dev/zero", "<img src=" + Z + ">"},
        {"file:// picture", "<img src=\"file://" + T + "\">"},
        {"body background", "<body background=\"" + T + "\">x</body>"},
        {"table background of a FIFO", "<table background=\"" + F + "\"><tr><td>x</td></tr></table>"},
        {"style background", "<div style=\"background-image: url(" + F + ")\">x</div>"},
        {"entities", "<p><img src=\"" + T + "\"> &amp; &lt;b&gt;</p>"},
    };
}

}  // namespace OddFiles
