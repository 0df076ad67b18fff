#pragma once
// COptionsEdits: what the options dialog does with an edit, without widgets. The dialog writes every
// edit of a control into the options store first; Changed then runs the change rules in order: the
// restart message of the language list and the danger message of the safety-question switch (for the
// user's own edits only, never while stored values or defaults are loaded), the cleaning of the export
// name prefix and suffix, the check that no editor entry names this program itself, and the apply
// switch. The preview-mode buttons, the editor choice, the undo-save switch, the tab help texts and the
// example export name have their rules here too.
//
// Threading: GUI thread only.
#include <QString>
#include <array>
#include <vector>

#include "COptionsStore.h"

class IPrompt;

class COptionsEdits {
public:
    // The controls whose edits have rules of their own in Changed.
    enum class EControl { eOther, eLanguage, eAutoSafeBox };
    // The tabs, in their order.
    enum ETab { eTAB_PROGRAM = 0, eTAB_EXPORT, eTAB_FILEFORMAT, eTAB_AUTOMATICS, eTAB_COUNT };
    // The characters a name prefix or suffix may hold; every other one becomes "_".
    static constexpr const char* kNameCharacters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #";

    // ownProgram: this program's executable, which no editor entry may name.
    COptionsEdits(COptionsStore& options, IPrompt& prompt, const QString& ownProgram);

    // While one lives, the store is being loaded (stored values, defaults): Changed shows no message.
    class CLoading {
    public:
        explicit CLoading(COptionsEdits& edits) : m_edits(edits) { ++m_edits.m_iLoading; }
        ~CLoading() { --m_edits.m_iLoading; }
        CLoading(const CLoading&) = delete;
        CLoading& operator=(const CLoading&) = delete;

    private:
        COptionsEdits& m_edits;
    };
    bool IsLoading() const { return m_iLoading > 0; }

    // A control was edited (its value is in the store already).
    void Changed(EControl control = EControl::eOther);

    // Whether there is something to apply: on after any change, off after apply and when shown.
    bool ApplyEnabled() const { return m_bApplyEnabled; }
    // The dialog is shown: nothing applied or changed yet in this opening.
    void Shown();
    // Writes the store's file and hands the engine-wide values over; false when the file was not written.
    bool Apply();
    // Puts the file's values back into the store.
    void Cancel();
    // The factory defaults of the page of a tab (nothing is written): a load, then a change.
    void Defaults(ETab tab);

    // The example name of the store's export settings: "-> <b>" prefix_ "Dateiname" _suffix extension "</b>".
    QString ExampleName() const;
    static QString ExampleName(const QString& prefix, const QString& suffix, int saveFormat);
    // Every character outside kNameCharacters replaced by "_".
    static QString CleanName(const QString& text);
    // The extension of a hand-off format: 0 ".tif", 1 ".jpg", 2 ".tiff".
    static QString Extension(int saveFormat);

    // The rows of editors whose text contains program ("\" read as "/", case ignored); an empty program
    // names none.
    static std::vector<int> EditorsNamingProgram(const std::array<QString, COptionsStore::eEXTERNAL_COUNT>& editors,
                                                 const QString& program);
    // The editor box of a row was clicked and is now checked or not: that row becomes the choice; a click
    // on the box already chosen (now unchecked) makes the first editor the choice.
    void EditorBoxClicked(int row, bool checkedNow);
    // A program file was chosen for an editor row: taken when it is an executable file, else refused with
    // a warning. True when taken.
    bool ChooseEditor(int row, const QString& file);

    // A preview-mode button was clicked and is now down or up: the other one is released; the size is
    // open while both are up.
    void PreviewModeClicked(bool oneToOne, bool down);
    // The undo-save switch reaches the engine at once.
    void UndoSaveClicked(bool on);

    // The help text of a tab (HTML): the program and the export tab show the five program texts joined.
    static QString TabHelp(int tab);

private:
    void Warn(const QString& text, const QString& title = QString());

    COptionsStore& m_options;
    IPrompt& m_prompt;
    QString m_sOwnProgram;
    int m_iLoading = 0;
    bool m_bApplyEnabled = false;
};
