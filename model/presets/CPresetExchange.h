#pragma once
// CPresetExchange: what the presets dock's import and export dialogs start from: the start folder
// and the name an export proposes. Headless; the functions keep no state.
#include <QString>

class CPostProcessing;

class CPresetExchange {
public:
    // The options' presets folder when one is set, else the folder the file dialogs remembered last
    // (either may be empty: the dialog then opens in its own default folder). Neither is changed by
    // an import or export.
    static QString StartFolder(const QString& remembered, const QString& presetsFolder);
    // The file name an export proposes: the preset's display name with its category, the translation
    // of "MyPreset" when that is empty. A "/" in it becomes "_": the name the user gave a preset names
    // one file in the start folder, never a path of its own. No extension is added.
    static QString ProposedName(const CPostProcessing& preset);
    // The path an export dialog starts with: startFolder + "/" + the proposed name; the name alone
    // without a start folder (the dialog's own folder, never the file-system root).
    static QString ProposedPath(const QString& startFolder, const CPostProcessing& preset);
};
