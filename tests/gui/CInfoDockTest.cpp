// The information dock offscreen: the saved text, the sizes of its places with fixed size on and
// off, the start screen's scroll bars, the close report, and texts (an add-on's too) that name a FIFO or
// /dev/zero.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "CDocumentSession.h"
#include "CInfoDock.h"
#include "HostileRichTexts.h"
#include "ScriptedPrompt.h"

namespace {

// Docks a CInfoDock at the bottom of a main window and checks its texts, size limits, scroll bars
// and file access. The size limits are read after the dock is shown, so the size test hides and
// shows it again after each move. The window is the dock's parent and is declared after the
// folder, session and prompt, so it deletes the dock while they still exist; nothing else may
// delete it.
struct Fixture {
    Fixture()
    {
        window.resize(1200, 800);
        window.setCentralWidget(new QWidget);
        window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    }
    QTemporaryDir dir;
    CDocumentSession session{dir.path() + "/"};
    ScriptedPrompt prompt;
    QMainWindow window;
    CInfoDock* dock = new CInfoDock(session, prompt, "Informationen", &window);
};

}  // namespace

TEST(InfoDock, TextsAndTheSavedText)
{
    Fixture f;
    f.dock->SetSavedText("<b>saved</b>");
    f.dock->UpdateText("<p>Hilfe</p>");
    EXPECT_EQ(f.dock->Text(), "<p>Hilfe</p>");
    EXPECT_EQ(f.dock->TextBrowser()->toPlainText(), "Hilfe");
    f.dock->UpdateText(QString());
    EXPECT_TRUE(f.dock->Text().isEmpty());
    EXPECT_TRUE(f.dock->TextBrowser()->toPlainText().isEmpty());
    // The saved text is kept apart from the shown one: neither the new text nor the empty one has
    // replaced it.
    EXPECT_EQ(f.dock->SavedText(), "<b>saved</b>");
    EXPECT_TRUE(f.dock->TextBrowser()->openExternalLinks());
    EXPECT_TRUE(f.dock->TextBrowser()->isReadOnly());
}

TEST(InfoDock, SizesOfItsPlaces)
{
    Fixture f;
    f.dock->hide();
    f.dock->EnableFixedSize(true);  // hidden: nothing yet
    EXPECT_NE(f.dock->maximumHeight(), CInfoDock::kDockedHeight);
    f.window.show();
    // The fixed size asked for while hidden takes effect now.
    f.dock->show();
    EXPECT_EQ(f.dock->minimumHeight(), 193);
    EXPECT_EQ(f.dock->maximumHeight(), 193);

    f.window.addDockWidget(Qt::LeftDockWidgetArea, f.dock);
    f.dock->hide();
    f.dock->show();
    EXPECT_EQ(f.dock->minimumWidth(), 312);
    EXPECT_EQ(f.dock->maximumWidth(), 312);
    // At the side only the width is fixed, at 312; the height just gets a lower limit.
    EXPECT_EQ(f.dock->minimumHeight(), 200);

    f.dock->setFloating(true);
    f.dock->hide();
    f.dock->show();
    EXPECT_EQ(f.dock->minimumSize(), QSize(312, 200));
    // QWIDGETSIZE_MAX is Qt's value for no upper limit, so a floating dock can grow freely.
    EXPECT_EQ(f.dock->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    // The dock is visible this time, so the limits go at once, without hiding and showing it.
    f.dock->EnableFixedSize(false);
    EXPECT_EQ(f.dock->minimumSize(), QSize(1, 1));
    EXPECT_EQ(f.dock->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));

    bool visibleWhenReported = false;
    QObject::connect(f.dock, &CInfoDock::closeClicked, [&] { visibleWhenReported = f.dock->isVisible(); });
    f.dock->close();
    EXPECT_TRUE(visibleWhenReported);
    EXPECT_FALSE(f.dock->isVisible());
}

TEST(InfoDock, TheStartScreenHidesItsScrollBars)
{
    Fixture f;
    f.dock->SetIsTitleScreen(true);
    QString text;
    // Far more paragraphs than fit into a height of 150, so that there is something to scroll.
    for (int i = 0; i < 200; ++i) text += "<p>Willkommen</p>";
    f.dock->UpdateText(text);
    f.window.show();
    f.dock->show();
    f.dock->resize(400, 150);
    QApplication::processEvents();
    EXPECT_EQ(f.dock->TextBrowser()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(f.dock->TextBrowser()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QScrollBar* bar = f.dock->TextBrowser()->verticalScrollBar();
    // Without a range the next check would prove nothing, as half of 0 is 0. With a maximum of 401
    // the expected value is 200.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), int(bar->maximum() * 0.5));
}

TEST(InfoDock, TextsNamingFilesLoadNone)
{
    Fixture f;
    const std::filesystem::path hostile = (f.dir.path() + "/hostile").toStdString();
    ASSERT_TRUE(OddFiles::MakeHostileFolder(hostile));
    f.dock->SetResourceFolder(f.dir.path());  // the program's pictures: the hostile entries lie below it
    f.window.show();
    for (const OddFiles::SHostileText& c : OddFiles::HostileRichTexts(hostile)) {
        SCOPED_TRACE(c.name);
        // The watch has to exist before the text is set, or an early opening would be missed.
        OddFiles::OpenWatch watch(hostile, {hostile / "fifo.css"});
        QElapsedTimer clock;
        clock.start();
        f.dock->UpdateText(c.text);
        // Asking for the document's size forces the layout and the grab forces painting, so files
        // that would be loaded only at those stages are noticed too.
        f.dock->TextBrowser()->document()->size();
        f.window.grab();
        EXPECT_LT(clock.elapsed(), 5000);
        // The first opened name is read only when the check fails, and then the set is not empty.
        EXPECT_TRUE(watch.Opened().empty()) << *watch.Opened().begin();
        EXPECT_FALSE(watch.ReleasedAReader()) << "the FIFO was opened";
    }
}
