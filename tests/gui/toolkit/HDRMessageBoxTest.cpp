// The message box, the input dialog and the tool-window base with its help column.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QTextBrowser>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "HDRInfoDialog.h"
#include "HDRInputDialog.h"
#include "HDRMessageBox.h"

namespace {

// Answers the next modal dialog with a key press once it is shown.
void pressLater(int key)
{
    // Has to be called before exec(), which blocks; the timer then fires inside the dialog's own
    // event loop.
    QTimer::singleShot(50, [key] {
        QWidget* modal = QApplication::activeModalWidget();
        // Leaves only the lambda, so the null pointer is not used, but a dialog opened later would
        // stay open.
        ASSERT_NE(modal, nullptr);
        QTest::keyClick(modal, static_cast<Qt::Key>(key));
    });
}

// Stands in for the main window: shown can be set by a test or by the window under test, and hides
// counts the requests to hide the dock.
class FakeHost : public GUI::IInfoHost {
public:
    bool shown = false;
    int hides = 0;
    bool InfoShown() const override { return shown; }
    void SetInfoShown(bool on) override { shown = on; }
    QString InfoText() const override { return "<b>Hilfe</b> zum Werkzeug"; }
    void HideInfoDock() override { ++hides; }
    void ShowInfoText(const QString& html) override { text = html; }
    QString text;
    QRect MainWindowGeometry() const override { return QRect(100, 100, 1000, 700); }
};

// The content has a fixed size, so a change in the window's width can be traced to the help
// column.
class ToolWindow : public HDRInfoDialog {
public:
    ToolWindow() : HDRInfoDialog(nullptr)
    {
        auto* content = new QLabel("Inhalt");
        content->setFixedSize(200, 120);
        RowLayout()->addWidget(content);
        CreateInfoArea();
    }
};

}  // namespace

TEST(HDRMessageBoxTest, AnswersByButtonAndKey)
{
    struct Case {
        const char* name;
        QString yes;
        bool yesDefault;
        int key;
        bool yesClicked;
    };
    // An empty yes text makes a notice with one button and a null YesButton(). In a question, No
    // answers Return unless Yes was made the default, and Escape answers No even then.
    const Case cases[] = {
        {"notice: Return answers its only button", "", false, Qt::Key_Return, false},
        {"question: Return answers No", "Ja", false, Qt::Key_Return, false},
        {"question with Yes as default: Return answers Yes", "Ja", true, Qt::Key_Return, true},
        {"Escape answers No", "Ja", true, Qt::Key_Escape, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDRMessageBox box(nullptr, QMessageBox::Question, "Warnung", "Projekt nicht gespeichert. Speichern?", c.yes,
                          "Nein");
        EXPECT_EQ(box.YesButton() != nullptr, !c.yes.isEmpty());
        EXPECT_EQ(box.buttons().size(), c.yes.isEmpty() ? 1 : 2);
        if (c.yesDefault) box.SetYesIsStandardButton();
        // The key press is queued after the default button is set and before exec() blocks.
        pressLater(c.key);
        box.exec();
        EXPECT_EQ(box.YesClicked(), c.yesClicked);
    }
    // A click on Yes.
    HDRMessageBox box(nullptr, QMessageBox::Warning, "Hinweis", "Weiter?", "Ja", "Nein");
    QTimer::singleShot(50, [&box] { box.YesButton()->click(); });
    box.exec();
    EXPECT_TRUE(box.YesClicked());
}

TEST(HDRMessageBoxTest, InputDialogWidensItsLabel)
{
    HDRInputDialog dialog(nullptr, "Preset speichern", "Name:", "Mein Preset", "Ok", "Abbrechen");
    // The label is padded with 50 spaces, which widens it, so code that reads labelText() gets
    // more than the text passed in.
    EXPECT_EQ(dialog.labelText(), "Name:" + QString(50, ' '));
    EXPECT_EQ(dialog.textValue(), QString("Mein Preset"));
    EXPECT_EQ(dialog.okButtonText(), QString("Ok"));
    EXPECT_EQ(dialog.inputMode(), QInputDialog::TextInput);
}

TEST(HDRMessageBoxTest, HelpColumnFollowsTheInformationSwitch)
{
    FakeHost host;
    // host is local, so the previous host is restored at the end, after both windows have been
    // destroyed.
    GUI::IInfoHost* previous = GUI::IInfoHost::Set(&host);
    {
        // Switch off: the window opens without its help column; the button shows it and grows it.
        ToolWindow window;
        bool announced = false;
        QObject::connect(&window, &HDRInfoDialog::showInfo, [&](bool on) { announced = on; });
        window.show();
        // Lets the pending show and layout events run before the width is measured.
        QApplication::processEvents();
        EXPECT_FALSE(window.InfoArea()->isVisible());
        const int narrow = window.width();
        window.InfoButton()->click();
        QApplication::processEvents();
        EXPECT_TRUE(window.InfoArea()->isVisible());
        EXPECT_TRUE(announced);
        // The window has to grow for the column by more than 250 pixels, not squeeze the content
        // to make room.
        EXPECT_GT(window.width(), narrow + 250);
        window.done(QDialog::Accepted);
        EXPECT_TRUE(host.shown);  // closing hands the state to the main window
    }
    {
        // Switch on: the column shows the dock's text and the dock hides while the window is open.
        host.shown = true;
        // The first window used the same host, so only the difference from this count says what
        // the second one did.
        const int hides = host.hides;
        ToolWindow window;
        window.show();
        QApplication::processEvents();
        EXPECT_TRUE(window.InfoArea()->isVisible());
        // toPlainText() drops the bold tags of the host's text, which leaves the words in one
        // piece.
        EXPECT_TRUE(window.InfoArea()->toPlainText().contains("Hilfe zum Werkzeug"));
        EXPECT_EQ(host.hides, hides + 1);
        // Centred on the main window.
        EXPECT_LE(std::abs(window.frameGeometry().center().x() - 600), 3);
        window.done(QDialog::Rejected);
    }
    GUI::IInfoHost::Set(previous);
}
