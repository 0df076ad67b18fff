// The tool-window dialog base: how Show reports an accept, a user's reject and a close by the program.
#include <QTimer>

#include <gtest/gtest.h>

#include "CDialog.h"

using namespace GUI;

namespace {

TEST(CDialog, ShowTellsTheOutcomesApart)
{
    struct Case {
        const char* name;
        void (*end)(CDialog&);
        // The value Show must return. A result that is neither accept nor reject, such as 7,
        // counts as closed by the program.
        int expected;
        const char* logged;
    } cases[] = {{"accepted", [](CDialog& d) { d.accept(); }, CDialog::eACCEPTED, "eACCEPTED"},
                 {"rejected by the user", [](CDialog& d) { d.reject(); }, CDialog::eREJECTED, "eREJECTED"},
                 {"closed by the program", [](CDialog& d) { d.CloseControlled(); }, CDialog::eCONTROLLED_CLOSED,
                  "eCONTROLLED_CLOSED"},
                 {"other result", [](CDialog& d) { d.done(7); }, CDialog::eCONTROLLED_CLOSED, "eCONTROLLED_CLOSED"}};
    CDialog dialog;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Queued before Show, which returns only once the dialog has ended; the timer fires as
        // soon as the dialog's event loop runs.
        QTimer::singleShot(0, &dialog, [&dialog, &c] { c.end(dialog); });
        testing::internal::CaptureStdout();
        EXPECT_EQ(dialog.Show(), c.expected);  // the same dialog, shown again: the flag starts cleared
        const std::string log = testing::internal::GetCapturedStdout();
        // Searched for within the output, so other printed lines do not matter.
        EXPECT_NE(log.find(std::string("GUI::CDialog::Show() -> Return value: ") + c.logged), std::string::npos) << log;
    }
}

TEST(CDialog, CloseControlledOnAHiddenDialogDoesNothing)
{
    CDialog dialog;
    testing::internal::CaptureStdout();
    // Nothing is open to be closed, so nothing may be logged either.
    dialog.CloseControlled();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // The early call must leave no trace: a flag still set from it would turn this accept into a
    // controlled close.
    QTimer::singleShot(0, &dialog, [&dialog] { dialog.accept(); });
    EXPECT_EQ(dialog.Show(), CDialog::eACCEPTED);
}

}  // namespace
