/*
 * Checks how COptions picks a locale from language.ini, the system locale and the translations on
 * disk, and that it writes the result back. Each test places its translations and, where needed, a
 * language.ini in a temporary home folder, then calls init() or SetLocale() on the shared
 * instance. The outcome is read from the instance, from the stored file and from a marker text in
 * the loaded translation.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <QFile>
#include <QLibraryInfo>
#include <QSettings>
#include <gtest/gtest.h>

#include "COptions.h"
#include "ModelTestSupport.h"
#include "TestSupport.h"

namespace {

// A home folder and a translation folder of its own for each test; the translations given are
// made with the Qt translation compiler.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_home = qgetenv("HOME");
        qputenv("HOME", QByteArray::fromStdString(m_dir.path().string()));
        std::filesystem::create_directories(m_dir.file("translations"));
        COptions::SetTranslationFolder(QString::fromStdString(m_dir.file("translations").string()));
    }
    void TearDown() override
    {
        // The instance is shared by the process, so it must go before the next test sets up
        // another home and translation folder.
        COptions::destroy();
        COptions::SetTranslationFolder(QString());
        qputenv("HOME", m_home);
    }
    void Translation(const std::string& locale, const std::string& versionName)
    {
        // Only the compiled .qm file lands in the translation folder; its source stays outside.
        // The version name serves as a marker that shows which translation was loaded.
        const std::string ts = m_dir.file("brelvio_" + locale + ".ts").string();
        std::ofstream(ts)
            << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" << locale
            << "\">\n<context><name>Program</name><message><source>VERSION_NAME</source>"
            << "<translation>" << versionName << "</translation></message></context>\n</TS>\n";
        const std::string qm = m_dir.file("translations/brelvio_" + locale + ".qm").string();
        const QString lrelease = QLibraryInfo::path(QLibraryInfo::BinariesPath) + "/lrelease";
        const QString command =
            QString("'%1' -silent '%2' -qm '%3'").arg(lrelease, QString::fromStdString(ts), QString::fromStdString(qm));
        // A failed assertion leaves only this helper, not the test that called it, which then runs
        // on without the translation.
        ASSERT_EQ(ModelTest::Run(command.toStdString()), 0);
    }
    // Written as by hand. The settings cache knows a file by its size and time stamp, and a locale
    // of the same length written within the file system's time resolution would look unchanged, so
    // every such file gets a time stamp of its own.
    void LanguageIni(const std::string& locale)
    {
        std::filesystem::create_directories(m_dir.file("Brelvio 5"));
        const std::filesystem::path path = m_dir.file("Brelvio 5/language.ini");
        // The stream closes at the end of this statement. Its last write must be over before the
        // time stamp is moved, or it would set the stamp again.
        std::ofstream(path) << "[General]\nlocale=" << locale << "\n";
        std::filesystem::last_write_time(path,
                                         std::filesystem::last_write_time(path) + std::chrono::seconds(++m_edits));
    }
    QString StoredLocale() const
    {
        QSettings s(QString::fromStdString(m_dir.file("Brelvio 5/language.ini").string()), QSettings::IniFormat);
        return s.value("locale").toString();
    }

    TestSupport::TempDir m_dir;
    QByteArray m_home;
    int m_edits = 0;
};

}  // namespace

TEST_F(OptionsTest, SystemLocaleMapsToAnAcceptedOneAndIsWrittenBack)
{
    // With a translation for every accepted locale, the fallback to another available one cannot
    // influence the mapping.
    for (const QString& l : COptions::LOCALES) Translation(l.toStdString(), ("V " + l).toStdString());
    struct Case {
        const char* system;
        const char* chosen;
    };
    // An accepted locale such as en_US stays as it is. Otherwise the language part decides,
    // whatever its case, so "EN_nz" becomes en_GB; es_MX and "C" end at en_GB as well.
    const Case cases[] = {{"de_CH", "de_DE"}, {"de_AT", "de_DE"}, {"en_CA", "en_GB"},
                          {"EN_nz", "en_GB"}, {"fr_BE", "fr_FR"}, {"es_MX", "en_GB"},
                          {"en_US", "en_US"}, {"it_IT", "it_IT"}, {"C", "en_GB"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.system);
        // A stored locale takes precedence over the one passed to init(), so the result of the
        // previous case has to be removed.
        QFile::remove(COptions::LanguageFilePath());
        COptions* o = COptions::getInstance();
        // Both flags are cleared first so that the checks below prove that init() sets them.
        o->m_bPreviewBuffer = false;
        o->m_bRealTime = false;
        o->init(c.system);
        EXPECT_EQ(o->GetLocale(), c.chosen);
        EXPECT_EQ(StoredLocale(), c.chosen);
        EXPECT_EQ(o->GetTranslator().translate("Program", "VERSION_NAME"), QString("V ") + c.chosen);
        EXPECT_TRUE(o->m_bPreviewBuffer);
        EXPECT_TRUE(o->m_bRealTime);
    }
}

TEST_F(OptionsTest, StoredLocaleWinsAndFallsBackToTheFirstAvailableTranslation)
{
    Translation("de_DE", "Deutsch");
    Translation("it_IT", "Italiano");
    COptions* o = COptions::getInstance();

    LanguageIni("it_IT");
    o->init("de_DE");
    EXPECT_EQ(o->GetLocale(), "it_IT");

    LanguageIni("fr_FR");  // accepted, but no translation of it exists
    // The system locale is fr_FR too, so de_DE can only come from the search through the available
    // translations.
    o->init("fr_FR");
    EXPECT_EQ(o->GetLocale(), "de_DE");
    EXPECT_EQ(StoredLocale(), "de_DE");
    EXPECT_EQ(o->GetTranslator().translate("Program", "VERSION_NAME"), "Deutsch");
    EXPECT_TRUE(COptions::IsLocaleAvailable("it_IT"));
    EXPECT_FALSE(COptions::IsLocaleAvailable("fr_FR"));

    // A locale that is not accepted changes nothing, neither in memory nor in the file.
    // SetLocale() does not ask for a translation, though: fr_FR is taken and stored although
    // init() passed over it.
    o->SetLocale("pt_BR");
    EXPECT_EQ(o->GetLocale(), "de_DE");
    EXPECT_EQ(StoredLocale(), "de_DE");
    o->SetLocale("fr_FR");
    EXPECT_EQ(o->GetLocale(), "fr_FR");
    EXPECT_EQ(StoredLocale(), "fr_FR");
}

TEST_F(OptionsTest, WithoutAnyTranslationTheChosenLocaleStays)
{
    COptions* o = COptions::getInstance();
    o->init("fr_CA");
    EXPECT_EQ(o->GetLocale(), "fr_FR");
    EXPECT_EQ(StoredLocale(), "fr_FR");
    EXPECT_TRUE(o->GetTranslator().isEmpty());
    COptions::destroy();
    COptions::destroy();  // harmless without an instance
    // After destroy() the next call builds a new instance, which TearDown() removes.
    EXPECT_NE(COptions::getInstance(), nullptr);
}
