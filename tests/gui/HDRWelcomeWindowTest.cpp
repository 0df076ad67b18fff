// The welcome window offscreen: the "Fenster immer anzeigen" box from and to welcome.ini (the
// checksum key of the same file untouched), appending to the page, which links are opened, and a page
// (it may come from the server) that names a FIFO or /dev/zero.
#include "HDRWelcomeWindow.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <iostream>
#include <sstream>

#include "HostileRichTexts.h"

namespace {

struct CapturedOutput {
    CapturedOutput() : old(std::cout.rdbuf(text.rdbuf())) {}
    ~CapturedOutput() { std::cout.rdbuf(old); }
    std::ostringstream text;
    std::streambuf* old;
};

QString ini(const QTemporaryDir& dir) { return dir.path() + "/welcome.ini"; }

}  // namespace

TEST(HDRWelcomeWindow, BoxFollowsWelcomeIniAndOnlyClicksAndResetWriteIt)
{
    struct Case {
        const char* name;
        QVariant stored;  // invalid: no key
        bool checked;
        const char* output;
    };
    const Case cases[] = {
        {"no file", QVariant(), true, ""},
        {"false", QVariant(false), false, "WelcomeShowAlways 0\n"},
        {"true", QVariant(true), true, "WelcomeShowAlways 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        if (c.stored.isValid()) {
            QSettings s(ini(dir), QSettings::IniFormat);
            s.setValue("ShowAlways", c.stored);
            s.setValue("Hash", "0123abcd");
        }
        CapturedOutput out;
        HDRWelcomeWindow w("<p>Hallo</p>", dir.path() + "/", nullptr);
        EXPECT_EQ(w.ShowAlwaysCheckBox()->isChecked(), c.checked);
        EXPECT_EQ(out.text.str(), c.output);
        EXPECT_EQ(QFile::exists(ini(dir)), c.stored.isValid());  // reading writes nothing

        w.ShowAlwaysCheckBox()->click();  // the user's click stores the new state
        EXPECT_EQ(QSettings(ini(dir), QSettings::IniFormat).value("ShowAlways").toBool(), !c.checked);
        QSignalSpy clicks(w.ShowAlwaysCheckBox(), &QCheckBox::clicked);
        w.Reset();
        EXPECT_TRUE(w.ShowAlwaysCheckBox()->isChecked());
        EXPECT_EQ(clicks.count(), 0);
        const QSettings after(ini(dir), QSettings::IniFormat);
        EXPECT_EQ(after.value("ShowAlways").toString(), "true");
        EXPECT_EQ(after.value("Hash").toString(), c.stored.isValid() ? "0123abcd" : "");
    }
}

TEST(HDRWelcomeWindow, AppendKeepsThePageAndOnlyWebLinksAreOpened)
{
    QTemporaryDir dir;
    HDRWelcomeWindow w("<p>Hallo</p>", dir.path() + "/", nullptr);
    w.AppendText("<p>Neu</p>");
    EXPECT_EQ(w.Text(), "<p>Hallo</p><p>Neu</p>");
    EXPECT_TRUE(w.TextBrowser()->toPlainText().contains("Hallo"));
    EXPECT_TRUE(w.TextBrowser()->toPlainText().contains("Neu"));

    QList<QUrl> opened;
    w.SetUrlOpener([&](const QUrl& url) { opened << url; });
    for (const char* link : {"https://www.brelvio.example/tips", "file:///etc/passwd", "javascript:alert(1)",
                             "http://update.brelvio.example/x", "smb://host/share"})
        emit w.TextBrowser()->anchorClicked(QUrl(link));
    EXPECT_EQ(opened, QList<QUrl>({QUrl("https://www.brelvio.example/tips"), QUrl("http://update.brelvio.example/x")}));
}

TEST(HDRWelcomeWindow, APageNamingFilesLoadsNone)
{
    QTemporaryDir dir;
    const std::filesystem::path hostile = (dir.path() + "/hostile").toStdString();
    ASSERT_TRUE(OddFiles::MakeHostileFolder(hostile));
    for (const OddFiles::SHostileText& c : OddFiles::HostileRichTexts(hostile)) {
        SCOPED_TRACE(c.name);
        OddFiles::OpenWatch watch(hostile, {hostile / "fifo.css"});
        QElapsedTimer clock;
        clock.start();
        CapturedOutput out;
        HDRWelcomeWindow w("<body bgcolor=\"#b0b0c0\">" + c.text, dir.path() + "/", nullptr);
        w.AppendText(c.text);
        w.TextBrowser()->document()->size();
        w.grab();
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_TRUE(watch.Opened().empty()) << *watch.Opened().begin();
        EXPECT_FALSE(watch.ReleasedAReader()) << "the FIFO was opened";
    }
}
