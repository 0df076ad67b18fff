// The compound slider and its value box: single steps from the range, the grating lattice, when
// values and finished interactions are announced, and the value box's look and wheel handling.
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "COpacitySlider.h"
#include "CSlider.h"
#include "CSpinBoxExt.h"
#include "WidgetEvents.h"

using namespace GUI;

namespace {

// Drives the compound slider through its setters, through mouse events on its inner opacity slider
// and through keys typed into its value box, and checks that the parts agree on the value. Two
// spies count value changes and finished interactions separately, because a smooth drag sends
// several of the first but one of the second. Tests that press or type on the slider show it and
// wait for exposure first, so that its geometry and focus are real. The last two tests take the
// value box alone, with its reset value, colouring and wheel rule.
TEST(CSlider, SingleStepFollowsTheRange)
{
    // Pairs such as 29 and 30 or 59 and 60 lie on both sides of a threshold. The last case shows
    // that the span counts, not the maximum: -100..100 spans 200 and gets 10, while 0..100 gets 5.
    struct Case {
        int min, max, step;
    } cases[] = {{0, 100, 5},    {0, 29, 1},      {0, 30, 2},       {0, 59, 2},     {0, 60, 5},
                 {0, 150, 10},   {0, 300, 25},    {0, 750, 50},     {0, 1500, 100}, {0, 3000, 250},
                 {0, 7500, 500}, {0, 14999, 500}, {0, 15000, 1000}, {-100, 100, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        CSlider slider(nullptr, "n", "lo", "hi", "u", c.min, c.max, 40);
        EXPECT_EQ(slider.GetSingleStep(), c.step);
        EXPECT_EQ(slider.CalcSingleStep(), c.step);
    }
}

TEST(CSlider, GratingLatticeStartsAtTheMinimum)
{
    // Lattice points are the minimum plus multiples of the grating. On -5..95 with 10, setting 7
    // is 12 above the minimum, nearest to one step, so 5. Halfway values differ by sign: 15 goes
    // up to 20, but -40, midway between -45 and -35, goes down to -45, and 0 goes to -5. Setting
    // 200 is held to the maximum, 95.
    struct Case {
        int min, max, grating, set, expected;
    } cases[] = {{0, 100, 10, 14, 10},   {0, 100, 10, 15, 20},   {-5, 95, 10, 7, 5},     {-5, 95, 10, 0, -5},
                 {-5, 95, 10, 94, 95},   {-5, 95, 10, 200, 95},  {-95, 5, 10, -46, -45}, {-95, 5, 10, -44, -45},
                 {-95, 5, 10, -40, -45}, {-95, 5, 10, -39, -35}, {0, 100, 1, 37, 37}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "grating " << c.grating << " on " << c.min << ".." << c.max << ", set "
                                        << c.set);
        CSlider slider(nullptr, "n", "lo", "hi", "u", c.min, c.max, 40);
        slider.SetGrating(c.grating);
        slider.SetValue(c.set, true);
        EXPECT_EQ(slider.GetValue(), c.expected);
        EXPECT_EQ(slider.Slider()->GetValue(), c.expected);
        EXPECT_EQ(slider.SpinBox()->GetValue(), c.expected);
    }
    CSlider slider(nullptr, "n", "lo", "hi", "u", 0, 100, 40);
    // A grating wider than the range's own step of 5 becomes the step, since a smaller one would
    // not reach the next lattice point.
    slider.SetGrating(25);
    EXPECT_EQ(slider.GetSingleStep(), 25);
    slider.SetGrating(3);
    EXPECT_EQ(slider.GetSingleStep(), 6);  // the range's step 5 on the lattice of 3
    // A step of -1 also resets the grating from 3 to 1, so the range's plain step of 5 comes back.
    slider.SetSingleStep(-1);
    EXPECT_EQ(slider.GetGrating(), 1);
    EXPECT_EQ(slider.GetSingleStep(), 5);
    // The grating is capped at 1000, not at the span of the range, which is only 100 here.
    slider.SetGrating(5000);
    EXPECT_EQ(slider.GetGrating(), 1000);
}

TEST(CSlider, ProgrammaticValuesAndTheirAnnouncements)
{
    CSlider slider(nullptr, "n", "lo", "hi", "u", -100, 100, 40);
    EXPECT_EQ(slider.GetValue(), 0);
    QSignalSpy changed(&slider, &CSlider::SigValueChanged), finished(&slider, &CSlider::SigControlFinished);
    // With true the value moves silently. The repeat with false is silent too, because 40 is
    // already set and only a real change is announced.
    slider.SetValue(40, true);
    slider.SetValue(40, false);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(finished.count(), 0);
    // A programmatic change counts as a finished interaction as well, so both signals come once.
    slider.SetValue(41, false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    slider.SetValueFloat(0.25f, false);  // -100 + 200 x 0.25
    EXPECT_EQ(slider.GetValue(), -50);
    EXPECT_FLOAT_EQ(slider.GetValueFloat(), 0.25f);
    // Fractions beyond 1 are held to the end of the range.
    slider.SetValueFloat(7.0f, false);
    EXPECT_EQ(slider.GetValue(), 100);

    slider.SetOpacity(0.3f);  // a control with a value box stays opaque
    EXPECT_EQ(slider.Slider()->GetOpacity(), 1.0f);
    // Built without unit text, range and box width, this slider has no value box, and so the
    // opacity takes effect.
    CSlider plain(nullptr, "n", "lo", "hi");
    plain.SetOpacity(0.3f);
    EXPECT_FLOAT_EQ(plain.Slider()->GetOpacity(), 0.3f);
    EXPECT_EQ(plain.SpinBox(), nullptr);
    plain.SetEnabled(false);
    EXPECT_FALSE(plain.IsEnabled());
}

TEST(CSlider, DraggingEmitsOnReleaseUnlessSmooth)
{
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth ? "smooth" : "on release");
        CSlider slider(nullptr, "n", "lo", "hi", "u", 0, 100, 40);
        slider.SetSmoothUpdate(smooth);
        slider.resize(300, 60);
        slider.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
        QSignalSpy changed(&slider, &CSlider::SigValueChanged), finished(&slider, &CSlider::SigControlFinished);
        COpacitySlider* inner = slider.Slider();
        const QPoint start = SliderHandleCentre(inner);
        QTest::mousePress(inner, Qt::LeftButton, Qt::NoModifier, start);
        QTest::mouseMove(inner, start + QPoint(40, 0));
        QTest::mouseMove(inner, start + QPoint(80, 0));
        // The handle must really have moved, or the signal counts below would prove nothing.
        ASSERT_GT(inner->GetValue(), 50);
        EXPECT_EQ(slider.SpinBox()->GetValue(), inner->GetValue());  // the box follows the drag
        EXPECT_EQ(changed.count(), smooth ? 2 : 0);
        EXPECT_EQ(finished.count(), 0);
        QTest::mouseRelease(inner, Qt::LeftButton, Qt::NoModifier, start + QPoint(80, 0));
        // Smooth mode has announced both moves already, so the release adds no value change;
        // otherwise the release sends the only one. The finish signal comes once in either mode.
        EXPECT_EQ(changed.count(), smooth ? 2 : 1);
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(slider.GetValue(), inner->GetValue());

        // A drag that ends where it began announces nothing.
        const QPoint again = SliderHandleCentre(inner);
        // The handle now stands elsewhere, so the press uses its newly computed centre.
        QTest::mousePress(inner, Qt::LeftButton, Qt::NoModifier, again);
        QTest::mouseMove(inner, again + QPoint(-40, 0));
        QTest::mouseMove(inner, again);
        QTest::mouseRelease(inner, Qt::LeftButton, Qt::NoModifier, again);
        // In smooth mode the moves away and back are announced as they happen, so the unchanged
        // counts hold only for the other mode.
        if (!smooth) {
            EXPECT_EQ(changed.count(), 1);
            EXPECT_EQ(finished.count(), 1);
        }
    }
}

