// The program's prompt: the message box it shows answers Escape with the question's escape button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "CMessageBoxPrompt.h"

namespace {

// Presses a key in the box once it is open; closes the box by its escape-less way out (its first
// button) should the key leave it open.
void pressInBox(Qt::Key key, bool* stayedOpen)
{
    QTimer::singleShot(100, [key, stayedOpen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        QTest::keyClick(box, key);
        QTimer::singleShot(100, [box, stayedOpen] {
            if (QApplication::activeModalWidget() != box) return;
            *stayedOpen = true;
            box->buttons().first()->click();
        });
    });
}

}  // namespace

TEST(CMessageBoxPrompt, EscapeAnswersWithTheEscapeButton)
{
    struct Case {
        const char* name;
        int escapeButton;
        int answer;
        bool stayedOpen;
    };
    const Case cases[] = {
        {"save question: Escape is Abbrechen", 2, 2, false},
        {"no escape button: Escape does nothing", -1, 0, true},
    };
    QWidget parent;
    CMessageBoxPrompt prompt(&parent);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IPrompt::SQuestion q;
        q.title = QStringLiteral("Warnung");
        q.text = QStringLiteral("Projekt nicht gespeichert. Speichern?");
        q.buttons = {QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("Abbrechen")};
        q.escapeButton = c.escapeButton;
        bool stayedOpen = false;
        pressInBox(Qt::Key_Escape, &stayedOpen);
        EXPECT_EQ(prompt.Ask(q), c.answer);
        EXPECT_EQ(stayedOpen, c.stayedOpen);
    }
}
