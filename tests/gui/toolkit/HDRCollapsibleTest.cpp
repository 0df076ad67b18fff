// The collapsible section and the dock base.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>

#include "HDRCollapsible.h"
#include "HDRDockWidget.h"
#include "HDRInfoDialog.h"

namespace {

// A minimal concrete dock whose help text is fixed, so a test can recognise it when it reaches the
// information host.
class HelpDock : public HDRDockWidget {
public:
    HelpDock() : HDRDockWidget("Belichtungsreihe") {}
    void GetInfoText(QString& text) override { text = "<p>Hilfe der Belichtungsreihe</p>"; }
};

// Keeps the last text it was sent in shown, so a test can tell whether a help text arrived; the
// switching and hiding calls do nothing.
class InfoDockStandIn : public GUI::IInfoHost {
public:
    QString shown;
    bool InfoShown() const override { return true; }
    void SetInfoShown(bool) override {}
    QString InfoText() const override { return shown; }
    void HideInfoDock() override {}
    void ShowInfoText(const QString& html) override { shown = html; }
    QRect MainWindowGeometry() const override { return {}; }
};

}  // namespace

TEST(HDRCollapsibleTest, CollapsingHidesAndRestoresMargins)
{
    HDRCollapsible section;
    section.SetHeader("Ausrichtung");
    auto* label = new QLabel("Inhalt");
    section.AddWidget(label, true, true);
    auto* rows = new QVBoxLayout;
    // Four different values, set before the layout is inserted, so that a side restored wrongly
    // would show.
    rows->setContentsMargins(5, 6, 7, 8);
    section.InsertLayout(rows, true);
    // The section is the parent of these widgets and deletes them with itself.
    for (int i = 0; i < 300; ++i) section.AddWidgetToHideList(new QWidget(&section));  // beyond 256
    section.show();
    rows->setContentsMargins(1, 1, 1, 1);  // changed in between: opening restores the recorded ones
    int signals_ = 0;
    // Connected after show(), so only signals from here on are counted.
    QObject::connect(&section, &HDRCollapsible::collapse, [&] { ++signals_; });

    // The header toggles with any mouse button.
    QTest::mouseClick(section.ArrowLabel()->parentWidget(), Qt::RightButton);
    EXPECT_FALSE(section.IsOpened());
    EXPECT_FALSE(label->isVisible());
    // The closed section also takes the margins away, since they would leave a gap around hidden
    // content.
    EXPECT_EQ(rows->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(section.MainLayout()->contentsMargins().bottom(), 2);
    EXPECT_EQ(section.ArrowIconName(), QString("CollapsableArrowDown"));
    section.SetModified(true);
    EXPECT_EQ(section.ArrowIconName(), QString("CollapsableArrowDown_Changed"));
    QTest::mouseClick(section.ArrowLabel()->parentWidget(), Qt::LeftButton);
    EXPECT_TRUE(section.IsOpened());
    EXPECT_TRUE(label->isVisible());
    EXPECT_EQ(rows->contentsMargins(), QMargins(5, 6, 7, 8));
    EXPECT_EQ(section.MainLayout()->contentsMargins().bottom(), 11);
    // One signal for each click; SetModified() in between changes the icon without adding one.
    EXPECT_EQ(signals_, 2);
    section.Collapse(true);  // the signal comes even without a change
    EXPECT_EQ(signals_, 3);
}

TEST(HDRCollapsibleTest, ForbiddenCollapsingKeepsTheSectionOpen)
{
    HDRCollapsible section;
    section.show();
    // Closed first, so that the state to be remembered differs from the open state forced by the
    // next call.
    section.Collapse(false);
    section.EnableCollapse(false);
    EXPECT_TRUE(section.IsOpened());  // opened while forbidden
    EXPECT_FALSE(section.ArrowLabel()->isVisible());
    // Both the click slot and Collapse(false) have to be ignored while collapsing is forbidden.
    section.collapseClicked();
    EXPECT_TRUE(section.IsOpened());
    section.Collapse(false);
    EXPECT_TRUE(section.IsOpened());
    section.EnableCollapse(true);
    EXPECT_FALSE(section.IsOpened());  // back to the state it had
    EXPECT_TRUE(section.ArrowLabel()->isVisible());

    // The counterpart: a section that was open comes back open, so allowing collapsing restores a
    // state and does not simply close.
    HDRCollapsible open;
    open.EnableCollapse(false);
    open.EnableCollapse(true);
    EXPECT_TRUE(open.IsOpened());
}

TEST(HDRCollapsibleTest, DockSecondLayoutIsDeletedOnceWhetherUsedOrNot)
{
    for (const bool used : {false, true}) {
        SCOPED_TRACE(used ? "added to the content layout" : "never added");
        // A QPointer turns null when its object is deleted, so it can be checked after the dock
        // has gone.
        QPointer<QVBoxLayout> second;
        {
            HelpDock dock;
            second = dock.SecondLayout();
            // addLayout() hands the layout to a parent that deletes it, whereas an unused one has
            // no such parent. Deleting it in both places would free it twice.
            if (used) dock.ContentLayout()->addLayout(dock.SecondLayout());
        }
        EXPECT_TRUE(second.isNull());
    }
}

TEST(HDRCollapsibleTest, DockHighlightShowsItsHelp)
{
    InfoDockStandIn info;
    // info is a local object, so the previous host is kept and set again at the end; otherwise a
    // dangling pointer would stay registered.
    GUI::IInfoHost* previous = GUI::IInfoHost::Set(&info);
    HelpDock dock;
    EXPECT_EQ(dock.width(), HDRDockWidget::kDockWidth);
    EXPECT_EQ(dock.Content()->width(), HDRDockWidget::kContentWidth);
    EXPECT_FALSE(dock.features() & QDockWidget::DockWidgetClosable);
    EXPECT_EQ(dock.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // The cast is not checked at run time and relies on the dock's widget being a scroll area.
    EXPECT_EQ(static_cast<QScrollArea*>(dock.widget())->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(dock.windowTitle(), QString("Belichtungsreihe"));
    dock.SetHighlighted(true);
    EXPECT_EQ(dock.windowTitle(), QString(">> Belichtungsreihe <<"));
    EXPECT_EQ(info.shown, QString("<p>Hilfe der Belichtungsreihe</p>"));
    // With the same help text still in place, a second delivery would go unnoticed.
    info.shown = "andere Hilfe";
    dock.SetHighlighted(false);
    EXPECT_EQ(dock.windowTitle(), QString("Belichtungsreihe"));
    EXPECT_EQ(info.shown, QString("andere Hilfe"));  // un-highlighting leaves the information dock alone
    GUI::IInfoHost::Set(previous);
}
