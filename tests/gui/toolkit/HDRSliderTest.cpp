// The parameter slider: the relative scale's rounding, the centre value, the grating, the step
// table, what user interaction announces, the double press on a scripted clock, key throttling,
// the disabled look and the radius mode.
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

#include "WidgetEvents.h"
#include "HDRSlider.h"
#include "MP_Settings.h"

namespace {

// A clock the test moves by hand; installed for one test.
class ScriptedClock {
public:
    // Installs a clock that reads this object's m_dNow and keeps the one it replaces. The lambda
    // holds the object's own address, so the object must stay where it is for as long as it is
    // installed.
    ScriptedClock()
    {
        m_Previous = HDRSlider::SetClock([this] { return m_dNow; });
    }
    // Puts the previous clock back, or HDRSlider would go on calling a lambda whose object is
    // gone. A test declares its ScriptedClock before its sliders, so the sliders are destroyed
    // first and never outlive it.
    ~ScriptedClock() { HDRSlider::SetClock(m_Previous); }
    void Advance(double ms) { m_dNow += ms; }

private:
    double m_dNow = 1.0e6;
    HDRSlider::Clock m_Previous;
};

// Clicks the inner slider at the centre of its handle, where a press does not move the value as a
// press on the groove would. The point is taken once, so press and release hit the same spot.
void pressAndRelease(QSlider* slider)
{
    const QPoint at = SliderHandleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, at);
}

TEST(HDRSlider, RelativeScaleRounding)
{
    HDRSlider slider(nullptr, "Amount", "low", "high", "%", 0, 100, false);
    // Both setters take a relative position but map it differently. On 0..100, SetValueF
    // multiplies by 101 and truncates: 0.5 gives 50.5 and so 50, while 1.0 gives 101 and is held
    // at 100. SetValueFloat multiplies by 100 and rounds: 0.995 gives 99.5 and so 100, 0.994 gives
    // 99.4 and so 99.
    struct Case {
        const char* name;
        bool truncating;  // SetValueF (range + 1, truncated) or SetValueFloat (range, rounded)
        float x;
        int expected;
    } cases[] = {{"F 0.5", true, 0.5f, 50},           {"F 0.995", true, 0.995f, 100},     {"F 1.0", true, 1.0f, 100},
                 {"F 1.7", true, 1.7f, 100},          {"F -0.3", true, -0.3f, 0},         {"F 0.004", true, 0.004f, 0},
                 {"Float 0.995", false, 0.995f, 100}, {"Float 0.994", false, 0.994f, 99}, {"Float 2", false, 2.0f, 100},
                 {"Float -1", false, -1.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.truncating)
            slider.SetValueF(c.x);
        else
            slider.SetValueFloat(c.x);
        // The value is held in three places, the model, the inner slider and the spin box, and a
        // setter has to leave all of them equal.
        EXPECT_EQ(slider.GetValueInt(), c.expected);
        EXPECT_EQ(slider.InnerSlider()->value(), c.expected);
        EXPECT_EQ(slider.ValueBox()->value(), c.expected);
    }

    HDRSlider wide(nullptr, "Radius", "low", "high", "px", 0, 4000, false);
    // Integer to relative and back must be lossless for each position. The extra 1 in the range
    // makes that hold with truncation: 3 becomes 3/4000, times 4001 is 3.00075, and so 3 again.
    // With a plain factor of 4000 a tiny float error below 3 would truncate to 2.
    for (int v = 0; v <= 4000; ++v) {
        wide.SetValueInt(v);
        wide.SetValueF(wide.GetValueF());
        ASSERT_EQ(wide.GetValueInt(), v);
    }

    // The centre setters scale differently from the value setters. For 0.5 on 0..255,
    // SetCenterValueF truncates 0.5 * 255 = 127.5 to 127, SetValueF truncates 0.5 * 256 to 128,
    // and SetCenterValueFloat rounds 127.5 up to 128.
    HDRSlider bytes(nullptr, "Level", "low", "high", "", 0, 255, false);
    bytes.SetCenterValueF(0.5f);
    bytes.SetValueF(0.5f);
    EXPECT_EQ(bytes.GetCenterValueInt(), 127);
    EXPECT_EQ(bytes.GetValueInt(), 128);
    bytes.SetCenterValueF(1.7f);
    EXPECT_EQ(bytes.GetCenterValueInt(), 255);
    bytes.SetCenterValueInt(-9);
    EXPECT_EQ(bytes.GetCenterValueInt(), 0);
    bytes.SetCenterValueFloat(0.5f);
    EXPECT_EQ(bytes.GetCenterValueInt(), 128);
}

