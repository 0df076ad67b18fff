// The program's prompt: the message box it shows answers Escape with the question's escape button and shows
// its text as plain text unless the question is rich text; the file dialog it opens speaks the program's
// language.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <QWidget>

#include "BrelvioTestPaths.h"
#include "CAddonRegistry.h"
#include "CIniStore.h"
#include "CMessageBoxPrompt.h"
#include "HostileRichTexts.h"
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

// The main text and text format of the box once it is open (laid out and painted); then closes it.
void readBox(QString* text, Qt::TextFormat* format)
{
    QTimer::singleShot(100, [text, format] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        QTest::qWait(50);
        if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            *text = label->text();
            *format = label->textFormat();
        }
        box->buttons().first()->click();
    });
}

class HostileFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = QDir(m_dir.path()).canonicalPath() + "/hostile";
        ASSERT_TRUE(OddFiles::MakeHostileFolder(Path("")));
    }
    std::filesystem::path Path(const char* name) const { return (m_folder + "/" + name).toStdString(); }

    QTemporaryDir m_dir;
    QString m_folder;
};

}  // namespace

TEST_F(HostileFolder, PlainQuestionsShowTheirTextAsItIs)
{
    QWidget parent;
    CMessageBoxPrompt prompt(&parent);
    for (const OddFiles::SHostileText& c : OddFiles::HostileRichTexts(Path(""))) {
        SCOPED_TRACE(c.name);
        OddFiles::OpenWatch watch(Path(""), {Path("fifo.css")});
        IPrompt::SQuestion q;
        q.title = QStringLiteral("Warnung");
        q.text = c.text;  // as a message naming a file of that name would hold it
        q.buttons = {QStringLiteral("Ok")};
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        QElapsedTimer clock;
        clock.start();
        readBox(&shown, &format);
        prompt.Ask(q);
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(shown, c.text);
        EXPECT_TRUE(watch.Opened().empty()) << *watch.Opened().begin();
        EXPECT_FALSE(watch.ReleasedAReader());
    }
}

// Installed add-ons whose names are markup: the information box (rich text) shows each name as it is and
// opens nothing.
TEST_F(HostileFolder, AddonInformationShowsNamesAsTheyAre)
{
    const QString settings = m_dir.path() + "/settings/";
    ASSERT_TRUE(QDir().mkpath(settings + "Addons"));
    QStringList names;
    int i = 0;
    for (const OddFiles::SHostileText& c : OddFiles::HostileRichTexts(Path(""))) names << c.text;
    names << "<img src=" + m_folder + "/zero.png>" + QString(50 << 20, QLatin1Char('a'));
    for (const QString& name : names) {
        // A package of another family: listed as incompatible, nothing of it installed.
        CIniStore package(settings + QStringLiteral("Addons/p%1.qladdon").arg(i++));
        package.SetValue("Addon/name", name);
        package.SetValue("Addon/family", 1);
        ASSERT_TRUE(package.Sync());
    }
    QWidget parent;
    CMessageBoxPrompt prompt(&parent);
    CAddonRegistry registry(settings);
    registry.SetLog([](const QString&) {});
    registry.SetPrompt(&prompt);
    registry.AddonLoadAllInformation();
    ASSERT_EQ(registry.SlotsInUse(), names.size());

    OddFiles::OpenWatch watch(Path(""), {Path("fifo.css")});
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    QElapsedTimer clock;
    clock.start();
    readBox(&shown, &format);
    registry.InfoCommand();
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(format, Qt::RichText);
    EXPECT_TRUE(watch.Opened().empty()) << *watch.Opened().begin();
    EXPECT_FALSE(watch.ReleasedAReader());
    QTextDocument document;  // what the box showed, as text (nothing in it names a resource any more)
    document.setHtml(shown);
    const QString text = document.toPlainText();
    for (const QString& name : names) {
        // A name of 50 MB shows its first 200 characters.
        const QString shownName = name.size() > 200 ? name.left(200) + "..." : name;
        EXPECT_TRUE(text.contains("Addon -> " + shownName + " - ")) << shownName.toStdString();
    }
}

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
