// The RAW adjust dialog's exposure strip and category selector: which exposures get a box, the
// selection by click and at opening, thumbnails calculated only while visible, shortened titles,
// the selection frame, and the category buttons with their ids, hiding and modified frames.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <set>
#include <string>

#include "CRawModuleControls.h"
#include "CRawModuleExposure.h"
#include "CRawModuleExposureLabel.h"
#include "CRawModuleExposureSeries.h"
#include "CRawModuleGroupButton.h"
#include "CRawModuleSelector.h"
#include "CRawModuleValueContainer.h"
#include "CStyleSheetCodes.h"
#include "CTheme.h"
#include "HDRCursor.h"
#include "RawModuleScene.h"

using namespace RawModuleTest;

namespace {

// Collects the first argument of each recorded signal in order, so one comparison checks both the
// number of updates and their values. A spy that saw nothing yields an empty list.
QList<quint32> flags(const QSignalSpy& spy)
{
    QList<quint32> out;
    for (const QList<QVariant>& args : spy) out.append(args.at(0).toUInt());
    return out;
}

// A strip over a series of n exposures named "exposure_<i>.cr2"; prepare marks exposures before the strip opens.
struct StripScene {
    // The default names are set before prepare runs, so prepare can replace them as well as mark
    // exposures. Init comes last because it builds the boxes and picks the selection from the
    // exposures as they are at that moment; a mark set later would not show until the next Init.
    StripScene(int n, const std::function<void(StripScene&)>& prepare = {}) : scene(n, QSize(64, 48), QSize(32, 24))
    {
        HDRCursor::Init();
        for (int i = 0; i < n; ++i) scene.Exposure(i).m_sFileName = QString("/shots/exposure_%1.cr2").arg(i);
        if (prepare) prepare(*this);
        strip.Init();
    }
    ScopedSlowKernel kernel;
    Scene scene;
    CRawModuleExposureSeries strip{scene.Dialog(), nullptr};
};

}  // namespace