TEST(HDRSlider, AutomaticSingleStep)
{
    // The expected step is near a twentieth of the range, but taken from a coarse set of values.
    // 0..100 gives 5 and -1000..1000 gives 100 exactly; 0..360 would give 18 and gets 25; 0..1
    // would give 0.05 and gets 1, so a key press still moves the slider.
    struct Case {
        int min, max, step;
    } cases[] = {{0, 100, 5}, {0, 360, 25}, {-1000, 1000, 100}, {0, 1, 1}, {0, 40, 2}, {0, 20000, 1000}};
    for (const Case& c : cases) {
        HDRSlider slider(nullptr, "lo", "hi", c.min, c.max);
        EXPECT_EQ(slider.singleStep(), c.step) << c.min << ".." << c.max;
        EXPECT_EQ(slider.InnerSlider()->singleStep(), c.step);
    }
    // A step passed to the long constructor is kept as given: 3 stays 3, although the automatic
    // choice for 0..100 is 5.
    HDRSlider given(nullptr, "n", "lo", "hi", "u", 0, 100, 3, 1, false, " ", false);
    EXPECT_EQ(given.singleStep(), 3);
}

TEST(HDRSlider, GratingRoundsToMultiplesInBothSigns)
{
    HDRSlider slider(nullptr, "Angle", "lo", "hi", "deg", -360, 360, 5, 90, false, " ", false);
    // Halves round upwards, not away from zero: 45 is half a grating and goes to 90, but -45 goes
    // to 0 and -135 to -90. One unit further down, -46 and -136 reach the next lower multiple.
    struct Case {
        int set, expected;
    } cases[] = {{44, 0},    {45, 90},    {359, 360},   {-44, 0},    {-45, 0},
                 {-46, -90}, {-135, -90}, {-136, -180}, {-400, -360}};
    for (const Case& c : cases) {
        slider.SetValueInt(c.set);
        EXPECT_EQ(slider.GetValueInt(), c.expected) << c.set;
    }
    // A grating of 0 is turned into 1, which leaves integers as they are and keeps 0 from being
    // used as the multiple to round to.
    HDRSlider noGrating(nullptr, "n", "lo", "hi", "u", 0, 10, 5, 0, false, " ", false);
    EXPECT_EQ(noGrating.GetGrating(), 1u);
}

TEST(HDRSlider, SettersAreSilentAndUserReleasesAnnounce)
{
    HDRSlider slider(nullptr, "Amount", "low", "high", "%", 0, 100, false);
    slider.resize(300, 40);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    QSignalSpy updated(&slider, &HDRSlider::valueUpdated), finished(&slider, &HDRSlider::controlFinished);
    // Three programmatic changes in a row, to 30, 20 and then the centre, 50, which here is the
    // middle of the range because no other centre was set. None of them may emit, or code that
    // fills the sliders would trigger updates.
    slider.SetValueF(0.3f);
    slider.SetValueInt(20);
    slider.SetToCenterValue();
    EXPECT_EQ(updated.count(), 0);
    EXPECT_EQ(finished.count(), 0);
    ASSERT_EQ(slider.GetValueInt(), 50);

    // Two presses follow each other closely on the real clock. With the reset left on, the second
    // could count as a double press and hide what the release itself announces.
    slider.m_bResetOnDoubleClick = false;
    pressAndRelease(slider.InnerSlider());  // on the centre, after SetToCenterValue
    // The press leaves the value at 50, yet valueUpdated fires: the silent setters never announced
    // that value, so the release does.
    EXPECT_EQ(updated.count(), 1);
    EXPECT_EQ(finished.count(), 1);

    slider.SetResetToValueF(0.8f);
    pressAndRelease(slider.InnerSlider());
    EXPECT_EQ(updated.count(), 1);  // the same value: only the end of the interaction
    EXPECT_EQ(finished.count(), 2);
}

