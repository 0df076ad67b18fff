// The shortcut list offscreen: the page from a registry filled through a small shortcuts.ini, the key
// texts as a table, the browser's size, and the page written as UTF-8 and handed
// to a recording opener.
#include "HDRShortcutWindow.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "CShortcutHelper.h"

namespace {

// The categories in the order of the page. The first test compares the whole text, so moving or
// renaming one here has to match the window.
const char* const kHeadings[] = {"Menu",           "Other",           "RawModule",
                                 "HistoryViewer",  "PaintToolBar",    "SelectivePainter",
                                 "StencilPainter", "GeometryPainter", "CropWindow"};

// dir is declared before window because the window's initializer takes its path, and it is removed
// only after the window is gone.
struct Window {
    Window() : window(nullptr, QSize(1920, 1080), dir.path() + "/")
    {
        // Records the address and reports success, so no real browser starts during the tests.
        window.SetUrlOpener([this](const QUrl& url) {
            opened << url;
            return true;
        });
    }
    QTemporaryDir dir;
    HDRShortcutWindow window;
    QList<QUrl> opened;
};

}  // namespace

TEST(HDRShortcutWindow, PageWithoutShortcutsHoldsTitleVersionAndTheNineHeadings)
{
    Window w;
    // No such file is written, so the registry is empty and the page shows its bare frame.
    CShortcutHelper none(w.dir.path() + "/missing.ini");
    w.window.CreateText(&none);
    QString expected =
        "<center><p><font size=6><b>Shortcut Title</b></font></p></center>"
        "<center><p><font size=5>VERSION_NAME VERSION_NORMAL - V5.52.02653</font></p></center>";
    // Every heading brings its own line break in front, including the first; one more break closes
    // the page.
    for (const char* h : kHeadings)
        expected += QStringLiteral("<br><center><p><font size=6><u>Category [%1]</u></font></p></center>").arg(h);
    expected += "<br>";
    EXPECT_EQ(w.window.Text(), expected);

    // Without a registry the stored text is emptied, but the browser is not touched.
    w.window.CreateText(nullptr);
    EXPECT_TRUE(w.window.Text().isEmpty());
    EXPECT_FALSE(w.window.TextBrowser()->toPlainText().isEmpty());  // the browser keeps what it shows
}

TEST(HDRShortcutWindow, EntriesShowEveryRecordedSequenceUnderTheirCategory)
{
    Window w;
    const QString ini = w.dir.path() + "/shortcuts.ini";
    {
        // The settings are written to disk when s is destroyed at the end of the block. The
        // registry below reads the file, so the block has to end first.
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("Menu/exitAct", "Ctrl+Q");
        s.setValue("Menu/newProjectAct", "Ctrl+N");
        s.setValue("CropWindow/moveLeft", "Qt::Key_Left");
        s.setValue("Unlisted/zoomIn", "Ctrl++");
    }
    CShortcutHelper shortcuts(ini);
    // The category applies to the lookups that follow it. The page lists what was looked up
    // through GetShortcut, so each entry expected below is requested here first.
    shortcuts.SetCategory("Menu");
    shortcuts.GetShortcut("exitAct");
    shortcuts.GetShortcut("newProjectAct");
    shortcuts.SetCategory("CropWindow");
    shortcuts.GetShortcut("moveLeft");
    // The same action with Shift adds a second sequence to its entry; the page shows both behind
    // one name, separated by a comma.
    shortcuts.GetShortcut("moveLeft", CShortcutHelper::eSHIFT);
    shortcuts.SetCategory("Unlisted");
    shortcuts.GetShortcut("zoomIn");
    w.window.CreateText(&shortcuts);
    // A reference is enough, since CreateText is not called again in this test.
    const QString& page = w.window.Text();
    EXPECT_TRUE(
        page.contains("<center><p><font size=5>[Menu]exitAct</font><br><font size=4><b>KEY_Ctrl Q"
                      "</b></font></p></center>"));
    // This name is expected in lower case, while exitAct and moveLeft keep their capitals.
    EXPECT_TRUE(page.contains("<font size=5>[Menu]newprojectact</font>"));
    EXPECT_TRUE(
        page.contains("<font size=5>[CropWindow]moveLeft</font><br><font size=4><b>KEY_Left, KEY_Shift KEY_Left</b>"));
    // The lookup worked on a category that has no heading, so it must leave no trace on the page.
    EXPECT_FALSE(page.contains("Unlisted"));
    // Being present is not enough: the entry must stand before the next heading, and moveLeft
    // after the last one, to count as listed under its category.
    EXPECT_LT(page.indexOf("[Menu]exitAct"), page.indexOf("Category [Other]"));
    EXPECT_GT(page.indexOf("[CropWindow]moveLeft"), page.indexOf("Category [CropWindow]"));
}

