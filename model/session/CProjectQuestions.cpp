/*
 * Builds the message boxes and file names of the project commands as plain values; nothing is
 * shown or written here. A question is filled field by field and returned for a prompt to show,
 * and SaveAnswer turns the pressed button's index into a decision. The button order in SaveChanges
 * and the numbers tested in SaveAnswer therefore have to change together.
 */
#include "CProjectQuestions.h"

#include <QCoreApplication>
#include <QVector>

#include "CExposureSeries.h"
#include "CPathGuard.h"
#include "CResultNames.h"

namespace {

// The window's own texts: their translations are listed under its name.
QString windowText(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

}  // namespace

IPrompt::SQuestion CProjectQuestions::CannotOpen(CProjectFile::EStatus status)
{
    // The common case is filled in first and a status then changes only what differs, which is why
    // eIncomplete has to replace the button and clear the style sheet.
    IPrompt::SQuestion warning;
    warning.icon = IPrompt::EIcon::eWarning;
    warning.title = windowText("Warnung");
    warning.buttons = {windowText("Ok")};
    warning.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    switch (status) {
    case CProjectFile::EStatus::eIncomplete:
        warning.text = windowText("Projektdateien unvollständig.");
        warning.buttons = {QCoreApplication::translate("QPlatformTheme", "Cancel")};
        warning.styleSheet.clear();
        break;
    case CProjectFile::EStatus::eIncompatible:
        warning.text = windowText("Projektdateien sind nicht kompatibel.");
        break;
    case CProjectFile::EStatus::eDamaged:
    // eOk shares the text for damage: the frame was accepted, but the parts behind it could not be
    // read.
    case CProjectFile::EStatus::eOk: warning.text = windowText("Projektdatei ist beschädigt."); break;
    }
    return warning;
}

IPrompt::SQuestion CProjectQuestions::SaveChanges(const QString& styleSheet)
{
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eQuestion;
    q.title = windowText("Warnung");
    q.text = windowText("Warnung");
    q.informativeText = windowText("Projekt nicht gespeichert. Speichern?");
    q.buttons = {windowText("Ja"), windowText("Nein"), windowText("Abbrechen")};
    q.defaultButton = 0;
    q.escapeButton = 2;  // Escape must never discard the changes: it stands for "Abbrechen"
    q.styleSheet = styleSheet;
    return q;
}

CProjectQuestions::ESave CProjectQuestions::SaveAnswer(int button)
{
    if (button == 0) return ESave::eSave;
    if (button == 2) return ESave::eCancel;
    // Besides 1 ("Nein"), any other index, such as -1, lands here and gives the changes up.
    return ESave::eDiscard;
}

IPrompt::SQuestion CProjectQuestions::ExampleReadOnly()
{
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eInformation;
    q.title = windowText("Projekt überschreiben nicht nöglich");
    q.text = windowText("Beispielprojekte können nicht überschrieben werden.");
    q.buttons = {windowText("Ok")};
    q.styleSheet = QStringLiteral("QPushButton {min-width:60px; min-height: 25px}");
    return q;
}

QString CProjectQuestions::ProposedName(const CExposureSeries& series, const QString& importApplication)
{
    const QString name = CResultNames::GetMergedFilename(&series, 30, false, importApplication);
    // Room for the ending ".brelvio" within the file system's limit.
    return name.isEmpty() ? windowText("MyProject")
                          : CPathGuard::FitFileName(name, QString(), CPathGuard::kMaxFileNameBytes - 8);
}

QString CProjectQuestions::WithExtension(const QString& path)
{
    // The test is case-sensitive: "a.BRELVIO" becomes "a.BRELVIO.brelvio", while "a.brelvio" stays
    // as it is.
    return path.endsWith(QLatin1String(".brelvio")) ? path : path + QLatin1String(".brelvio");
}