TEST(CRawModuleExposureSeries, BoxesForRealExposuresAndSelectionByClick)
{
    // The middle exposure gets no box, so box index and source index part ways: box 0 is exposure
    // 0, box 1 is exposure 2. The checks below use both kinds of index.
    StripScene s(3, [](StripScene& s) {
        s.scene.Exposure(1).m_bSynthetic = true;
        s.scene.Exposure(2).m_bMaster = true;
    });
    CRawModuleExposureSeries& strip = s.strip;
    ASSERT_EQ(strip.GetNumExposures(), 2);
    EXPECT_EQ(strip.Exposure(0)->m_uiSourceIdx, 0u);
    EXPECT_EQ(strip.Exposure(1)->m_uiSourceIdx, 2u);
    EXPECT_EQ(strip.GetSelectedExposureSourceIdx(), 2);  // the master at opening
    // A child widget's isVisible is true only while its window is shown too, so the master labels
    // can be told apart only after this.
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    EXPECT_FALSE(strip.Exposure(0)->m_pMasterLabel->isVisible());
    EXPECT_TRUE(strip.Exposure(1)->m_pMasterLabel->isVisible());

    // Created after the opening, so only signals caused by the clicks below are counted.
    QSignalSpy updates(&strip, &CRawModuleExposureSeries::SigUpdate);
    for (Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton})
        QTest::mousePress(strip.Exposure(0), other, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(updates.count(), 0);
    EXPECT_EQ(strip.GetSelectedExposureIdx(), 1);
    QTest::mouseClick(strip.Exposure(0), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(strip.GetSelectedExposureSourceIdx(), 0);
    QTest::mouseClick(strip.Exposure(1), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(strip.GetSelectedExposureSourceIdx(), 2);
    // Choosing the selected box again still reports an update, which makes three signals with the
    // two left clicks. Each is 5 = 1 + 4: a new preview and a panel reload, but not the 2 that
    // would request all thumbnails again.
    strip.OnExposureClicked(1);  // the selected box again
    EXPECT_EQ(flags(updates), (QList<quint32>{5, 5, 5}));
    EXPECT_FALSE(strip.Exposure(0)->m_bSelected);

    // Every opening selects the master again; indices outside the boxes change nothing.
    strip.SelectExposure(0);
    strip.SelectExposure(7);
    strip.SelectExposure(-1);
    EXPECT_EQ(strip.GetSelectedExposureIdx(), 0);
    strip.Init();
    EXPECT_EQ(strip.GetSelectedExposureSourceIdx(), 2);
}

TEST(CRawModuleExposureSeries, WithoutAMasterBoxTheFirstIsSelected)
{
    // The master is synthetic and so has no box. The boxes stand for exposures 1 and 2, and the
    // selection falls back to box 0, whose source index is 1.
    StripScene s(3, [](StripScene& s) {
        s.scene.Exposure(0).m_bSynthetic = true;
        s.scene.Exposure(0).m_bMaster = true;
    });
    ASSERT_EQ(s.strip.GetNumExposures(), 2);
    EXPECT_EQ(s.strip.GetSelectedExposureSourceIdx(), 1);
}

TEST(CRawModuleExposureSeries, OneRealExposureHidesTheStrip)
{
    StripScene s(2, [](StripScene& s) { s.scene.Exposure(1).m_bSynthetic = true; });
    EXPECT_EQ(s.strip.GetNumExposures(), 1);
    EXPECT_TRUE(s.strip.isHidden());
    // The request asks for thumbnails, yet the hidden strip neither marks its one box as pending
    // nor occupies the runner, and the kernel counter stays at 0.
    s.strip.Update(true, s.scene.Dialog().m_Data);
    EXPECT_EQ(s.strip.GetNumNeedsCalc(), 0);
    EXPECT_FALSE(s.scene.Dialog().Runner().IsBusy());
    EXPECT_EQ(g_iKernelRuns.load(), 0);
}

TEST(CRawModuleExposureSeries, OnlyVisibleThumbnailsCalculate)
{
    StripScene s(8);
    CRawModuleExposureSeries& strip = s.strip;
    CRawModule& dialog = s.scene.Dialog();
    // Both directions are needed: the dialog hands each update to the strip it knows, and the
    // strip's own signal goes back to the dialog's OnUpdate. That loop is how scrolling further
    // down gets pending thumbnails started.
    dialog.SetExposureStrip(&strip);
    QObject::connect(&strip, &CRawModuleExposureSeries::SigUpdate, &dialog, &CRawModule::OnUpdate);
    strip.resize(210, 500);
    strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&strip));
    const int boxHeight = strip.Exposure(1)->y() - strip.Exposure(0)->y();
    // Starts the view ten pixels inside box 3, so there are boxes out of view to tell apart from
    // the visible ones.
    strip.verticalScrollBar()->setValue(strip.Exposure(3)->y() + 10);
    QCoreApplication::processEvents();
    std::set<int> visible;
    // The expected set is read from the widgets instead of being fixed, because the box height
    // depends on font and style. The two assertions below only make sure that some boxes are
    // visible and some are not.
    for (int i = 0; i < 8; ++i)
        if (!strip.Exposure(i)->m_pLabel->visibleRegion().isEmpty()) visible.insert(i);
    ASSERT_GE(visible.size(), 2u) << boxHeight;
    ASSERT_LE(visible.size(), 5u);

    strip.Update(true, dialog.m_Data);
    // With three visible boxes, for example, the wait ends when the runner is idle and 8 - 3 = 5
    // boxes are still pending.
    ASSERT_TRUE(
        waitFor([&] { return !dialog.Runner().IsBusy() && strip.GetNumNeedsCalc() == 8 - int(visible.size()); }));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(strip.Exposure(i)->NeedsCalc(), visible.count(i) == 0) << i;

    // Scrolling pending boxes into view starts them; with none pending scrolling says nothing.
    QSignalSpy updates(&strip, &CRawModuleExposureSeries::SigUpdate);
    strip.verticalScrollBar()->setValue(strip.verticalScrollBar()->maximum());
    // value(0) gives 0 for an empty list, so a missing signal fails the check instead of reading
    // past the end. The flag 4 holds neither 1 nor 2: scrolling requests no new picture, it only
    // gives the pending ones their turn.
    EXPECT_EQ(flags(updates).value(0), 4u);
    ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy() && !strip.Exposure(7)->NeedsCalc(); }));
    // The first position, the bottom and the top together have brought all eight boxes into view,
    // so nothing may be left pending.
    strip.verticalScrollBar()->setValue(0);
    ASSERT_TRUE(waitFor([&] { return !dialog.Runner().IsBusy() && strip.GetNumNeedsCalc() == 0; }));
    updates.clear();
    strip.verticalScrollBar()->setValue(strip.verticalScrollBar()->maximum() / 2);
    EXPECT_EQ(updates.count(), 0);
}