TEST(CSlider, ValueBoxEntryAndReturn)
{
    CSlider slider(nullptr, "n", "lo", "hi", "u", 0, 100, 40);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy changed(&slider, &CSlider::SigValueChanged), finished(&slider, &CSlider::SigControlFinished);
    CSpinBoxExt* box = slider.SpinBox();
    box->setFocus();
    // Selecting the old value first lets the typed digits replace it instead of being added to it.
    box->selectAll();
    QTest::keyClicks(box, "73");
    EXPECT_EQ(changed.count(), 0);  // no keyboard tracking
    // Capturing has to start before the key press, because the message is printed while Return is
    // handled. The same key commits 73 and passes the focus to the inner slider.
    testing::internal::CaptureStdout();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("GUI::CSlider::event() -> Focus of spinbox removed."),
              std::string::npos);
    EXPECT_EQ(slider.GetValue(), 73);
    EXPECT_EQ(slider.Slider()->GetValue(), 73);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(slider.Slider()->hasFocus());
}

TEST(CSpinBoxExt, StartsAtTheMeanAndColoursModifiedValues)
{
    CSpinBoxExt box(nullptr, 1, 4);
    // The mean of 1 and 4 is 2.5, cut to 2, and the same value serves as the first reset value.
    EXPECT_EQ(box.GetValue(), 2);
    EXPECT_TRUE(box.HasResetValue());

    CSpinBoxExt marked(nullptr, -10, 10);
    const QString base =
        "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
    marked.SetNeutralValueEnabled(true);
    marked.SetNeutralValue(0);
    marked.show();
    EXPECT_EQ(marked.styleSheet(), base);
    QSignalSpy changed(&marked, &CSpinBoxExt::SigValueChanged);
    // 5 differs from the neutral value 0, so the colour rule is appended to the base sheet.
    marked.SetValue(5, false);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(marked.styleSheet(), base + "QSpinBox { color: #ff0000; }");
    marked.SetStyleSheet("QSpinBox { font: 9px; }");
    EXPECT_EQ(marked.styleSheet(), base + "QSpinBox { color: #ff0000; }");  // only at the next change or show
    // Going back to 0 is a real change: it is announced, takes up the sheet set above in place of
    // the base, and drops the colour since 0 is neutral.
    marked.Reset(false);
    EXPECT_EQ(marked.GetValue(), 0);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(marked.styleSheet(), "QSpinBox { font: 9px; }");
    marked.Reset(false);
    EXPECT_EQ(changed.count(), 2);
    // A reset value outside -10..10 is held to the range when used, giving 10, and true keeps the
    // change silent.
    marked.SetResetValue(50);
    marked.Reset(true);
    EXPECT_EQ(marked.GetValue(), 10);
    EXPECT_EQ(changed.count(), 2);
}

TEST(CSpinBoxExt, WheelOnlyAfterAClickIntoTheBox)
{
    QWidget panel;
    auto* box = new CSpinBoxExt(&panel, 0, 100);
    ASSERT_TRUE(ShowWithFocusElsewhere(panel));
    // Without a click first, the wheel leaves the box at 50, the mean it started with.
    EXPECT_FALSE(SendWheel(box, 120));
    EXPECT_EQ(box->GetValue(), 50);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    EXPECT_EQ(box->focusPolicy(), Qt::WheelFocus);
    // 120 is one notch of a standard wheel and raises the value by one.
    SendWheel(box, 120);
    EXPECT_EQ(box->GetValue(), 51);
}

}  // namespace
