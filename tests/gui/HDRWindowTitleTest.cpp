// The window title's variants, the manual's file name and the home page address.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "BrelvioTestPaths.h"
#include "HDRDownloadedTexts.h"
#include "HDRWindowTitle.h"

namespace {

// Sets just the four fields behind the program's part of the title. Plugin type, project and
// series keep the struct's defaults, and the "nothing open" case relies on these giving no
// document part.
SWindowTitleInput base()
{
    SWindowTitleInput input;
    input.programName = "Brelvio";
    input.edition = "Pro";
    input.bitness = "64-Bit";
    input.version = "V5.52.02653";
    return input;
}

}  // namespace

TEST(HDRWindowTitle, ShowsProgramVersionCaptionAndDocument)
{
    struct Case {
        const char* name;
        std::function<void(SWindowTitleInput&)> change;
        const char* title;
    };
    // The caption suffix is appended as it stands, so it has to bring its own " - ". An empty
    // edition takes its blank with it: "Brelvio (64-Bit)" has one blank, not two.
    const Case cases[] = {
        {"nothing open", [](SWindowTitleInput&) {}, "Brelvio Pro (64-Bit) - V5.52.02653"},
        {"caption", [](SWindowTitleInput& i) { i.captionSuffix = " - Studio"; },
         "Brelvio Pro (64-Bit) - V5.52.02653 - Studio"},
        {"modified project",
         [](SWindowTitleInput& i) {
             // An open project wins over a series: the master path and the three exposures set
             // here don't show up in the title. The star for unsaved changes stands directly
             // before the path.
             i.projectPath = "/a/b.brelvio";
             i.projectModified = true;
             i.hasSeries = true;
             i.masterPath = "/img/x.tif";
             i.exposureCount = 3;
         },
         "Brelvio Pro (64-Bit) - V5.52.02653 - */a/b.brelvio"},
        {"saved project", [](SWindowTitleInput& i) { i.projectPath = "/a/b.brelvio"; },
         "Brelvio Pro (64-Bit) - V5.52.02653 - /a/b.brelvio"},
        {"filter hand-over hides the document",
         [](SWindowTitleInput& i) {
             i.pluginType = "FILTER";
             i.projectPath = "/a/b.brelvio";
         },
         "Brelvio Pro (64-Bit) - V5.52.02653"},
        {"series of three",
         [](SWindowTitleInput& i) {
             i.hasSeries = true;
             i.masterPath = "/img/x.tif";
             // The bracket counts the exposures besides the master: 3 exposures give "(+2)", while
             // 1 exposure leaves nothing to count and the bracket is dropped.
             i.exposureCount = 3;
         },
         "Brelvio Pro (64-Bit) - V5.52.02653 - /img/x.tif (+2)"},
        {"single exposure",
         [](SWindowTitleInput& i) {
             i.hasSeries = true;
             i.masterPath = "/img/x.tif";
             i.exposureCount = 1;
         },
         "Brelvio Pro (64-Bit) - V5.52.02653 - /img/x.tif"},
        {"series without master",
         [](SWindowTitleInput& i) {
             i.hasSeries = true;
             // Without a master path its " - " goes as well, so the count follows the version
             // directly.
             i.exposureCount = 2;
         },
         "Brelvio Pro (64-Bit) - V5.52.02653 (+1)"},
        {"empty edition leaves one blank", [](SWindowTitleInput& i) { i.edition.clear(); },
         "Brelvio (64-Bit) - V5.52.02653"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh input for each case, so that fields changed by one case can't reach the next.
        SWindowTitleInput input = base();
        c.change(input);
        EXPECT_EQ(HDRWindowTitle::Compose(input), QString::fromUtf8(c.title));
    }
}

TEST(HDRWindowTitle, UntranslatedFieldsShowTheirSourceTexts)
{
    // With no translator installed Qt returns the source text itself, which is why the lookup keys
    // appear in the title. A language left installed by another test would break this.
    EXPECT_EQ(HDRWindowTitle::Compose(SWindowTitleInput::FromTranslations()),
              QStringLiteral("VERSION_NAME VERSION_NORMAL (64-Bit) - V5.52.02653"));
}

TEST(HDRWindowTitle, TranslatedFieldsComeFromTheInstalledLanguage)
{
    struct Case {
        const char* locale;
        const char* title;
        const char* homepage;
    };
    const Case cases[] = {
        {"en_GB", "Brelvio 5 Standard (64-bit) - V5.52.02653", "https://www.brelvio.example/en/standard"},
        {"fr_FR", "Brelvio 5 Standard (64 bits) - V5.52.02653", "https://www.brelvio.example/fr/standard"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QTranslator translator;
        ASSERT_TRUE(
            translator.load(QStringLiteral("brelvio_") + c.locale, QString(BRELVIO_DATA_DIR) + "/translations"));
        QCoreApplication::installTranslator(&translator);
        EXPECT_EQ(HDRWindowTitle::Compose(SWindowTitleInput::FromTranslations()), QString::fromUtf8(c.title));
        // Both texts are looked up while this language is installed, so the check covers the
        // translation entries together with the substitution.
        EXPECT_EQ(
            HDRWindowTitle::HomepageAddress(QCoreApplication::translate("HDRMainWindow", "Homepage URL"),
                                            QCoreApplication::translate("HDRMainWindow", "HomepageURL HDR NORMAL")),
            QString::fromUtf8(c.homepage));
        // The prefix has to be the same in both languages, because it selects keys in the
        // downloaded version list.
        EXPECT_EQ(HDRDownloadedTexts::VersionKeyPrefix(), QStringLiteral("Brelvio 5 Standard"));
        // The checks above use EXPECT, so a mismatch still reaches this line and the next locale
        // starts without the previous language.
        QCoreApplication::removeTranslator(&translator);
    }
}

TEST(HDRWindowTitle, HelpFileAndHomePage)
{
    EXPECT_EQ(HDRWindowTitle::HelpFilePath("/opt/brelvio/share/brelvio", "fr_FR"),
              QStringLiteral("/opt/brelvio/share/brelvio/help/help2_fr_FR.pdf"));
    EXPECT_EQ(HDRWindowTitle::HelpFilePath("/d", "de_DE"), QStringLiteral("/d/help/help2_de_DE.pdf"));
    // Only the placeholder "code_homepageurl" is replaced; the address around it stays.
    EXPECT_EQ(HDRWindowTitle::HomepageAddress("https://example.org/code_homepageurl/start", "pro"),
              QStringLiteral("https://example.org/pro/start"));
    // Without the placeholder the address comes back unchanged and the code is not appended. The
    // same holds for the untranslated key below.
    EXPECT_EQ(HDRWindowTitle::HomepageAddress("https://example.org/", "pro"), QStringLiteral("https://example.org/"));
    EXPECT_EQ(HDRWindowTitle::HomepageAddress("Homepage URL", "pro"), QStringLiteral("Homepage URL"));
}
