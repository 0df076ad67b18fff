#pragma once
// CProjectQuestions: what the project commands ask and tell the user (a project that cannot be
// opened, the question whether to save the open document, an example that cannot be overwritten)
// and the name a new project file is proposed under. The window hands the questions to its prompt.
#include <QString>

#include "CProjectFile.h"
#include "IPrompt.h"

class CExposureSeries;

class CProjectQuestions {
public:
    // The warning for a project whose frame was refused (status other than eOk), or whose parts
    // could not be read (eDamaged). An incomplete project offers "Cancel" only.
    static IPrompt::SQuestion CannotOpen(CProjectFile::EStatus status);
    // "Projekt nicht gespeichert. Speichern?" with "Ja", "Nein" and "Abbrechen"; Escape stands for
    // "Abbrechen", never for discarding. styleSheet: already free of theme codes.
    static IPrompt::SQuestion SaveChanges(const QString& styleSheet);
    enum class ESave { eSave = 0, eDiscard = 1, eCancel = 2 };
    // The answer to SaveChanges (closing the box without a choice discards, as "Nein").
    static ESave SaveAnswer(int button);
    // The notice that an example project is saved under a new name only.
    static IPrompt::SQuestion ExampleReadOnly();
    // The name a new project of series is proposed under (without folder and extension): made of
    // its exposures' names, "MyProject" when they give none.
    static QString ProposedName(const CExposureSeries& series, const QString& importApplication);
    // The chosen file with the project extension ".brelvio" added when it lacks it.
    static QString WithExtension(const QString& path);
};
