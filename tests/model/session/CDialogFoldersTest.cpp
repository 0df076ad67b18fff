// Where file dialogs start and what they remember: the configured default folder wins and is never
// replaced, else the chosen folder is remembered in "lastsaveformat.ini" under "lastDialogPath".
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "CDialogFolders.h"
#include "CDocumentSession.h"
#include "COptionsStore.h"
#include "ScriptedPrompt.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QByteArray fileText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(DialogFolders, TheConfiguredFolderWinsAndIsNeverReplacedByAChoice)
{
    QTemporaryDir dir;
    const QString settings = dir.filePath("settings") + "/";
    const QString results = dir.filePath("results");
    ASSERT_TRUE(QDir().mkpath(results));
    CDocumentSession session(settings);
    CDialogFolders& folders = session.DialogFolders();
    COptionsStore& options = session.Options();

    // Nothing remembered, nothing configured: the caller's fallback.
    EXPECT_EQ(folders.StartFolder(COptionsStore::ePATH_RESULTS, "/fallback"), "/fallback");
    EXPECT_TRUE(folders.Value("lastDialogPath").isEmpty());

    // Without a default folder the chosen file's folder is remembered, in the stored file's form.
    folders.RememberChosen(COptionsStore::ePATH_RESULTS, "C:\\Bilder\\Reise\\a.tif");
    EXPECT_EQ(folders.Value("lastDialogPath"), "C:/Bilder/Reise");
    EXPECT_EQ(fileText(settings + "lastsaveformat.ini"), "[General]\nlastDialogPath=C:/Bilder/Reise\n");
    EXPECT_EQ(folders.StartFolder(COptionsStore::ePATH_RESULTS, "/fallback"), "C:/Bilder/Reise");

    // A configured results folder wins for results dialogs only and keeps the remembered one.
    options.m_asPath[COptionsStore::ePATH_RESULTS] = results;
    EXPECT_EQ(folders.StartFolder(COptionsStore::ePATH_RESULTS, "/fallback"), results);
    EXPECT_EQ(folders.StartFolder(COptionsStore::ePATH_PROJECTFILES, "/fallback"), "C:/Bilder/Reise");
    folders.RememberChosen(COptionsStore::ePATH_RESULTS, dir.filePath("elsewhere/b.tif"));
    EXPECT_EQ(folders.Value("lastDialogPath"), "C:/Bilder/Reise");
    folders.RememberChosen(COptionsStore::ePATH_SINGLE, dir.filePath("elsewhere/b.tif"));
    EXPECT_EQ(folders.Value("lastDialogPath"), dir.filePath("elsewhere"));

    // Other keys of the same file, with and without the file name.
    folders.SetValue("lastBatchPath", "/a/b/c.jpg", false);
    EXPECT_EQ(folders.Value("lastBatchPath"), "/a/b/c.jpg");
    EXPECT_EQ(folders.Value("lastDialogPath"), dir.filePath("elsewhere"));
}

TEST(DialogFolders, AQuestionRemembersTheChosenFolderOnlyWhenAFileWasChosen)
{
    QTemporaryDir dir;
    CDocumentSession session(dir.path() + "/");
    CDialogFolders& folders = session.DialogFolders();
    ScriptedPrompt prompt;
    IPrompt::SFileQuestion q;
    q.mode = IPrompt::EFileMode::eSaveFile;
    q.path = folders.StartFolder(COptionsStore::ePATH_PRESETS, "/start") + "/name";
    q.selectedFilter = "Kuvendatei (*.ini)";

    QString filter;
    EXPECT_TRUE(folders.Ask(prompt, q, COptionsStore::ePATH_PRESETS, &filter).isEmpty());  // cancelled
    EXPECT_TRUE(filter.isEmpty());
    EXPECT_TRUE(folders.Value("lastDialogPath").isEmpty());
    ASSERT_EQ(prompt.fileAsked.size(), 1u);
    EXPECT_EQ(prompt.fileAsked[0].path, "/start/name");

    prompt.files.push_back({"/chosen/folder/curve.ini"});
    EXPECT_EQ(folders.Ask(prompt, q, COptionsStore::ePATH_PRESETS, &filter), "/chosen/folder/curve.ini");
    EXPECT_EQ(filter, "Kuvendatei (*.ini)");
    EXPECT_EQ(folders.Value("lastDialogPath"), "/chosen/folder");
}

}  // namespace
