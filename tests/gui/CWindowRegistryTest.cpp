// The window registry without the program's main window: its table, one dock and one tool window
// built from a session and a scripted prompt into a plain main window, the dock's action binding and
// its default place, the small tool windows and their controlled close, a stand-in that never waits,
// and the layout a main window stores and restores by the rows' object names.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTemporaryDir>
#include <QTimer>
#include <array>
#include <set>
#include <string>

#include "CCompareDockWidget.h"
#include "CComboBox.h"
#include "CDocumentSession.h"
#include "CExposureDock.h"
#include "CExposureSeries.h"
#include "COptionsStore.h"
#include "CWindowRegistry.h"
#include "HDRAboutWindow.h"
#include "HDRAlgorithmBrowser.h"
#include "HDRCursor.h"
#include "HDRGradientWindow.h"
#include "HDROperatorDockWidget.h"
#include "HDRSlider.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"

namespace {

using R = CWindowRegistry;

class WindowRegistry : public ::testing::Test {
protected:
    // As the main window does before it builds its windows: the variants browser shows the open hand.
    static void SetUpTestSuite()
    {
        BrelvioInitResources();
        HDRCursor::Init();
    }

    void SetUp() override
    {
        // The windows that write per-user files (the preset combiner's temporary presets) write
        // them below the home folder: the settings folder stands for it.
        qputenv("HOME", m_settings.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("HOME", m_oldHome); }

    const QByteArray m_oldHome = qgetenv("HOME");
    QTemporaryDir m_settings;
    CDocumentSession m_session{m_settings.path() + "/"};
    ScriptedPrompt m_prompt;
    QMainWindow m_window;
    R* m_registry = new R(m_session, m_prompt, m_window);
};

TEST_F(WindowRegistry, TheTableHasOneRowPerWindowWithUniqueNames)
{
    std::set<std::string> names;
    for (int i = 0; i < R::eWindowCount; ++i) {
        const R::SEntry& e = R::Table()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(e.id, i);  // rows in EWindow order
        if (e.objectName) {
            EXPECT_TRUE(names.insert(e.objectName).second) << e.objectName;
        }
        // A dock has an area of the default layout; a tool window has none and never a shown default.
        EXPECT_EQ(e.dock, e.area != Qt::NoDockWidgetArea);
        if (!e.dock) {
            EXPECT_FALSE(e.defaultVisible);
        }
        if (e.shortcut || e.stateKey) {
            EXPECT_NE(e.action, nullptr);
        }
    }
}

TEST_F(WindowRegistry, ADockIsBuiltFromTheSessionAndPromptAndFollowsItsAction)
{
    QAction compare(QStringLiteral("Compare"), &m_window);
    compare.setCheckable(true);
    auto* dock = qobject_cast<CCompareDockWidget*>(m_registry->Build(R::eCompareDock));
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(m_registry->Build(R::eCompareDock), dock);  // built once
    EXPECT_EQ(dock->parent(), &m_window);
    EXPECT_EQ(dock->objectName(), "compare_window");
    EXPECT_TRUE(dock->windowTitle().isEmpty());
    EXPECT_EQ(m_registry->EntryOf(dock), &R::Entry(R::eCompareDock));
    EXPECT_FALSE(dock->isVisibleTo(&m_window));  // hidden by default

    // Placed by its row: floating in the left area.
    m_registry->PlaceDock(R::eCompareDock);
    EXPECT_TRUE(dock->isFloating());
    EXPECT_EQ(m_window.dockWidgetArea(dock), Qt::LeftDockWidgetArea);

    // The action shows it; closing the dock unchecks the action.
    m_registry->BindAction(R::eCompareDock, &compare);
    m_window.show();
    compare.setChecked(true);
    m_registry->ShowAsAction(R::eCompareDock);
    EXPECT_TRUE(dock->isVisible());
    dock->close();
    EXPECT_FALSE(compare.isChecked());
    EXPECT_FALSE(dock->isVisible());
    m_registry->ShowAsAction(R::eCompareDock);
    EXPECT_FALSE(dock->isVisible());
    EXPECT_TRUE(m_prompt.asked.empty());
}

// The checked states of the bound actions go to window.ini under their rows' keys and come back
// from there; a key the file lacks leaves its action alone, and rows without a key store nothing.
TEST_F(WindowRegistry, ActionStatesGoToWindowIniUnderTheRowsKeys)
{
    QAction exif, timeline, compare;
    for (QAction* a : {&exif, &timeline, &compare}) a->setCheckable(true);
    m_registry->BindAction(R::eExifDock, &exif);
    m_registry->BindAction(R::eTimelineDock, &timeline);
    m_registry->BindAction(R::eCompareDock, &compare);
    exif.setChecked(true);
    const QString path = m_settings.path() + "/window.ini";
    {
        QSettings ini(path, QSettings::IniFormat);
        m_registry->SaveActionStates(ini);
    }
    QSettings ini(path, QSettings::IniFormat);
    EXPECT_EQ(ini.allKeys(), QStringList({"comparewindowact/checked", "exifact/checked", "timelinewindowact/checked"}));
    EXPECT_TRUE(ini.value("exifact/checked").toBool());
    EXPECT_FALSE(ini.value("timelinewindowact/checked").toBool());

    ini.setValue("exifact/checked", false);
    ini.setValue("timelinewindowact/checked", true);
    ini.remove("comparewindowact/checked");
    compare.setChecked(true);
    m_registry->RestoreActionStates(ini);
    EXPECT_FALSE(exif.isChecked());
    EXPECT_TRUE(timeline.isChecked());
    EXPECT_TRUE(compare.isChecked());
}

// Full screen hides every dock of the table but the start page and brings back exactly the ones
// that were shown, without a visibility report a dock pair's switch would take for a user's choice.
TEST_F(WindowRegistry, FullScreenHidesTheTablesDocksAndRestoresTheShownOnes)
{
    const std::array<R::EWindow, 4> docks = {R::eExposureSeriesDock, R::eHistogramDock, R::eCompareDock,
                                             R::eInfoDockStart};
    for (R::EWindow id : docks) {
        ASSERT_NE(m_registry->Build(id), nullptr);
        m_registry->PlaceDock(id);
    }
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    m_registry->Dock(R::eExposureSeriesDock)->show();
    m_registry->Dock(R::eHistogramDock)->hide();
    m_registry->Dock(R::eCompareDock)->show();
    m_registry->Dock(R::eInfoDockStart)->show();
    int reports = 0;
    QObject listening;  // goes before reports: the window's end hides its docks once more
    for (R::EWindow id : docks)
        QObject::connect(m_registry->Dock(id), &QDockWidget::visibilityChanged, &listening, [&reports] { ++reports; });

    m_registry->HideDocksForFullscreen();
    EXPECT_FALSE(m_registry->Dock(R::eExposureSeriesDock)->isVisible());
    EXPECT_FALSE(m_registry->Dock(R::eCompareDock)->isVisible());
    EXPECT_TRUE(m_registry->Dock(R::eInfoDockStart)->isVisible());  // shown from the start: stays

    m_registry->Dock(R::eHistogramDock)->hide();
    m_registry->RestoreDocksAfterFullscreen();
    EXPECT_TRUE(m_registry->Dock(R::eExposureSeriesDock)->isVisible());
    EXPECT_FALSE(m_registry->Dock(R::eHistogramDock)->isVisible());
    EXPECT_TRUE(m_registry->Dock(R::eCompareDock)->isVisible());
    EXPECT_TRUE(m_registry->Dock(R::eInfoDockStart)->isVisible());
    EXPECT_EQ(reports, 0);
}

// The windows hold the session: the registry deletes them while it lives, and a later change of the
// document reaches none of them.
TEST_F(WindowRegistry, DestroyAllDeletesTheBuiltWindowsBeforeTheSessionGoes)
{
    QPointer<QWidget> exposures = m_registry->Build(R::eExposureSeriesDock);
    QPointer<QWidget> compare = m_registry->Build(R::eCompareDock);
    ASSERT_TRUE(exposures && compare);
    m_session.TakeSeries(new CExposureSeries(false));
    m_registry->DestroyAll();
    EXPECT_TRUE(exposures.isNull());
    EXPECT_TRUE(compare.isNull());
    EXPECT_EQ(m_registry->Window(R::eExposureSeriesDock), nullptr);
    EXPECT_EQ(m_registry->Dock(R::eCompareDock), nullptr);
    m_session.Close();
    m_session.SetMergeView(false);
}

TEST_F(WindowRegistry, ANewDocumentClosesTheShownToolWindowsOfItsRowsOnly)
{
    m_registry->BuildAll();
    // Every shown window: the rows with a closer are closed, the others (the docks, the statistics)
    // stay as they were.
    for (const R::SEntry& e : R::Table()) m_registry->Window(e.id)->show();
    m_registry->Window(R::eRawModule)->hide();  // a hidden one is not closed once more
    m_registry->CloseForNewDocument();
    int closed = 0;
    for (const R::SEntry& e : R::Table()) {
        SCOPED_TRACE(e.objectName ? e.objectName : "");
        QWidget* w = m_registry->Window(e.id);
        if (e.id == R::eRawModule) continue;
        EXPECT_EQ(!w->isHidden(), !e.newDocumentClose);
        if (e.newDocumentClose) {
            ++closed;
            EXPECT_FALSE(e.dock);  // docks follow the document, not this walk
        }
    }
    EXPECT_GE(closed, 16);  // the tool windows a document can have open
    EXPECT_TRUE(m_registry->Window(R::eStatisticWindow)->isVisible());
    EXPECT_FALSE(m_registry->Window(R::eHistoryView)->isVisible());
    EXPECT_FALSE(m_registry->Window(R::eCropWindowSeries)->isVisible());
    for (const R::SEntry& e : R::Table()) m_registry->Window(e.id)->hide();
}

TEST_F(WindowRegistry, TheSmallToolWindowsAreTheirOwnAndANewDocumentClosesThemByProgram)
{
    auto* about = qobject_cast<HDRAboutWindow*>(m_registry->Build(R::eAboutWindow));
    auto* gradients = qobject_cast<HDRGradientWindow*>(m_registry->Build(R::eGradientWindow));
    auto* variants = qobject_cast<HDRAlgorithmBrowser*>(m_registry->Build(R::eAlgorithmBrowser));
    ASSERT_NE(about, nullptr);
    ASSERT_NE(gradients, nullptr);
    ASSERT_NE(variants, nullptr);
    EXPECT_EQ(about->objectName(), "about_window");
    EXPECT_EQ(gradients->objectName(), "gradient_window");
    EXPECT_EQ(variants->objectName(), "HDRalgorithmbrowser");
    for (QWidget* w : std::initializer_list<QWidget*>{about, gradients, variants}) EXPECT_EQ(w->parent(), &m_window);

    // Shown and closed by a new document: each by its own controlled close, which tells the browser's
    // caller "closed by the program" (-2) and leaves the gradient window's pick as it was.
    for (QWidget* w : std::initializer_list<QWidget*>{about, gradients, variants}) w->show();
    gradients->SelectedIndex = 7;  // as a pick left it (showing starts both at -1)
    variants->ResultIndex = 3;
    m_registry->CloseForNewDocument();
    for (QWidget* w : std::initializer_list<QWidget*>{about, gradients, variants}) EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(variants->ResultIndex, -2);
    EXPECT_EQ(gradients->SelectedIndex, 7);
    EXPECT_EQ(variants->FrameTimer(), nullptr);  // its close stopped the frames
}

TEST_F(WindowRegistry, WindowsFollowTheSessionThroughANewDocument)
{
    auto* exposures = static_cast<CExposureDock*>(m_registry->Build(R::eExposureSeriesDock));
    auto* compare = static_cast<CCompareDockWidget*>(m_registry->Build(R::eCompareDock));
    auto* merge = static_cast<HDROperatorDockWidget*>(m_registry->Build(R::eHDROperatorDock));
    auto* strength = merge->findChild<HDRSlider*>(QStringLiteral("slider1_4"));
    ASSERT_NE(strength, nullptr);
    const int startStrength = strength->GetValueInt();
    const int edited = strength->minimum() == startStrength ? strength->maximum() : strength->minimum();
    // The options' reset of the merge settings decides whether the weight preset goes back to the second
    // one and the merge operator's values to their start; the compare dock goes back to its start either
    // way, once the start page shows.
    for (const bool resetOption : {false, true}) {
        SCOPED_TRACE(resetOption);
        m_session.Options().m_bResetHDRAlgorithm = resetOption;
        m_session.TakeSeries(new CExposureSeries(false));
        exposures->PresetCombo()->setCurrentIndex(0);
        compare->OrientationButton(2)->setChecked(true);
        ASSERT_TRUE(compare->OrientationButton(2)->isChecked());
        strength->setValue(edited);

        std::vector<std::string> heard;
        bool documentLived = false;
        QObject listener;
        QObject::connect(&m_session, &CDocumentSession::documentClosing, &listener, [&] {
            documentLived = m_session.Series() != nullptr;
            heard.push_back("closing");
        });
        QObject::connect(&m_session, &CDocumentSession::documentChanged, &listener,
                         [&] { heard.push_back("changed"); });
        m_session.Close();
        EXPECT_TRUE(documentLived);
        EXPECT_EQ(heard, (std::vector<std::string>{"closing", "changed"}));
        EXPECT_TRUE(compare->OrientationButton(2)->isChecked());  // the start page is not shown yet
        EXPECT_EQ(strength->GetValueInt(), edited);

        m_session.AnnounceStartPage();
        EXPECT_TRUE(compare->OrientationButton(0)->isChecked());
        EXPECT_EQ(exposures->PresetCombo()->currentIndex(), resetOption ? 1 : 0);
        EXPECT_EQ(strength->GetValueInt(), resetOption ? startStrength : edited);
    }
    // Without a document a close tells the windows nothing to drop.
    int closing = 0;
    QObject listener;
    QObject::connect(&m_session, &CDocumentSession::documentClosing, &listener, [&] { ++closing; });
    m_session.Close();
    EXPECT_EQ(closing, 0);
    m_session.SetMergeView(false);
}

TEST_F(WindowRegistry, AllWindowsAreBuiltInTableOrderAndTheLayoutRestoresByName)
{
    std::vector<R::EWindow> order;
    m_registry->BuildAll([&order](R::EWindow id) { order.push_back(id); });
    ASSERT_EQ(order.size(), std::size_t(R::eWindowCount));
    for (int i = 0; i < R::eWindowCount; ++i) {
        const R::SEntry& e = R::Table()[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(order[i], e.id);
        QWidget* w = m_registry->Window(e.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(m_registry->Dock(e.id) != nullptr, e.dock);
        EXPECT_TRUE(e.build) << "every window is built by its own class";
        if (!e.dock) {
            EXPECT_NE(qobject_cast<QDialog*>(w), nullptr);
        }
        EXPECT_EQ(w->isVisibleTo(&m_window), e.defaultVisible && e.dock);
    }
    // The stored layout refers to docks by their object names: a second window built from the
    // table takes the first one's layout, here the floating exif dock moved into the right area.
    m_registry->PlaceDock(R::eExifDock);
    m_window.addDockWidget(Qt::RightDockWidgetArea, m_registry->Dock(R::eExifDock));
    m_registry->Dock(R::eExifDock)->setFloating(false);
    m_registry->Dock(R::eExifDock)->show();
    const QByteArray state = m_window.saveState();

    QMainWindow second;
    R other(m_session, m_prompt, second);
    other.BuildAll();
    other.PlaceDock(R::eExifDock);
    ASSERT_TRUE(other.Dock(R::eExifDock)->isFloating());
    ASSERT_TRUE(second.restoreState(state));
    EXPECT_FALSE(other.Dock(R::eExifDock)->isFloating());
    EXPECT_EQ(second.dockWidgetArea(other.Dock(R::eExifDock)), Qt::RightDockWidgetArea);
}

}  // namespace