TEST(HDRShortcutWindow, KeyTextsLoseThePlusAndNameTheirKeys)
{
    struct Case {
        QKeySequence sequence;
        QString text;
    };
    // The plus between keys becomes a space and known key names get the KEY_ prefix: Ctrl+Up turns
    // into "KEY_Ctrl KEY_Up". Esc, Tab and F5 stay as Qt writes them.
    const Case cases[] = {
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_PageUp), "KEY_Ctrl KEY_Shift KEY_PgU"},
        {QKeySequence(Qt::ALT | Qt::Key_PageDown), "KEY_Alt KEY_PgD"},
        {QKeySequence(Qt::Key_Backspace), "BackKEY_Space"},
        {QKeySequence(Qt::Key_Escape), "Esc"},
        {QKeySequence(Qt::Key_Tab), "Tab"},
        {QKeySequence(Qt::Key_F5), "F5"},
        {QKeySequence(Qt::Key_Delete), "KEY_Del"},
        {QKeySequence(Qt::CTRL | Qt::Key_Up), "KEY_Ctrl KEY_Up"},
        {QKeySequence(Qt::Key_Home), "KEY_Home"},
    };
    for (const Case& c : cases) {
        // Names the sequence in a failure message, since the rows have no names of their own.
        SCOPED_TRACE(c.sequence.toString().toStdString());
        EXPECT_EQ(HDRShortcutWindow::KeyText(c.sequence), c.text);
    }
}

TEST(HDRShortcutWindow, BrowserFollowsTheScreen)
{
    Window w;
    // The window was given a 1920 x 1080 screen, so the result is the same on every machine.
    EXPECT_EQ(w.window.TextBrowser()->size(), QSize(1344, 672));
}

TEST(HDRShortcutWindow, OpenInBrowserWritesTheUtf8PageAgainAtEveryClick)
{
    Window w;
    // Clicked before any CreateText: the page is empty, yet the file is written with its mark and
    // font tag and handed to the opener.
    w.window.OpenInBrowserButton()->click();
    QFile page(w.window.HtmlFilePath());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_EQ(page.readAll(), QByteArray("\xEF\xBB\xBF<font face=Arial,Verdana>\n"));  // UTF-8 with its mark
    // The same QFile is opened again after the second click, and open() fails on a file that is
    // still open.
    page.close();
    ASSERT_EQ(w.opened.size(), 1);
    EXPECT_EQ(w.opened[0], QUrl::fromLocalFile(w.window.HtmlFilePath()));

    const QString ini = w.dir.path() + "/shortcuts.ini";
    // The temporary settings object is destroyed at the end of this statement and writes the file
    // then, in time for the registry on the next line. The umlaut follows the text from the ini
    // file through the page into the written file.
    QSettings(ini, QSettings::IniFormat).setValue("GeometryPainter/displayAll", "Ctrl+Ä");
    CShortcutHelper shortcuts(ini);
    shortcuts.SetCategory("GeometryPainter");
    shortcuts.GetShortcut("displayAll");
    w.window.CreateText(&shortcuts);
    w.window.OpenInBrowserButton()->click();
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("KEY_Ctrl Ä</b>")));
    EXPECT_EQ(text.count("<font face=Arial,Verdana>"), 1);  // rewritten, not appended
    // The second click hands the page over again, although the address is the same as before.
    EXPECT_EQ(w.opened.size(), 2);
}
