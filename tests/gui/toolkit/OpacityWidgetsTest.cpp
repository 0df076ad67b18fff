// The opacity slider, the opacity widgets' painting, the check box and the context-menu button, on
// the offscreen platform with real key, mouse and wheel events.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "CCheckBox.h"
#include "CContextMenuPushButton.h"
#include "COpacitySlider.h"
#include "COpacityWidgets.h"
#include "WidgetEvents.h"

using namespace GUI;

namespace {

// True when any pixel of the widget's rendering differs from its top-left pixel.
bool showsSomething(QWidget& w)
{
    // Renders the widget off screen, so it need not be shown first. The top-left pixel stands for
    // the background: a widget filled evenly with one colour counts as showing nothing.
    const QImage image = w.grab().toImage();
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) return true;
    return false;
}

TEST(OpacitySlider, AnnouncesEachValueOnce)
{
    COpacitySlider slider(0, 100);
    // Value, reset value and neutral value all begin in the middle of the range.
    EXPECT_EQ(slider.GetValue(), 50);
    EXPECT_EQ(slider.GetResetValue(), 50);
    EXPECT_EQ(slider.GetNeutralValue(), 50);
    QSignalSpy changed(&slider, &COpacitySlider::SigValueChanged);
    // The second argument silences the signal when true. 150 is held at 100 before it is compared
    // and announced, so setting 100 afterwards is no change.
    slider.SetValue(150, false);
    EXPECT_EQ(slider.GetValue(), 100);
    EXPECT_EQ(changed.count(), 1);
    slider.SetValue(100, false);
    EXPECT_EQ(changed.count(), 1);
    slider.SetValue(30, true);  // silent, but counts as announced
    slider.SetValue(30, false);
    EXPECT_EQ(changed.count(), 1);
    // Neutral and reset value are held within the range as the value is: 500 becomes 100 and -4
    // becomes 0.
    slider.SetNeutralValue(500);
    slider.SetResetValue(-4);
    EXPECT_EQ(slider.GetNeutralValue(), 100);
    EXPECT_EQ(slider.GetResetValue(), 0);
}

TEST(OpacitySlider, DoubleClickOnHandleResets)
{
    COpacitySlider slider(0, 100);
    slider.resize(200, 24);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, SliderHandleCentre(&slider));
    QTest::mouseMove(&slider, SliderHandleCentre(&slider) + QPoint(60, 0));
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, SliderHandleCentre(&slider) + QPoint(60, 0));
    // The drag must really have left 50, or the reset below would have nothing to undo and would
    // prove nothing.
    ASSERT_GT(slider.GetValue(), 50);  // dragged away
    // The spy starts after the drag, so the one signal it counts comes from the reset.
    QSignalSpy changed(&slider, &COpacitySlider::SigValueChanged);
    QTest::mouseDClick(&slider, Qt::LeftButton, Qt::NoModifier, SliderHandleCentre(&slider));
    EXPECT_EQ(slider.GetValue(), 50);
    EXPECT_EQ(changed.count(), 1);

    // Off the handle a double click does not reset.
    slider.SetValue(90, true);
    // At 90 the handle is far to the right, so x = 2 hits the groove. The click may still move the
    // value, which is why only the reset value 50 is ruled out.
    QTest::mouseDClick(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(2, slider.height() / 2));
    EXPECT_NE(slider.GetValue(), 50);
}

