#pragma once
// CSeriesExport: the numbered picture sets made from the open series for an outside image editor, and the
// series' depth map as a picture. The layer export writes every exposure as an uncompressed RGBA TIFF whose
// alpha is its weight mask (automatic plus manual weight; the first layer opaque), so that the layers stacked
// in the editor rebuild the merge; the creation turns the current result into a synthetic bracket of 3, 5 or
// 9 pictures through power curves. Files are named "<target without ending>_NN.<ending>" (NN from 01).
//
// What it needs of the windows comes through IHost; every question goes through the prompt. GUI thread,
// while no engine calculation runs.
#include <functional>
#include <optional>
#include <vector>

#include <QPoint>
#include <QString>
#include <QStringList>

class CDocumentSession;
class IPrompt;

class CSeriesExport {
public:
    class IHost {
    public:
        virtual ~IHost() = default;
        virtual void EndPaintMode() = 0;
        // Switches the preview mode over (as the image view's button); the result follows at the new size.
        virtual void TogglePreviewMode() = 0;
        // The start folder of the file dialogs when no results folder is set and none was remembered.
        virtual QString FallbackFolder() const = 0;
        // The main window's centre on the screen: the count question is placed against it.
        virtual QPoint WindowCentre() const = 0;
        // The compression (sigmoid fraction 0..1) a merge takes while it is set; none: the dock's slider.
        virtual void SetCompression(std::optional<float> sigmoid) = 0;
        virtual QString StyleSheet(const QString& withThemeCodes) const = 0;
        virtual void CountUsage(const char* key) = 0;
        // Hands the files to the external editor chosen in the options (its chooser first when none is set);
        // false when nothing was started.
        virtual bool OpenInEditor(const QStringList& files) = 0;
        // Runs work inside a progress window of one category shown at once.
        virtual void WithProgress(const std::function<void()>& work) = 0;
    };

    // One row of the creation's choices: the count question's button, the pictures and their exponents
    // (first, then multiplied by factor from picture to picture).
    struct SBracket {
        const char* button;
        int images;
        double firstExponent;
        double factor;
    };
    static constexpr int kBrackets = 3;
    static const SBracket kBracketTable[kBrackets];

    static constexpr int kExportCategory = 4;
    static constexpr int kCreateCategory = 18;
    // Where the count question's top-left corner lies from the main window's centre.
    static constexpr int kQuestionLeft = 340;
    static constexpr int kQuestionUp = 50;

    CSeriesExport(CDocumentSession& session, IPrompt& prompt, IHost& host);

    // Writes the exposures as layer files beside target (empty asks for it) and hands the written ones to
    // the editor. The files written, in order; empty for a cancel, an ending other than ".tif" or ".tiff"
    // (reported) or when nothing could be written.
    QStringList ExportLayers(const QString& target = QString());
    // Asks for the number of pictures, then for target when it is empty, and writes the synthetic bracket
    // from the current result through the result writer (the ending chooses the format); asks whether the
    // editor opens them. The files written; empty for a cancel or without a result.
    QStringList CreateBracket(const QString& target = QString());
    // Asks for a file and writes the series' depth map there as a grey picture; without a depth map says
    // so and asks nothing. True when the file was written.
    bool SaveDepthMap();

    // The numbered name: "/x/Hall.tiff" and 2 give "/x/Hall_02.tiff" (only the file name is split, a dot in a
    // folder's name is no ending); a file name over 255 bytes is shortened before the number, which stays
    // with the ending.
    static QString NumberedName(const QString& target, int number);
    // One layer file (".tif": 8-bit RGBA, ".tiff": 16-bit RGBA, exact case; anything else writes nothing
    // and returns false). rgb: width x height interleaved 16-bit RGB, first row on top; autoWeight and
    // manualWeight one value per pixel. Alpha: the format's maximum for layer 0, else
    // clamp(auto + manual, 0, 65535) (its high byte in 8 bits). masterFilePath: the file whose metadata,
    // resolution (300 DPI, then masterDpi when positive) and program tags the layer gets when it can be
    // read. Failures are reported at level 2 in category 4; true when the file was written.
    static bool WriteLayer(const QString& fileName, const unsigned short* rgb, const unsigned short* autoWeight,
                           const short* manualWeight, int width, int height, int layerIndex,
                           const QString& masterFilePath, int masterDpi);
    // The power curve of exponent p over the 16-bit range: entry k is trunc((k * 65537 / 2^32)^p * 65535),
    // so 0 stays 0 and 65535 stays 65535.
    static std::vector<unsigned short> PowerTable(double exponent);

private:
    // The target asked through the save dialog (empty when cancelled).
    QString askTarget();
    // Whether the result is to be recalculated at full size for the command; toggles the preview mode
    // when so.
    bool enterFullSize();

    CDocumentSession& m_session;
    IPrompt& m_prompt;
    IHost& m_host;
};
