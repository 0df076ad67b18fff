// What a received message and a drop of files ask the window to do, the lines printed before and the
// usage counted.
#include <gtest/gtest.h>

#include <QDir>

#include "CReceivedMessage.h"
#include "TestSupport.h"

// Has to stay at global scope, where QString itself lives: googletest finds it by
// argument-dependent lookup, which would not see it inside the unnamed namespace below.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using EAction = CReceivedMessage::EAction;

// The message follows the colon directly, without a blank, so the expected log lines are plain
// concatenations of prefix and message.
const char* kLoad = "Command Line Load:";
const char* kLower = "Command Line Lower:";

TEST(ReceivedMessage, EachKindOfMessage)
{
    // A single target is expected in path and a series in paths, with the other one empty. The
    // counter is the name of the usage count to raise, empty when nothing is counted.
    struct Case {
        const char* name;
        QString message;
        EAction action;
        QString path;
        QStringList paths;
        QStringList log;
        QString counter;
    };
    // clang-format off
    const Case cases[] = {
        {"empty", "", EAction::eNothing, "", {}, {}, ""},
        {"project with Windows separators", "C:\\Shots\\Day.brelvio", EAction::eOpenProject, "C:/Shots/Day.brelvio",
         {}, {"OpenProject: C:/Shots/Day.brelvio"}, ""},
        {"project ending in upper case is no project", "/p/Day.BRELVIO", EAction::eNoPictures, "", {},
         {QString(kLoad) + "/p/Day.BRELVIO", QString(kLower) + "/p/day.brelvio"}, ""},
        {"transfer file", "/t/Data.lif", EAction::eReadTransferFile, "/t/Data.lif", {},
         {QString(kLoad) + "/t/Data.lif", QString(kLower) + "/t/data.lif"}, ""},
        {"single picture", "/Shots/IMG 1.JPG", EAction::eLoadImage, "/Shots/IMG 1.JPG", {},
         {QString(kLoad) + "/Shots/IMG 1.JPG", QString(kLower) + "/shots/img 1.jpg"}, ""},
        {"a plug-in's picture", "/t/in/a.PPM", EAction::eLoadImage, "/t/in/a.PPM", {},
         {QString(kLoad) + "/t/in/a.PPM", QString(kLower) + "/t/in/a.ppm"}, "m_iImagesFromPlugin"},
        {"a plug-in's float picture", "/t/in/a.pfm", EAction::eLoadImage, "/t/in/a.pfm", {},
         {QString(kLoad) + "/t/in/a.pfm", QString(kLower) + "/t/in/a.pfm"}, "m_iImagesFromPlugin"},
        {"series", "/p/a.tif /p/b.ppm", EAction::eLoadSeries, "", {"/p/a.tif", "/p/b.ppm"},
         {QString(kLoad) + "/p/a.tif /p/b.ppm", QString(kLower) + "/p/a.tif /p/b.ppm"}, ""},
        {"no picture named", "--help", EAction::eNoPictures, "", {},
         {QString(kLoad) + "--help", QString(kLower) + "--help"}, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The project ending is matched in its exact case, but picture endings in any case:
        // "/p/Day.BRELVIO" names no picture, while "/Shots/IMG 1.JPG" is loaded. A lone .ppm or
        // .pfm from the plug-in's folder raises the plug-in count; a .ppm within a series raises
        // none.
        const CReceivedMessage m = CReceivedMessage::Of(c.message);
        EXPECT_EQ(m.m_eAction, c.action);
        EXPECT_EQ(m.m_sPath, c.path);
        EXPECT_EQ(m.m_slPaths, c.paths);
        // The lists are compared in order: first the message as received, then its lower-case
        // form. The lowering is for the log alone, as the path checked above keeps its capitals. A
        // project logs one line instead, with its separators already turned.
        EXPECT_EQ(m.m_slLog, c.log);
        EXPECT_EQ(m.m_sCounter, c.counter);
    }
}

// Unlike a message, a drop arrives as a ready list, so nothing is split. The number of files
// decides first: two or more are a series, and only a single file is judged by its ending or by
// being a folder.
TEST(ReceivedMessage, EachKindOfDrop)
{
    TestSupport::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string()) + "/shoot";
    // The folder has to exist on disk, since its name has no ending that would tell it from a
    // file. The other rows use paths that need not exist.
    ASSERT_TRUE(QDir().mkpath(folder));
    // There is no column for the expected path: it is always taken from the dropped files
    // themselves.
    struct Case {
        const char* name;
        QStringList files;
        EAction action;
        QStringList log;
        QString counter;
    };
    // clang-format off
    const Case cases[] = {
        {"project", {"/p/Day.brelvio"}, EAction::eOpenProject, {"/p/Day.brelvio"}, "m_iDragDropLoadProject"},
        {"add-on", {"/p/x.qladdon"}, EAction::eAddOn, {"/p/x.qladdon"}, ""},
        {"the add-on ending is case-sensitive", {"/p/x.QLADDON"}, EAction::eLoadImage, {"/p/x.QLADDON"},
         "m_iDragDropLoadImage"},
        {"transfer file", {"/t/Data.lif"}, EAction::eReadTransferFile, {"/t/Data.lif"}, ""},
        {"folder", {folder}, EAction::eBrowseFolder, {folder}, "m_iDragDropLoadFolder"},
        {"picture", {"/p/a.jpg"}, EAction::eLoadImage, {"/p/a.jpg"}, "m_iDragDropLoadImage"},
        {"anything else is tried as a picture", {"/p/notes.txt"}, EAction::eLoadImage, {"/p/notes.txt"},
         "m_iDragDropLoadImage"},
        // Several files are a series whatever they are, a project among them included.
        {"series", {"/p/a.jpg", "/p/Day.brelvio"}, EAction::eLoadSeries, {}, "m_iDragDropLoadSeries"},
        {"nothing", {}, EAction::eNothing, {}, ""},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CReceivedMessage m = CReceivedMessage::OfDrop(c.files);
        EXPECT_EQ(m.m_eAction, c.action);
        // A series hands on the whole list and a single file its one path. The empty drop meets
        // neither branch and is checked by action, log and counter alone.
        if (c.action == EAction::eLoadSeries)
            EXPECT_EQ(m.m_slPaths, c.files);
        else if (c.files.size() == 1)
            EXPECT_EQ(m.m_sPath, c.files[0]);
        // A single drop logs its bare path without a prefix; a series logs nothing.
        EXPECT_EQ(m.m_slLog, c.log);
        EXPECT_EQ(m.m_sCounter, c.counter);
    }
}

}  // namespace