TEST(OpacitySlider, SingleStepsWithQuantisation)
{
    // With quantisation a step from the minimum lands on a multiple of the step: 1 goes to 5, not
    // 6. Away from the minimum the full step is added, 6 to 11, just as without quantisation 1
    // goes to 6.
    struct Case {
        const char* name;
        bool quantise;
        int from, expected;
    } cases[] = {{"quantised from the minimum", true, 1, 5},
                 {"quantised, not at the minimum", true, 6, 11},
                 {"plain", false, 1, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COpacitySlider slider(1, 100);
        slider.setSingleStep(5);
        slider.SetQuantisationEnabled(c.quantise);
        slider.SetValue(c.from, true);
        // SingleStepPlus prints its quantisation state, which the test reads back. The capture
        // ends before the checks, so their own output is not caught in it.
        testing::internal::CaptureStdout();
        slider.SingleStepPlus();
        const std::string log = testing::internal::GetCapturedStdout();
        EXPECT_EQ(slider.GetValue(), c.expected);
        EXPECT_NE(log.find(c.quantise ? "Quantisation: Enabled" : "Quantisation: Disabled"), std::string::npos);
    }
    COpacitySlider disabled(0, 100);
    disabled.setEnabled(false);
    testing::internal::CaptureStdout();
    // One step up and one down would end at 50 again even if both ran, so the empty output is what
    // shows that a disabled slider ignores them.
    disabled.SingleStepPlus();
    disabled.SingleStepMinus();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(disabled.GetValue(), 50);
}

TEST(OpacitySlider, KeysAreThrottledExceptLeftAndRight)
{
    COpacitySlider slider(0, 100);
    // The delay is held within 0..1000 ms, so 5000 reads back as 1000 and -3 as 0.
    slider.SetInputDelay(5000);
    EXPECT_EQ(slider.GetInputDelay(), 1000);
    slider.SetInputDelay(-3);
    EXPECT_EQ(slider.GetInputDelay(), 0);
    slider.SetInputDelay(1000);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));

    // Right, Right and Left go 51, 52, 51. All three count although the delay is a full second, so
    // holding an arrow key down is not slowed.
    QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_Right);
    QTest::keyClick(&slider, Qt::Key_Left);
    EXPECT_EQ(slider.GetValue(), 51);
    QTest::keyClick(&slider, Qt::Key_Up);  // passes, starts the delay
    QTest::keyClick(&slider, Qt::Key_Up);  // dropped
    EXPECT_EQ(slider.GetValue(), 52);
    slider.SetInputDelay(0);
    // Lets a few milliseconds pass since the last Up key, so that the next one is clearly later
    // even with a delay of 0.
    QTest::qWait(5);
    QTest::keyClick(&slider, Qt::Key_Up);
    EXPECT_EQ(slider.GetValue(), 53);
}

TEST(OpacitySlider, WheelOnlyWithFocus)
{
    QWidget panel;
    // The panel owns the slider and deletes it at the end of the test.
    auto* slider = new COpacitySlider(0, 100, &panel);
    slider->setPageStep(10);  // a wheel notch moves at most one page
    // Focus has to sit on another widget first, since a slider that had it from the start would
    // take the wheel at once.
    ASSERT_TRUE(ShowWithFocusElsewhere(panel));
    ASSERT_FALSE(slider->hasFocus());
    // An unfocused slider must not accept the event, so that scrolling a panel with the pointer
    // over a slider scrolls the panel and leaves the value alone.
    EXPECT_FALSE(SendWheel(slider, -120));  // left to the panel
    EXPECT_EQ(slider->GetValue(), 50);
    slider->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(slider->hasFocus());
    EXPECT_EQ(slider->focusPolicy(), Qt::WheelFocus);
    EXPECT_TRUE(SendWheel(slider, -120));
    EXPECT_NE(slider->GetValue(), 50);
}

TEST(OpacitySlider, HandleTakesTheModifiedColourAwayFromNeutral)
{
    COpacitySlider slider(0, 100);
    // Only the gradient stops are passed in; the slider wraps them in the groove rule that base
    // spells out.
    slider.SetStyleSheet("stop:0 #3f3f3f, stop:1 #bfbfbf");
    slider.SetNeutralValueEnabled(true);
    slider.SetNeutralValue(50);
    slider.show();
    const QString base =
        "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #3f3f3f, stop:1 "
        "#bfbfbf); }";
    EXPECT_EQ(slider.styleSheet(), base);
    // 60 differs from the neutral 50, so the handle rules are added after the groove rule. Even a
    // silent change must restyle the handle. Red is already at full brightness, so lighter(130)
    // makes the hover colour paler by taking away saturation.
    slider.SetValue(60, true);
    EXPECT_FALSE(slider.HasNeutralValue());
    EXPECT_EQ(slider.styleSheet(), base +
                                       "QSlider::handle:horizontal { background: #ff0000; }"
                                       "QSlider::handle:horizontal:hover { background: " +
                                       QColor(Qt::red).lighter(130).name() + "; }");
    slider.SetValue(50, true);
    EXPECT_TRUE(slider.HasNeutralValue());
    EXPECT_EQ(slider.styleSheet(), base);
    slider.SetStyleSheet("");
    EXPECT_EQ(slider.styleSheet(), "");
}

