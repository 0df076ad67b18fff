// The calculation-mode decision at start-up with checker programs that fail, time out or are
// missing, and the modes that block user input.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

#include "CEngineSession.h"
#include "CEngineState.h"
#include "MP_Settings.h"
#include "TestSupport.h"

namespace {

// Writes an executable shell script into the folder and returns its path. The script disappears
// with the folder, so dir must outlive every run of it.
QString script(const TestSupport::TempDir& dir, const char* name, const char* body)
{
    const std::filesystem::path path = dir.file(name);
    // The temporary stream closes the file at the end of this statement. A script still open for
    // writing could be refused when it is started.
    std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
    ::chmod(path.c_str(), 0755);
    return QString::fromStdString(path.string());
}

}  // namespace

TEST(CEngineSession, OpenCLIsUsedOnlyWhenTheCheckerSucceedsAndAGpuInitialises)
{
    TestSupport::TempDir dir;
    struct Case {
        const char* name;
        QString checker;
        const char* checkerLine;  // null: the checker is not run
    };
    // The scripts are written while this table is built. With exec the shell is replaced by sleep,
    // so stopping the started process stops the sleep too; $$ is the shell's own process number,
    // so the crash case kills itself by a signal instead of exiting with a code.
    const Case cases[] = {
        {"no checker", QString(), nullptr},
        {"missing checker", QString::fromStdString(dir.file("absent").string()), "OpenCLCheck.exe = -1\n"},
        {"checker says no", script(dir, "no", "exit 1"), "OpenCLCheck.exe = 1\n"},
        {"checker hangs", script(dir, "hang", "exec sleep 30"), "OpenCLCheck.exe = -1\n"},
        {"checker crashes", script(dir, "crash", "kill -SEGV $$"), "OpenCLCheck.exe = -1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These settings outlive a case, and the one before has left CPU mode and zero sizes
        // behind. Starting from mode 0 and 5e8 shows that the values checked at the end were set
        // by this call.
        MP_UI_SetCalcForceMode(0);
        MP_UI_SetMaxMemAllocSize(2, 5e8);
        MP_UI_SetMaxMemAllocSize(3, 5e8);
        std::ostringstream log;
        EXPECT_EQ(CEngineSession::DecideCalculationMode(c.checker, 1000, log), -1);
        const std::string text = log.str();
        // rfind with position 0 looks at the very start only, so this is a test for the beginning
        // of the log.
        EXPECT_EQ(text.rfind("_____________________________________________________________\n"
                             "Checking availability of calculation methods\n"
                             "CPU -> possible maximum picture size: 89.4785 Megapixel\n",
                             0),
                  0u);
        // With an empty path the log must not mention the program at all, whereas a path to a
        // missing file is tried and logged as -1.
        if (c.checkerLine != nullptr)
            EXPECT_NE(text.find(c.checkerLine), std::string::npos) << text;
        else
            EXPECT_EQ(text.find("OpenCLCheck.exe"), std::string::npos);
        EXPECT_NE(text.find("siErrorFlag: -1\nOpenCL init failed\ncall MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)\n"),
                  std::string::npos);
        EXPECT_TRUE(text.ends_with("OpenCL initialisation finished\n"));
        EXPECT_EQ(MP_UI_GetCalcMode(), 1);
        EXPECT_EQ(MP_UI_GetCalcForceMode(), 1);
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(1), 1073741824.0);
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(2), 0.0);
        EXPECT_EQ(MP_UI_GetMaxMemAllocSize(3), 0.0);
    }
}

TEST(CEngineSession, AHangingCheckerIsStoppedAtItsTimeOut)
{
    TestSupport::TempDir dir;
    const QString checker = script(dir, "hang", "exec sleep 30");
    const double start = CEngineState::Now();
    // A time-out gives -1, as a missing or crashed program does in the test above; a normal end
    // passes the exit code through, here 0 and 3.
    EXPECT_EQ(CEngineSession::RunChecker(checker, 300), -1);
    // The bound is far above the limit of 300, so a busy machine does not fail the test, yet far
    // below the 30 seconds the script would sleep.
    EXPECT_LT(CEngineState::Since(start), 5000.0);
    EXPECT_EQ(CEngineSession::RunChecker(script(dir, "yes", "exit 0"), 5000), 0);
    EXPECT_EQ(CEngineSession::RunChecker(script(dir, "three", "exit 3"), 5000), 3);
}
