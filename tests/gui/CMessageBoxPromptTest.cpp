// The program's prompt: the message box it shows answers Escape with the question's escape button; the
// file dialog it opens speaks the program's language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QWidget>

#include "BrelvioTestPaths.h"
#include "CMessageBoxPrompt.h"
#include "ProgramLanguage.h"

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

TEST(CMessageBoxPrompt, FileDialogsSpeakTheProgramsLanguage)
{
    // What the dialog shows: its three labels, its two buttons, the list's column titles.
    struct Case {
        const char* locale;
        QStringList texts;
    };
    const Case cases[] = {
        {"de_DE", {"Suchen in:", "Datei&name:", "Dateityp:", "Speichern", "Abbrechen", "Name", "Größe", "Typ"}},
        {"fr_FR", {"Regarder dans :", "&Nom du fichier :", "Type de fichier :", "Enregistrer", "Annuler", "Nom",
                   "Taille", "Type"}},
    };
    QTemporaryDir folder, config;
    ASSERT_TRUE(folder.isValid() && config.isValid());
    // The dialog keeps its history in the user's configuration folder: this test's own.
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QWidget parent;
    CMessageBoxPrompt prompt(&parent);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const ProgramLanguage texts(c.locale);
        ASSERT_TRUE(texts.Loaded());
        QStringList shown;
        QTimer::singleShot(200, [&shown] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) return;
            for (const char* label : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
                auto* widget = dialog->findChild<QLabel*>(label);
                shown << (widget != nullptr ? widget->text() : QString());
            }
            auto* box = dialog->findChild<QDialogButtonBox*>();
            for (QDialogButtonBox::StandardButton which : {QDialogButtonBox::Save, QDialogButtonBox::Cancel}) {
                QPushButton* button = box != nullptr ? box->button(which) : nullptr;
                shown << (button != nullptr ? button->text() : QString());
            }
            auto* list = dialog->findChild<QTreeView*>();
            for (int column = 0; column < 3; ++column)
                shown << (list != nullptr ? list->model()->headerData(column, Qt::Horizontal).toString() : QString());
            dialog->reject();
        });
        IPrompt::SFileQuestion q;
        q.mode = IPrompt::EFileMode::eSaveFile;
        q.title = QStringLiteral("Ergebnisbild speichern");
        q.path = folder.path() + "/result.jpg";
        q.filter = QStringLiteral("Jpeg 8-Bit (*.jpg)");
        EXPECT_TRUE(prompt.AskFiles(q, nullptr).isEmpty());
        EXPECT_EQ(shown.join(" | ").toStdString(), c.texts.join(" | ").toStdString());
    }
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
}