TEST(OpacityWidgets, OpacityZeroPaintsNothing)
{
    COpacityLabel label("Strong");
    label.resize(80, 20);
    COpacityPushButton button;
    button.setText("OK");
    button.resize(80, 30);
    COpacitySlider slider(0, 10);
    slider.resize(80, 20);
    QWidget* widgets[] = {&label, &button, &slider};
    // First shows that each widget paints something at its initial opacity; without this, a widget
    // that never painted would pass the check at opacity 0.
    for (QWidget* w : widgets) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_TRUE(showsSomething(*w));
    }
    label.SetOpacity(0.0f);
    button.SetOpacity(0.0f);
    slider.SetOpacity(0.0f);
    for (QWidget* w : widgets) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_FALSE(showsSomething(*w));
    }
    EXPECT_EQ(label.GetOpacity(), 0.0f);
}

TEST(OpacityWidgets, LabelAppliesItsStyleSheetWhenShown)
{
    COpacityLabel label("x");
    // The label only stores the sheet here and hands it to Qt when it is shown, so styleSheet()
    // does not return it before show().
    label.SetStyleSheet("font: 9px;");
    EXPECT_EQ(label.styleSheet(), "");
    label.show();
    EXPECT_EQ(label.styleSheet(), "font: 9px;");
}

TEST(CheckBox, AnnouncesChangesAndMarksTheModifiedState)
{
    CCheckBox box;
    QSignalSpy changed(&box, &CCheckBox::SigValueChanged);
    // The silent change to true still counts as the known value, so setting true again with
    // signals on announces nothing.
    box.SetValue(true, true);
    box.SetValue(true, false);
    EXPECT_EQ(changed.count(), 0);
    box.SetValue(false, false);
    EXPECT_EQ(changed.count(), 1);
    box.resize(100, 24);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    // Clicks at half the height of the 24-pixel box, near its left edge where the indicator is.
    // The value was false, so the click turns it to true and is the second change announced.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(8, 12));
    EXPECT_TRUE(box.GetValue());
    EXPECT_EQ(changed.count(), 2);

    box.SetModifiedColor(QColor(0, 128, 255));
    box.SetNeutralValueEnabled(true);
    box.SetNeutralValue(false);
    EXPECT_EQ(box.styleSheet(), "");  // takes effect at the next update
    // The box is checked and the neutral value is false, so it counts as modified. Both indicator
    // states get the colour, here 0, 128, 255 written as #0080ff.
    box.Update();
    EXPECT_EQ(box.styleSheet(),
              "QCheckBox::indicator:checked { background: #0080ff; }"
              "QCheckBox::indicator:unchecked { background: #0080ff; }");
    // Back at the neutral value the colour goes away without a call to Update(), even though the
    // change is silent.
    box.SetValue(false, true);
    EXPECT_TRUE(box.HasNeutralValue());
    EXPECT_EQ(box.styleSheet(), "");
}

TEST(ContextMenuPushButton, AsksForItsMenuOnlyWhenAllowed)
{
    // The signal needs an id other than -1, an enabled button and, if checked-only is set, a
    // checked one. Each row that stays silent breaks exactly one of these.
    struct Case {
        const char* name;
        int id;
        bool checkedOnly, checked, enabled, emits;
    } cases[] = {{"checked-only, unchecked", 3, true, false, true, false},
                 {"checked-only, checked", 3, true, true, true, true},
                 {"always", 3, false, false, true, true},
                 {"no menu", -1, false, true, true, false},
                 {"disabled", 3, false, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        auto* button = new CContextMenuPushButton(&parent);
        button->setCheckable(true);
        button->setChecked(c.checked);
        button->setEnabled(c.enabled);
        button->SetContextMenuId(c.id);
        button->SetCheckedOnly(c.checkedOnly);
        QSignalSpy spy(button, &CContextMenuPushButton::SigContextMenu);
        // The two positions differ on purpose: (3, 4) is inside the button and (103, 204) is on
        // the screen. The signal has to carry the screen position, where a menu would open.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(3, 4), QPoint(103, 204));
        QApplication::sendEvent(button, &event);
        // Stops the test on a wrong count, because spy.at(0) below must not be read from an empty
        // spy.
        ASSERT_EQ(spy.count(), c.emits ? 1 : 0);
        if (c.emits) {
            EXPECT_EQ(spy.at(0).at(0).toInt(), 3);
            EXPECT_EQ(spy.at(0).at(1).toPoint(), QPoint(103, 204));
        }
        // The event stays unaccepted even when the signal was sent, so a parent's own context menu
        // handling still gets it. The disabled button is checked for its missing signal only.
        if (c.enabled) EXPECT_FALSE(event.isAccepted());  // travels on to the parent
    }
}

}  // namespace
