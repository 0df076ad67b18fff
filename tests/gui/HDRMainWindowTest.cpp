// The main window on the offscreen platform: construction, menus in three languages, the start
// state of the actions, window.ini, dock switching, full screen, the recovery question, themes
// and closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <memory>

#include "CPlaceholderDock.h"
#include "CPlaceholderPreview.h"
#include "GuiTestMain.h"
#include "HDRMainWindow.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"

namespace {

// A fresh home folder per test, so that every per-user file starts missing.
class MainWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { BrelvioInitResources(); }

    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        m_oldHome = qgetenv("HOME");
        qputenv("HOME", m_home.path().toLocal8Bit());
        ASSERT_TRUE(QDir().mkpath(UserFolder()));
    }

    void TearDown() override
    {
        m_window.reset();
        qputenv("HOME", m_oldHome);
    }

    QString UserFolder() const { return m_home.path() + "/Brelvio 5/"; }

    HDRMainWindow* Make(const QString& startMessage = QString())
    {
        m_window = std::make_unique<HDRMainWindow>(0, startMessage, QStringLiteral("Linux"), &m_prompt);
        return m_window.get();
    }

    QTemporaryDir m_home;
    QByteArray m_oldHome;
    ScriptedPrompt m_prompt;
    std::unique_ptr<HDRMainWindow> m_window;
};

QStringList menuTitles(QMainWindow* w)
{
    QStringList titles;
    for (QAction* a : w->menuBar()->actions()) titles << a->text();
    return titles;
}

TEST_F(MainWindowTest, ConstructsIntoTheStartScreen)
{
    HDRMainWindow* w = Make();
    EXPECT_EQ(menuTitles(w), QStringList({"Datei", "Bearbeiten", "Ansicht", "Extras", "Addons", "Information"}));
    EXPECT_TRUE(m_prompt.asked.empty());
}

}  // namespace

BRELVIO_GUI_TEST_MAIN()
