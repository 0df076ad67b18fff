// The family's installed programs found from their version files (only those whose program file
// exists, under their display names) and the last choice kept in the settings folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "CSiblingPrograms.h"
#include "Platform.h"

namespace {

// Lays out a family folder and a settings folder in temporary directories and compares what
// CSiblingPrograms reads from them. The first test varies the version files so that one rule
// decides each: a missing display name falls back to the file's base name, while a missing program
// file or application key drops the entry. The second writes a choice, then reads it back through
// the class and straight from the ini file.
TEST(SiblingPrograms, OnlyProgramsWhoseFileExistsAreListedUnderTheirNames)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    EXPECT_TRUE(CSiblingPrograms::Installed(home.path()).isEmpty());  // no family folder
    const QString family = home.path() + "/" + Platform::kFamilyFolderName + "/";
    ASSERT_TRUE(QDir().mkpath(family));
    const QString program = home.path() + "/bin/editor";
    ASSERT_TRUE(QDir().mkpath(home.path() + "/bin"));
    // Opening for writing creates the empty file, which is enough for the existence test.
    QFile(program).open(QIODevice::WriteOnly);
    struct Version {
        const char* file;
        QString application;
        const char* displayName;
    };
    const Version versions[] = {
        {"b_named.ini", program, "Editor Pro"},
        {"a_unnamed.ini", program, ""},
        {"c_gone.ini", home.path() + "/bin/missing", "Gone"},
        {"d_noapp.ini", QString(), "No program"},
    };
    for (const Version& v : versions) {
        // The QSettings object ends with each pass and its destructor writes the file, so the ini
        // files are on disk before Installed reads them.
        QSettings s(family + v.file, QSettings::IniFormat);
        if (!v.application.isEmpty()) s.setValue("Application", v.application);
        if (*v.displayName) s.setValue("Display_Name", v.displayName);
    }
    QFile(family + "notes.txt").open(QIODevice::WriteOnly);
    // The order follows the file names, a_ before b_; notes.txt is passed over.
    EXPECT_EQ(CSiblingPrograms::Installed(home.path()), (QStringList{"a_unnamed", "Editor Pro"}));
}

TEST(SiblingPrograms, TheChoiceIsKeptInTheSettingsFolder)
{
    QTemporaryDir settings;
    const QString path = settings.path() + "/";
    EXPECT_TRUE(CSiblingPrograms::Selected(path).isEmpty());
    CSiblingPrograms::SetSelected(path, "Editor Pro");
    EXPECT_EQ(CSiblingPrograms::Selected(path), "Editor Pro");
    EXPECT_EQ(QSettings(path + "selectedexternal.ini", QSettings::IniFormat).value("Selected"), "Editor Pro");
}

}  // namespace