TEST(HDRSlider, GrooveClicksJumpAndLiveDragsReport)
{
    HDRSlider slider(nullptr, "Amount", "low", "high", "%", 0, 100, false);
    // The clicks below come quickly one after the other, so the double press must not send the
    // value back to the centre.
    slider.m_bResetOnDoubleClick = false;
    slider.resize(300, 40);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    QSlider* inner = slider.InnerSlider();
    slider.SetValueInt(50);
    QSignalSpy updated(&slider, &HDRSlider::valueUpdated), live(&slider, &HDRSlider::controlUpdated),
        finished(&slider, &HDRSlider::controlFinished);
    // The groove spans minimum - 1 .. maximum + 1, so both ends are reached before its edges.
    struct Case {
        float at;  // fraction of the width
        int expected;
    } cases[] = {{0.995f, 100}, {0.0f, 0}, {0.25f, 24}};
    for (const Case& c : cases) {
        // Traced for 0.25: the groove covers 102 units from -1 to 101, so the click lands at -1 +
        // 0.25 * 102 = 24.5, which becomes 24. A click at 0.0 lands on -1 and is held at 0.
        const int x = int(c.at * inner->width());
        const QPoint p(x, inner->height() / 2);
        QTest::mouseClick(inner, Qt::LeftButton, Qt::NoModifier, p);
        EXPECT_EQ(slider.GetValueInt(), c.expected) << c.at;
    }
    // The value goes from 50 to 100, 0 and 24, so each click is a change and is announced once.
    // controlUpdated stays quiet because m_bUpdateWhileDragging is not yet set.
    EXPECT_EQ(updated.count(), 3);
    EXPECT_GE(finished.count(), 3);
    EXPECT_EQ(live.count(), 0);

    slider.m_bUpdateWhileDragging = true;
    const QPoint start = SliderHandleCentre(inner);
    QTest::mousePress(inner, Qt::LeftButton, Qt::NoModifier, start);
    QTest::mouseMove(inner, start + QPoint(60, 0));
    // How far 60 pixels carry the value depends on the slider's width, so only the direction from
    // 24 is checked.
    EXPECT_GT(slider.GetValueInt(), 24);  // the model follows the drag
    EXPECT_GE(live.count(), 1);
    QTest::mouseRelease(inner, Qt::LeftButton, Qt::NoModifier, start + QPoint(60, 0));
    EXPECT_EQ(slider.ValueBox()->value(), slider.GetValueInt());
}

TEST(HDRSlider, DoublePressReturnsToTheCentre)
{
    ScriptedClock clock;
    // The two gaps enclose the limit for a double press: 150 ms still counts and 250 ms no longer
    // does. The scripted clock makes the gap exact, however slowly the test runs.
    struct Case {
        const char* name;
        double gap;
        bool resets;
    } cases[] = {{"150 ms", 150, true}, {"250 ms", 250, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDRSlider slider(nullptr, "Amount", "low", "high", "%", 0, 100, false);
        slider.resize(300, 40);
        slider.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
        slider.SetValueInt(80);
        pressAndRelease(slider.InnerSlider());  // the first press never resets
        EXPECT_EQ(slider.GetValueInt(), 80);
        clock.Advance(c.gap);
        pressAndRelease(slider.InnerSlider());
        EXPECT_EQ(slider.GetValueInt(), c.resets ? 50 : 80);
        EXPECT_EQ(slider.InnerSlider()->value(), slider.GetValueInt());
        // Both cases share the clock, so a second passes before the next slider gets its first
        // press.
        clock.Advance(1000);
    }
}

TEST(HDRSlider, KeyPressesAreThrottled)
{
    ScriptedClock clock;
    HDRSlider slider(nullptr, "Amount", "low", "high", "%", 0, 100, false);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));
    slider.SetValueInt(50);
    QSignalSpy updated(&slider, &HDRSlider::valueUpdated);
    // Three key presses at 0, 60 and 120 ms give only two steps: 55 after the second and 60 after
    // the third. valueUpdated must match the steps taken, not the keys pressed, hence 2.
    QTest::keyClick(slider.InnerSlider(), Qt::Key_Right);
    clock.Advance(60);
    QTest::keyClick(slider.InnerSlider(), Qt::Key_Right);
    EXPECT_EQ(slider.GetValueInt(), 55);  // one single step of 5
    clock.Advance(60);
    QTest::keyClick(slider.InnerSlider(), Qt::Key_Right);
    EXPECT_EQ(slider.GetValueInt(), 60);
    EXPECT_EQ(updated.count(), 2);
}

