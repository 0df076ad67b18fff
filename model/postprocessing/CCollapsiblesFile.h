#pragma once
// CCollapsiblesFile: "collapsibles.ini" in the per-user folder, the open state of the post-processing dock's
// three collapsible sections between sessions: "PostProcessingDock/ToneMapping", "PostProcessingDock/PostProcess"
// and "PostProcessingDock/Radar", each "true" (open) or "false". A missing file or key, a value that is not one
// of the two words, or a file that cannot be read or parsed leaves the section as built (open) and is not
// reported. A write that fails is reported on standard output ("collapsibles.ini: <path> could not be written").
#include <QString>
#include <array>
#include <optional>

class CCollapsiblesFile {
public:
    enum ESection { eToneMapping = 0, ePostProcess, eRadar, eSectionCount };
    using States = std::array<std::optional<bool>, eSectionCount>;

    // userFolder: the per-user folder, ending with a separator.
    explicit CCollapsiblesFile(const QString& userFolder);
    QString Path() const { return m_sPath; }
    // The stored states, each empty where the file gives none.
    States Read() const;
    // Writes the three states; false (and the line on standard output) when the file could not be written.
    bool Write(const std::array<bool, eSectionCount>& open) const;

private:
    QString m_sPath;
};
