/*
 * Applies the rules of the options dialog to the store after an edit. The click methods write the
 * new value into m_options and then call Changed, which shows warnings, cleans the export names,
 * empties editor entries that name this program and switches Apply on. Cancel and Defaults work
 * under a CLoading guard, by which Changed tells loaded values from the user's edits. The settings
 * file is written only through Apply.
 */
#include "COptionsEdits.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "IPrompt.h"
#include "MP_Settings.h"

namespace {

// The dialog's texts are listed under its name.
QString dialogText(const char* text) { return QCoreApplication::translate("HDROptionsWindow", text); }

}  // namespace

COptionsEdits::COptionsEdits(COptionsStore& options, IPrompt& prompt, const QString& ownProgram)
    : m_options(options), m_prompt(prompt), m_sOwnProgram(ownProgram)
{}

void COptionsEdits::Warn(const QString& text, const QString& title)
{
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eWarning;
    q.title = title;
    q.text = text;
    // There is a single button, so the answer of Ask is not looked at.
    q.buttons = {dialogText("Ok")};
    m_prompt.Ask(q);
}

void COptionsEdits::Changed(EControl control)
{
    // Loading stored values or defaults is no choice of the user's: a switched-off safety question or a
    // reloaded language would otherwise stop every start and every cancel with a message.
    if (!IsLoading()) {
        if (control == EControl::eLanguage) Warn(dialogText("Messagebox Erfordert einen Neustart des Programms."));
        if (control == EControl::eAutoSafeBox && !m_options.m_bAutoSafeBox)
            Warn(dialogText("Das Abschalten der Sicherheitsabfragen ist gefährlich."));
    }
    // Runs on every change, whichever control it came from; a name that is already clean passes
    // unchanged.
    m_options.m_sExportPrefix = CleanName(m_options.m_sExportPrefix);
    m_options.m_sExportSuffix = CleanName(m_options.m_sExportSuffix);

    const std::vector<int> own = EditorsNamingProgram(m_options.m_asExternal, m_sOwnProgram);
    // All matching rows are emptied before the one message is shown. Unlike the two messages
    // above, this one doesn't depend on IsLoading.
    for (int row : own) m_options.m_asExternal[std::size_t(row)].clear();
    if (!own.empty()) Warn(dialogText("Unzulässiger Export exe Pfad gefunden"));

    m_bApplyEnabled = true;
}

void COptionsEdits::Shown()
{
    m_options.Shown();
    m_bApplyEnabled = false;
}

bool COptionsEdits::Apply()
{
    const bool written = m_options.applyClicked();
    // Goes off after a failed write as well; applyClicked has handed the values to the engine in
    // either case.
    m_bApplyEnabled = false;
    return written;
}

void COptionsEdits::Cancel()
{
    // Guards up to the end of the function, so a Changed set off by the reload shows no language
    // or safety message. FromSettings also sets the engine's undo-save mode when the file holds
    // that key, which takes back an earlier UndoSaveClicked.
    CLoading loading(*this);
    m_options.FromSettings();
}

void COptionsEdits::Defaults(ETab tab)
{
    CLoading loading(*this);
    // The third argument is the calculation page, which has no tab here, so its values stay
    // untouched.
    m_options.defaultClickedSelective(tab == eTAB_PROGRAM, tab == eTAB_EXPORT, false, tab == eTAB_FILEFORMAT,
                                      tab == eTAB_AUTOMATICS);
    Changed();
}

QString COptionsEdits::CleanName(const QString& text)
{
    static const QString allowed = QString::fromLatin1(kNameCharacters);
    QString clean = text;
    // Swaps one character for one, so the length stays: "Süd/1" becomes "S_d_1". A character
    // beyond 16 bits consists of two QChars and becomes two underscores.
    for (QChar& c : clean)
        if (!allowed.contains(c, Qt::CaseSensitive)) c = QLatin1Char('_');
    return clean;
}

QString COptionsEdits::Extension(int saveFormat)
{
    switch (saveFormat) {
    case 0: return QStringLiteral(".tif");
    case 1: return QStringLiteral(".jpg");
    default: return QStringLiteral(".tiff");
    }
}