namespace {

// The spread of grey levels inside a value box as drawn: the digits against the box's background.
int valueBoxContrast(QWidget* box)
{
    // The outer 3 pixels are left out so that the frame does not count as contrast. The image must
    // be larger than 6 pixels each way: otherwise the loops see nothing and the result is 0 - 255
    // = -255, which fails the checks.
    const QImage image = box->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    int low = 255, high = 0;
    for (int y = 3; y < image.height() - 3; ++y)
        for (int x = 3; x < image.width() - 3; ++x) {
            low = std::min<int>(low, image.pixelColor(x, y).value());
            high = std::max<int>(high, image.pixelColor(x, y).value());
        }
    return high - low;
}

}  // namespace

TEST(HDRSlider, DisabledDigitsStayReadable)
{
    HDRSlider slider(nullptr, "Amount", "low", "high", "%", 0, 100, false);
    slider.SetValueInt(88);
    slider.show();
    const QString plain =
        "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
    EXPECT_EQ(slider.ValueBox()->styleSheet(), plain);
    const int enabled = valueBoxContrast(slider.ValueBox());
    slider.SetEnabled(false);
    EXPECT_FALSE(slider.ValueBox()->isEnabled());
    // Dimmed as disabled text is, but the digits still stand out from the box (digits in the box's own colour
    // would leave no contrast at all).
    EXPECT_GT(enabled, 60);
    EXPECT_GT(valueBoxContrast(slider.ValueBox()), 30);
    // Enabling again must bring back exactly the first sheet, with nothing left over from the
    // disabled look.
    slider.SetEnabled(true);
    EXPECT_EQ(slider.ValueBox()->styleSheet(), plain);
}

TEST(HDRSlider, RadiusModeFollowsTheCalculationQuality)
{
    // The calculation quality is global to the process, so it is kept here and put back at the end
    // for the tests that follow.
    const float quality = MP_UI_GetCalculationQuality();
    QString shownName;
    const auto previousSink = HDRSlider::SetRadiusTextSink([&shownName](const QString& n) { shownName = n; });
    HDRSlider slider(nullptr, "Radius", "small", "large", "px", 1, 500, false);
    slider.m_bIsRadius = true;
    slider.SetValueInt(251);
    slider.SetCenterValueInt(101);
    slider.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&slider));

    MP_UI_SetCalculationQuality(0.5f);
    testing::internal::CaptureStdout();
    // The range is adapted while painting, so repaint(), which paints before it returns, is what
    // triggers it and keeps any output within the capture. At quality 0.5 the maximum stays 500
    // and nothing is logged.
    slider.repaint();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(slider.maximum(), 500);
    EXPECT_EQ(shownName, "Radius");
    EXPECT_FLOAT_EQ(MP_UI_GetActualRadiusSize(), 251.0f);

    MP_UI_SetCalculationQuality(0.25f);
    QSignalSpy updated(&slider, &HDRSlider::valueUpdated);
    testing::internal::CaptureStdout();
    // The second repaint finds the maximum already at 250 and changes nothing, so the message
    // appears once.
    slider.repaint();
    slider.repaint();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "SliderMax from 500 to 250\n");
    EXPECT_EQ(slider.maximum(), 250);
    EXPECT_EQ(slider.InnerSlider()->maximum(), 250);
    EXPECT_EQ(slider.ValueBox()->maximum(), 250);
    // The old position is (251 - 1) / (500 - 1) = 0.501. On 1..250 that is 0.501 * 250 = 125.25,
    // truncated to 125, plus the minimum 1, so 126.
    EXPECT_EQ(slider.GetValueInt(), 1 + int(250.0f * (250.0f / 499.0f)));  // relative position carried over
    // The centre keeps its offset from the minimum, halved and rounded: (101 - 1) * 0.5 + 1 = 51.
    EXPECT_EQ(slider.GetCenterValueInt(), int((101 - 1) * 0.5f + 1 + 0.5f));
    EXPECT_EQ(updated.count(), 0);
    EXPECT_FLOAT_EQ(MP_UI_GetActualRadiusSize(), 1.0f + slider.GetValueF() * 249.0f);

    MP_UI_SetCalculationQuality(quality);
    // The sink installed above writes to the local shownName, so the earlier one goes back before
    // that string ends.
    HDRSlider::SetRadiusTextSink(previousSink);
}

}  // namespace
