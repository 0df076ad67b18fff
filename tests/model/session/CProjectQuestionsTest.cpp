// What the project commands ask: the warning for each way a project cannot be opened, the save
// question whose Escape never discards, the example notice, and the proposed project name.
#include <gtest/gtest.h>

#include "CExposureSeries.h"
#include "CProjectQuestions.h"
#include "LoadedSession.h"

namespace {

TEST(ProjectQuestions, EachRefusedProjectGetsItsWarning)
{
    using S = CProjectFile::EStatus;
    // The styled column says only whether the question carries a style sheet, not what is in it.
    struct Case {
        S status;
        const char* text;
        const char* button;
        bool styled;
    };
    // The incomplete project is the odd one out: its single button reads "Cancel" and it has no
    // style sheet, while the other two share "Ok" and a styled box.
    const Case cases[] = {
        {S::eIncomplete, "Projektdateien unvollständig.", "Cancel", false},
        {S::eIncompatible, "Projektdateien sind nicht kompatibel.", "Ok", true},
        {S::eDamaged, "Projektdatei ist beschädigt.", "Ok", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const IPrompt::SQuestion q = CProjectQuestions::CannotOpen(c.status);
        EXPECT_EQ(q.icon, IPrompt::EIcon::eWarning);
        EXPECT_EQ(q.title, "Warnung");
        EXPECT_EQ(q.text, c.text);
        EXPECT_EQ(q.buttons, QStringList{c.button});
        EXPECT_EQ(q.styleSheet.isEmpty(), !c.styled);
    }
}

TEST(ProjectQuestions, TheSaveQuestionNeverDiscardsOnEscape)
{
    // The style sheet is handed in by the caller and must come back unchanged in the question.
    const IPrompt::SQuestion q = CProjectQuestions::SaveChanges("QLabel { color: #101010; }");
    EXPECT_EQ(q.buttons, (QStringList{"Ja", "Nein", "Abbrechen"}));
    EXPECT_EQ(q.informativeText, "Projekt nicht gespeichert. Speichern?");
    EXPECT_EQ(q.styleSheet, "QLabel { color: #101010; }");
    EXPECT_EQ(q.defaultButton, 0);
    // Answers are positions in the button list: 0 is "Ja", 1 "Nein" and 2 "Abbrechen". Escape has
    // to give 2, since 1 would throw the changes away. The index is fed into SaveAnswer next,
    // hence the assertion.
    ASSERT_EQ(q.escapeButton, 2);
    using E = CProjectQuestions::ESave;
    EXPECT_EQ(CProjectQuestions::SaveAnswer(q.escapeButton), E::eCancel);
    EXPECT_EQ(CProjectQuestions::SaveAnswer(0), E::eSave);
    EXPECT_EQ(CProjectQuestions::SaveAnswer(1), E::eDiscard);

    const IPrompt::SQuestion example = CProjectQuestions::ExampleReadOnly();
    EXPECT_EQ(example.text, "Beispielprojekte können nicht überschrieben werden.");
    EXPECT_EQ(example.buttons, QStringList{"Ok"});
}

TEST(ProjectQuestions, ANewProjectIsProposedUnderItsExposuresNameWithTheProjectExtension)
{
    // A series without exposures has no names to build from and gets the fixed proposal.
    EXPECT_EQ(CProjectQuestions::ProposedName(CExposureSeries(), QString()), "MyProject");
    ModelTest::LoadedSession loaded(3, 48, 32);  // exp0.png, exp1.png, exp2.png
    ASSERT_TRUE(loaded.Loaded());
    // The common beginning appears once and the later files add only what differs: exp0, then 1,
    // then 2.
    EXPECT_EQ(CProjectQuestions::ProposedName(loaded.Series(), QString()), "exp0_1_2");

    EXPECT_EQ(CProjectQuestions::WithExtension("/work/a"), "/work/a.brelvio");
    EXPECT_EQ(CProjectQuestions::WithExtension("/work/a.brelvio"), "/work/a.brelvio");
    // Only the very end of the name counts. An extension in the middle does not stop another from
    // being appended, while a name that already ends in it is left alone.
    EXPECT_EQ(CProjectQuestions::WithExtension("/work/a.brelvio.x"), "/work/a.brelvio.x.brelvio");
}

}  // namespace