QString COptionsEdits::ExampleName(const QString& prefix, const QString& suffix, int saveFormat)
{
    // Prefix "A", suffix "B" and format 1 give A_Dateiname_B.jpg between the bold tags, with the
    // middle word translated. An empty prefix or suffix drops its underscore too.
    QString name = QStringLiteral("-> <b>");
    if (!prefix.isEmpty()) name += prefix + QLatin1Char('_');
    name += dialogText("Dateiname");
    if (!suffix.isEmpty()) name += QLatin1Char('_') + suffix;
    return name + Extension(saveFormat) + QStringLiteral("</b>");
}

QString COptionsEdits::ExampleName() const
{
    return ExampleName(m_options.m_sExportPrefix, m_options.m_sExportSuffix, m_options.m_iSaveFormat);
}

std::vector<int> COptionsEdits::EditorsNamingProgram(const std::array<QString, COptionsStore::eEXTERNAL_COUNT>& editors,
                                                     const QString& program)
{
    std::vector<int> rows;
    QString own = program;
    own.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (own.isEmpty()) return rows;  // every text contains the empty text
    for (int i = 0; i < COptionsStore::eEXTERNAL_COUNT; ++i) {
        QString editor = editors[std::size_t(i)];
        editor.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // A match anywhere in the text counts, so quotes or arguments around the path don't hide
        // it: "C:\Apps\x.exe" -n is found for c:/apps/X.exe.
        if (editor.contains(own, Qt::CaseInsensitive)) rows.push_back(i);
    }
    return rows;
}

void COptionsEdits::EditorBoxClicked(int row, bool checkedNow)
{
    // A row outside the list counts as the first, which keeps the index valid for the store.
    if (row < 0 || row >= COptionsStore::eEXTERNAL_COUNT) row = 0;
    // One editor is always the choice: unchecking the chosen box falls back to the first.
    m_options.SetExternalCheckboxByIndex(unsigned(checkedNow ? row : 0));
    Changed();
}

bool COptionsEdits::ChooseEditor(int row, const QString& file)
{
    if (row < 0 || row >= COptionsStore::eEXTERNAL_COUNT || file.isEmpty()) return false;
    const QFileInfo info(file);
    if (!info.isFile() || !info.isExecutable()) {
        Warn(dialogText("Die gewählte Datei ist kein ausführbares Programm."), dialogText("Warnung"));
        return false;
    }
    m_options.m_asExternal[std::size_t(row)] = file;
    // Changed checks the new entry at once and empties the row again if it names this program.
    Changed();
    return true;
}

void COptionsEdits::PreviewModeClicked(bool oneToOne, bool down)
{
    if (oneToOne) {
        m_options.m_bPreview1to1 = down;
        // Pressing one button releases the other, but releasing one doesn't press the other, so
        // both can be up.
        if (down) m_options.m_bPreviewFast = false;
    } else {
        m_options.m_bPreviewFast = down;
        if (down) m_options.m_bPreview1to1 = false;
    }
    m_options.m_bPreviewSizeEnabled = !m_options.m_bPreview1to1 && !m_options.m_bPreviewFast;
    Changed();
}

void COptionsEdits::UndoSaveClicked(bool on)
{
    m_options.m_bUndoSave = on;
    // The engine learns of this before Apply; applyClicked sends the stored value again later.
    MP_UI_SetSaveTimeLineMode(on ? 1 : 0);
    Changed();
}

QString COptionsEdits::TabHelp(int tab)
{
    switch (tab) {
    case eTAB_FILEFORMAT: return dialogText("HDROptionsWindow Fileformat");
    case eTAB_AUTOMATICS: return dialogText("HDROptionsWindow Automatics");
    default:
        return dialogText("HDROptionsWindow Programm") + dialogText("HDROptionsWindow ToolTips") +
               dialogText("HDROptionsWindow GammaConversion") + dialogText("HDROptionsWindow Undo") +
               dialogText("HDROptionsWindow Previewsize");
    }
}
