// The family's installed programs found from their version files: in family and version order, without
// this program's own entry, only those whose program file is an executable regular file, announced in a
// framed log block; and the last choice kept in the settings folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "CSiblingPrograms.h"
#include "Platform.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

void makeFile(const QString& path, bool executable)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    if (executable) ASSERT_TRUE(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
}

TEST(SiblingPrograms, FamilyAndVersionOrderWithoutTheOwnEntryAndOnlyExecutablePrograms)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    testing::internal::CaptureStdout();
    EXPECT_TRUE(CSiblingPrograms::Installed(home.path()).isEmpty());  // no family folder
    testing::internal::GetCapturedStdout();

    const QString family = home.path() + "/" + Platform::kFamilyFolderName + "/";
    const QString bin = home.path() + "/bin/";
    ASSERT_TRUE(QDir().mkpath(family));
    ASSERT_TRUE(QDir().mkpath(bin + "folder"));
    makeFile(bin + "editor", true);
    makeFile(bin + "plain", false);
    ASSERT_TRUE(QFile::link(bin + "editor", bin + "link"));
    const QString editor = bin + "editor";
    struct Version {
        const char* file;
        QString application;
        const char* name;     // empty: no Display_Name key
        int family, version;  // -9: key left out (read as 0)
    };
    const Version versions[] = {
        {"a.ini", editor, "Sibling 1.1", 1, 1},
        {"b.ini", editor, "Sibling 1.3", 1, 3},
        {"c.ini", editor, "This program", 0, 2},
        {"d.ini", editor, "Zero 4", 0, 4},
        {"e.ini", editor, "", -9, -9},
        {"f.ini", bin + "missing", "Missing", 0, 3},
        {"g.ini", bin + "plain", "Not executable", 0, 3},
        {"h.ini", bin + "folder", "A folder", 0, 3},
        {"i.ini", editor, "Version five", 2, 5},
        {"j.ini", editor, "Family below zero", -1, 1},
        {"k.ini", "editor", "Relative", 0, 1},
        {"l.ini", bin + "link", "Linked", 0, 3},
        {"m.ini", QString(), "No program", 0, 3},
    };
    for (const Version& v : versions) {
        QSettings s(family + v.file, QSettings::IniFormat);
        if (!v.application.isEmpty()) s.setValue("Application", v.application);
        if (*v.name) s.setValue("Display_Name", v.name);
        if (v.family != -9) s.setValue("Version_Family", v.family);
        if (v.version != -9) s.setValue("Version_Version", v.version);
    }
    QFile(family + "notes.txt").open(QIODevice::WriteOnly);

    testing::internal::CaptureStdout();
    const QVector<CSiblingPrograms::SProgram> installed = CSiblingPrograms::Installed(home.path());
    const std::string log = testing::internal::GetCapturedStdout();
    QStringList names, applications;
    for (const CSiblingPrograms::SProgram& p : installed) {
        names << p.name;
        applications << p.application;
    }
    EXPECT_EQ(names, (QStringList{"Zero 4", "Linked", "e", "Sibling 1.3", "Sibling 1.1"}));
    EXPECT_EQ(applications, (QStringList{editor, bin + "link", editor, editor, editor}));
    const std::string line(61, '_');
    EXPECT_EQ(log, line + "\nLooking for installed Quillon products\nZero 4\nLinked\ne\nSibling 1.3\nSibling 1.1\n" +
                       line + "\n");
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