TEST(CRawModuleExposureSeries, TitlesAndSelectionFrame)
{
    const QString longName = "a_very_long_file_name_of_an_exposure_from_the_camera_0001.cr2";
    // Exposure 0 is the master so that the strip selects it at opening; the frame checks below
    // need a selected box.
    StripScene s(2, [&](StripScene& s) {
        s.scene.Exposure(0).m_sFileName = "/shots/" + longName;
        s.scene.Exposure(0).m_bMaster = true;
    });
    s.strip.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&s.strip));
    CRawModuleExposure* box = s.strip.Exposure(0);
    const QString title = box->title();
    EXPECT_TRUE(title.contains("...")) << title.toStdString();
    EXPECT_LT(title.size(), longName.size());
    // The title is cut in the middle. For a title such as "a_very...0001.cr2" the two sections are
    // "a_very" and "0001.cr2", and both must be true ends of the file name.
    EXPECT_TRUE(longName.startsWith(title.section("...", 0, 0)));
    EXPECT_TRUE(longName.endsWith(title.section("...", 1)));
    EXPECT_TRUE(box->toolTip().contains(longName));
    EXPECT_EQ(s.strip.Exposure(1)->title(), "exposure_1.cr2");

    // The selected box without a picture: the 4-pixel frame inside its contents.
    // The selected box without a picture, in a dark theme: the 4-pixel frame inside its contents.
    const auto previous = GUI::CStyleSheetCodes::SetReplacer([](const QString& text) {
        return GUI::CTheme::ReplaceFromColor(text, 40, 40, 40, false, GUI::CTheme::eSelectColor);
    });
    const QImage shot = box->m_pLabel->grab().toImage();
    const QRgb select = qRgb(0x57, 0xaf, 0x57);
    const QRgb dark = qRgb(46, 46, 46);
    // From the outside in: one dark line, two in the selection colour, one dark. Pixel (i, i) lies
    // on line i at the top left, (r - i, b - i) at the bottom right, (80, i) on the top edge and
    // (i, 60) on the left edge. Index 4 is therefore the first pixel inside the frame.
    const QRgb ring[4] = {dark, select, select, dark};
    const int r = shot.width() - 1, b = shot.height() - 1;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shot.pixel(i, i), ring[i]);
        EXPECT_EQ(shot.pixel(r - i, b - i), ring[i]);
        EXPECT_EQ(shot.pixel(80, i), ring[i]);
        EXPECT_EQ(shot.pixel(i, 60), ring[i]);
    }
    const QRgb inside = shot.pixel(4, 60);
    EXPECT_NE(inside, dark);
    EXPECT_NE(inside, select);
    const QImage other = s.strip.Exposure(1)->m_pLabel->grab().toImage();  // not selected: no frame
    // Without a frame the corner has the same plain background as the middle.
    EXPECT_EQ(other.pixel(0, 0), other.pixel(80, 60));
    // A selection colour that does not read draws no frame.
    GUI::CStyleSheetCodes::SetReplacer([](const QString&) { return QString("no colour"); });
    const QImage unread = box->m_pLabel->grab().toImage();
    EXPECT_EQ(unread.pixel(0, 0), unread.pixel(80, 60));
    GUI::CStyleSheetCodes::SetReplacer(previous);
}

TEST(CRawModuleSelector, IdsHidingAndModifiedFrames)
{
    HDRCursor::Init();
    Scene scene(1, QSize(40, 40), QSize(20, 20));
    CRawModule& dialog = scene.Dialog();
    dialog.m_Data = dialog.ValueContainer()->DefaultData();
    dialog.ValueContainer()->SetValuesActive();
    CRawModuleControls panel(dialog, nullptr);
    CRawModuleSelector selector(dialog, &panel, nullptr);
    ASSERT_EQ(selector.m_vButtons.size(), 11);
    EXPECT_EQ(selector.width(), 340);
    QSignalSpy selected(&selector, &CRawModuleSelector::SigGroupSelected);
    // Opening twice shows that each Init hides group 4 anew, prints its line once and reports the
    // group -1 once.
    for (int opening = 0; opening < 2; ++opening) {
        testing::internal::CaptureStdout();
        selector.Init();
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "CRawModuleSelector::EnableSelectors() -> Disable selector: 4\n");
    }
    EXPECT_EQ(selected.count(), 2);
    EXPECT_EQ(selected.at(0).at(0).toInt(), -1);
    EXPECT_TRUE(selector.m_vButtons[0]->isChecked());
    selector.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&selector));
    for (CRawModuleGroupButton* b : selector.m_vButtons) {
        SCOPED_TRACE(b->m_iGroupId);
        // The hidden button keeps its place in the list, so index 4 is still group 3 in the clicks
        // below.
        EXPECT_EQ(b->isVisible(), b->m_iGroupId != 4);
        EXPECT_EQ(b->size(), QSize(22, 22));
    }
    selected.clear();
    QTest::mouseClick(selector.m_vButtons[0], Qt::LeftButton);
    QTest::mouseClick(selector.m_vButtons[4], Qt::LeftButton);  // group 3
    EXPECT_EQ(selected.count(), 2);
    // A click on the first button, which is already checked, reports -2 and not the -1 of an
    // opening.
    EXPECT_EQ(selected.at(0).at(0).toInt(), -2);
    EXPECT_EQ(selected.at(1).at(0).toInt(), 3);
    EXPECT_TRUE(selector.m_vButtons[4]->isChecked());
    EXPECT_FALSE(selector.m_vButtons[0]->isChecked());

    // Modified groups framed, the all-groups button never.
    panel.show();
    // This value belongs to group 1, so exactly that button may get a border. The panel is
    // refreshed before the selector, which was built with it.
    dialog.m_Data.SetValue(SRawModuleData::eDENOISE_QUALITY, 0.9f);
    panel.Update(true);
    selector.Update();
    for (CRawModuleGroupButton* b : selector.m_vButtons)
        EXPECT_EQ(b->styleSheet().contains("border"), b->m_iGroupId == 1) << b->m_iGroupId;
    dialog.m_Data = dialog.ValueContainer()->DefaultData();
    panel.Update(true);
    selector.Update();
    // Back at the defaults the style sheet is empty again, not merely free of the border.
    for (CRawModuleGroupButton* b : selector.m_vButtons) EXPECT_TRUE(b->styleSheet().isEmpty()) << b->m_iGroupId;
}
