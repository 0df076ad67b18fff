// The system's launcher of other programs: each argument arrives as one, shell characters untouched, the
// start does not wait for the program, and a program that cannot run is reported as not started.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include "CProgramLauncher.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

TEST(ProgramLauncher, StartsTheProgramWithEachArgumentAsItIsOrTellsThatItCouldNot)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString script = dir.path() + "/program";
    const QString written = dir.path() + "/arguments.txt";
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // One argument a line, written under a second name and moved into place once complete.
    file.write(("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + written + ".part'\nmv '" + written +
                ".part' '" + written + "'\n")
                   .toUtf8());
    file.close();
    ASSERT_TRUE(file.setPermissions(file.permissions() | QFileDevice::ExeOwner));

    CProgramLauncher launcher;
    const QStringList arguments = {dir.path() + "/a picture; rm -rf $HOME.tif", "`touch x`", "$(id)"};
    ASSERT_TRUE(launcher.StartDetached(script, arguments));
    for (int i = 0; i < 200 && !QFile::exists(written); ++i) QThread::msleep(25);
    QFile read(written);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(read.readAll()), arguments.join('\n') + '\n');

    QFile plain(dir.path() + "/plain");
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    for (const QString& program : {dir.path() + "/missing", plain.fileName(), QString()}) {
        SCOPED_TRACE(program.toStdString());
        EXPECT_FALSE(launcher.StartDetached(program, {"x"}));
    }
}

}  // namespace
