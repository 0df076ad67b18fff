// Application-wide routing to one receiver: which events it swallows, how it ends, and switching
// receivers.
#include <string>
#include <vector>

#include <QApplication>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "CGlobalState.h"

namespace {

// Receivers and the button's signal write to this one list, so a test can check the order of calls
// across objects.
std::vector<std::string> g_Trace;

class Receiver : public IGlobalStateReceiver {
public:
    Receiver(const char* name, bool letThrough) : m_Name(name), m_bLetThrough(letThrough) {}
    void eventActivate() override { g_Trace.push_back(m_Name + " activate"); }
    void eventDeactivate() override { g_Trace.push_back(m_Name + " deactivate"); }
    // The result decides how the routing goes on. With false it continues and clicks, keys and
    // drops are swallowed; with true it ends and the event goes on to its widget.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Every event is counted but only presses are traced, which keeps the expected traces
        // short and still shows whether anything is routed at all.
        ++m_iSeen;
        if (event->type() == QEvent::MouseButtonPress) g_Trace.push_back(m_Name + " press");
        return m_bLetThrough;
    }
    int m_iSeen = 0;

private:
    std::string m_Name;
    bool m_bLetThrough;
};

// Counts the events of each type that reach it.
class Target : public QWidget {
public:
    int Count(QEvent::Type type) const { return int(std::count(m_Types.begin(), m_Types.end(), type)); }

protected:
    bool event(QEvent* e) override
    {
        // Recorded before QWidget handles it, so an event counts as delivered even if the widget
        // ignores it.
        m_Types.push_back(e->type());
        return QWidget::event(e);
    }

private:
    std::vector<QEvent::Type> m_Types;
};

class GlobalState : public testing::Test {
protected:
    void SetUp() override { g_Trace.clear(); }
    // TearDown also runs after a failed ASSERT, so the next test starts without an instance.
    void TearDown() override { CGlobalState::DeleteInstance(); }
};

TEST_F(GlobalState, SwallowsClicksKeysAndDropsOnly)
{
    Target target;
    // QApplication offers a drag enter only to widgets that accept drops; without this its count
    // below would be 0.
    target.setAcceptDrops(true);
    target.resize(50, 50);
    target.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&target));
    Receiver picker("picker", false);
    CGlobalState::Activate(&picker);

    QTest::mouseClick(&target, Qt::LeftButton);
    QTest::mouseDClick(&target, Qt::LeftButton);
    QTest::keyClick(&target, Qt::Key_A);
    QMimeData mime;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    for (QEvent::Type swallowed : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                   QEvent::KeyPress, QEvent::KeyRelease, QEvent::Drop})
        EXPECT_EQ(target.Count(swallowed), 0) << swallowed;

    // From here on come events that must reach the target although the receiver still answers
    // false.
    QTest::mouseMove(&target, QPoint(10, 10));
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&target, &wheel);
    QDragEnterEvent dragEnter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &dragEnter);
    target.resize(60, 60);
    target.repaint();
    EXPECT_EQ(target.Count(QEvent::MouseMove), 1);
    EXPECT_EQ(target.Count(QEvent::Wheel), 1);
    EXPECT_EQ(target.Count(QEvent::DragEnter), 1);
    // At least one, because showing the window can already have caused resizes and paints of its
    // own.
    EXPECT_GE(target.Count(QEvent::Resize), 1);
    EXPECT_GE(target.Count(QEvent::Paint), 1);
    EXPECT_GT(picker.m_iSeen, 0);
    ASSERT_FALSE(g_Trace.empty());
    EXPECT_EQ(g_Trace.front(), "picker activate");
    EXPECT_EQ(std::count(g_Trace.begin(), g_Trace.end(), "picker deactivate"), 0);  // routing goes on
}

TEST_F(GlobalState, ReceiverEndsTheRoutingAndTheClickStillWorks)
{
    QPushButton button("Other control");
    button.resize(120, 30);
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    // The pressed signal is traced rather than clicked, to place the button's own reaction to the
    // press among the receiver's calls.
    QObject::connect(&button, &QPushButton::pressed, [] { g_Trace.push_back("button pressed"); });
    QSignalSpy clicked(&button, &QPushButton::clicked);
    Receiver picker("picker", true);
    CGlobalState::Activate(&picker);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    // The receiver sees the press first and is deactivated before the button gets that same press.
    // The release is no longer held back, so the click completes.
    EXPECT_EQ(g_Trace,
              (std::vector<std::string>{"picker activate", "picker press", "picker deactivate", "button pressed"}));
    const int seen = picker.m_iSeen;
    QTest::mouseClick(&button, Qt::LeftButton);  // no longer routed
    EXPECT_EQ(picker.m_iSeen, seen);
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_NE(CGlobalState::s_pInstance, nullptr);  // kept until the next Activate
}

TEST_F(GlobalState, SwitchingReceiversAndIdleCalls)
{
    // Both calls must do no harm while no receiver has been activated.
    CGlobalState::Deactivate();
    CGlobalState::DeleteInstance();
    EXPECT_EQ(CGlobalState::s_pInstance, nullptr);
    Receiver a("a", false), b("b", false);
    CGlobalState::Activate(&a);
    // Activating b simply takes over from a: the trace below has no deactivate for a, and none for
    // b when the instance is deleted. Only a receiver that ends the routing itself was told so in
    // the test above.
    CGlobalState::Activate(&b);
    CGlobalState::DeleteInstance();
    EXPECT_EQ(g_Trace, (std::vector<std::string>{"a activate", "b activate"}));
    EXPECT_EQ(CGlobalState::s_pInstance, nullptr);
}

}  // namespace
