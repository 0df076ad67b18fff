// The about window: version line, credits and licence texts from the translation, with the home-page
// code of the main window's links put into the address.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "BrelvioTestPaths.h"
#include "HDRAboutWindow.h"
#include "ProgramLanguage.h"

namespace {

// Opens the about window without translations, then once for each of three languages, and finally
// as a running dialog that has to end by itself. LinkHost supplies the home-page code that the
// window puts into its address in place of CODE_HOMEPAGEURL, and ScopedHost makes it the current
// host for one test. Language and host are both in place before a window is built, and the texts
// are then read from its three browsers.
class LinkHost : public GUI::IInfoHost {
public:
    bool InfoShown() const override { return false; }
    void SetInfoShown(bool) override {}
    QString InfoText() const override { return {}; }
    void HideInfoDock() override {}
    QRect MainWindowGeometry() const override { return QRect(0, 0, 800, 600); }
    QString HomepageCode() const override { return "hdr-standard"; }
};

// Installs a host for the scope of a test and restores the one before.
class ScopedHost {
public:
    // Set hands back the host it replaces, so one call both installs the new one and keeps the old
    // for the destructor. Neither is owned here.
    explicit ScopedHost(GUI::IInfoHost* host) : m_previous(GUI::IInfoHost::Set(host)) {}
    ~ScopedHost() { GUI::IInfoHost::Set(m_previous); }

private:
    GUI::IInfoHost* m_previous;
};

TEST(HDRAboutWindowTest, WithoutTranslationsTheSourceTextsShow)
{
    HDRAboutWindow w(nullptr);
    // Without a translator the lookup keys themselves appear; the version number does not come
    // from the translation.
    EXPECT_EQ(w.VersionText()->toPlainText(),
              "VERSION_NAME VERSION_NORMAL - V5.52.02653 - About copyright text & links");
    EXPECT_EQ(w.CreditsText()->toPlainText(), "About credits Liste");
    EXPECT_EQ(w.LicenseText()->toPlainText(), "About License Liste");
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8("Über Brelvio"));
    for (const QTextBrowser* t : {w.VersionText(), w.CreditsText(), w.LicenseText()}) {
        EXPECT_TRUE(t->isReadOnly());
        EXPECT_TRUE(t->openExternalLinks());
    }
}

TEST(HDRAboutWindowTest, TranslatedTextsNameTheLibrariesAndTheHomepage)
{
    LinkHost host;
    // Declared after the host, this is destroyed first, so the current host never points to a dead
    // object.
    ScopedHost scoped(&host);
    for (const char* locale : {"en_GB", "de_DE", "fr_FR"}) {
        SCOPED_TRACE(locale);
        // The language has to outlive the window, which is declared after it and so goes first.
        const ProgramLanguage texts(locale);
        ASSERT_TRUE(texts.Loaded());
        HDRAboutWindow w(nullptr);

        const QString version = w.VersionText()->toPlainText();
        EXPECT_TRUE(version.startsWith("Brelvio 5 ")) << version.toStdString();
        EXPECT_TRUE(version.contains(" - V5.52.02653 - ")) << version.toStdString();
        const QString html = w.VersionText()->toHtml();
        EXPECT_TRUE(html.contains("www.brelvio.example/") && html.contains("/hdr-standard")) << html.toStdString();
        EXPECT_FALSE(html.contains("CODE_HOMEPAGEURL", Qt::CaseInsensitive));

        const QString licences = w.LicenseText()->toPlainText();
        for (const char* name : {"Qt 6", "LGPLv3", "FreeImage", "FreeImage Public License", "GPL", "zlib", "OpenCL",
                                 "Khronos", "GoogleTest", "Google Benchmark"})
            EXPECT_TRUE(licences.contains(name)) << name;
        EXPECT_NE(w.CreditsText()->toPlainText(), "About credits Liste");
        EXPECT_NE(w.windowTitle(), "");
    }
}

TEST(HDRAboutWindowTest, OkAndProgramCloseEndTheRun)
{
    HDRAboutWindow w(nullptr);
    // A run the action does not end is ended here and fails.
    auto runWith = [&w](std::function<void()> action) {
        // The action is queued and runs only once exec() has started its event loop; called
        // directly, it would act on a dialog that is not yet running.
        QTimer::singleShot(0, action);
        // With the window as context, a timer still pending at the end of the test is dropped with
        // it.
        QTimer::singleShot(500, &w, [&w] {
            if (w.isVisible()) {
                ADD_FAILURE() << "the window is still open";
                // -5 is neither Accepted nor Rejected, so a run ended here cannot pass for a
                // proper close.
                w.done(-5);
            }
        });
        return w.exec();
    };
    runWith([&w] { w.OkButton()->click(); });
    EXPECT_FALSE(w.isVisible());
    // The same window is run again, so closing it with OK must leave it usable.
    EXPECT_EQ(runWith([&w] { w.CloseControlled(); }), QDialog::Rejected);
}

}  // namespace
