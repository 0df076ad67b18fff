// The parameter picker offscreen: values change on release only, the colour wheel's rim, the position spin
// boxes, the box height for a picture, and picks in the central view with the picking mode.
#include "HDRPositionPicker.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <cmath>

#include "HDRCursor.h"
#include "HDRPositionPickerLabel.h"
#include "LoadedSession.h"

namespace {

// Turns fractions of the display into whole pixels by truncating. With a display 262 pixels wide,
// 0.25 gives 65.5 and so pixel 65, which reads back as 0.248. The callers therefore compare
// positions within 0.01, not exactly.
QPoint at(const HDRPositionPicker& p, float fx, float fy)
{
    return QPoint(static_cast<int>(fx * p.Display()->width()), static_cast<int>(fy * p.Display()->height()));
}

// Sends a mouse event straight to a widget (the application's routing sees it as well).
void sendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    // Qt reports no single button for a move, so button() is NoButton there. The last argument
    // pair describes what is held after the event, which is why callers pass NoButton in buttons
    // for a release and for plain hovering.
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  buttons, Qt::NoModifier);
    // sendEvent runs the handlers before it returns, so a test can check the outcome on its next
    // line, and the event may live on the stack.
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(HDRPositionPicker, PointsMoveOnPressAndDragButTheValueChangesOnRelease)
{
    HDRPositionPicker position(HDRPositionPicker::ePOSITION, "Zentrum", nullptr);
    QSignalSpy updates(&position, &HDRPositionPicker::valueUpdated);
    sendMouse(position.Display(), QEvent::MouseButtonPress, at(position, 0.25f, 0.5f), Qt::LeftButton);
    float x = 0, y = 0;
    position.GetPos(&x, &y, 0);
    EXPECT_NEAR(x, 0.25f, 0.01f);
    sendMouse(position.Display(), QEvent::MouseMove, at(position, 0.75f, 0.5f), Qt::LeftButton);
    position.GetPos(&x, &y, 0);
    EXPECT_NEAR(x, 0.75f, 0.01f);
    // The press and the move have both shifted the point by now, yet no signal may have been sent.
    EXPECT_EQ(updates.count(), 0);
    sendMouse(position.Display(), QEvent::MouseButtonRelease, at(position, 0.75f, 0.5f), Qt::NoButton);
    EXPECT_EQ(updates.count(), 1);

    // A line end is taken by hovering, dragged, and kept 0.05 away from the other end.
    HDRPositionPicker line(HDRPositionPicker::eLINE, "Position", nullptr);
    // The last argument selects the point, 0 or 1. Both ends are placed before the spy exists, so
    // only the mouse events below are counted.
    line.SetPos(0.1f, 0.5f, 0);
    line.SetPos(0.9f, 0.5f, 1);
    QSignalSpy lineUpdates(&line, &HDRPositionPicker::valueUpdated);
    sendMouse(line.Display(), QEvent::MouseMove, at(line, 0.1f, 0.5f), Qt::NoButton);
    sendMouse(line.Display(), QEvent::MouseButtonPress, at(line, 0.1f, 0.5f), Qt::LeftButton);
    sendMouse(line.Display(), QEvent::MouseMove, at(line, 0.5f, 0.5f), Qt::LeftButton);
    line.GetPos(&x, &y, 0);
    EXPECT_NEAR(x, 0.5f, 0.01f);
    // At a width of 262 the far end is pixel 235 and this move goes to 230, about 0.02 away from
    // it. That is inside the 0.05 gap, so the dragged end has to keep its last accepted place at
    // 0.5.
    sendMouse(line.Display(), QEvent::MouseMove, QPoint(at(line, 0.9f, 0.5f).x() - 5, at(line, 0.9f, 0.5f).y()),
              Qt::LeftButton);
    line.GetPos(&x, &y, 0);
    EXPECT_NEAR(x, 0.5f, 0.01f);  // 5 pixels from the other end: stays
    EXPECT_EQ(lineUpdates.count(), 0);
    sendMouse(line.Display(), QEvent::MouseButtonRelease, at(line, 0.5f, 0.5f), Qt::NoButton);
    EXPECT_EQ(lineUpdates.count(), 1);
}

TEST(HDRPositionPicker, ColourPressOutsideTheWheelLandsOnTheRimAndDrags)
{
    HDRPositionPicker colour(HDRPositionPicker::eCOLOR, "Farbton", nullptr);
    colour.SetDefaultValue(229, 204, 153);
    colour.ResetToDefaultValues(false);
    EXPECT_EQ(colour.SpinBox(0)->value(), 229);
    EXPECT_EQ(colour.SpinBox(2)->value(), 153);
    // The top right corner is about 0.7 from the centre (0.5, 0.5), outside the radius of 0.5. The
    // point has to be pulled back to distance 0.5 in the same direction, hence the checks for
    // right of and above the centre.
    sendMouse(colour.Display(), QEvent::MouseButtonPress, QPoint(colour.Display()->width() - 1, 0), Qt::LeftButton);
    float x = 0, y = 0;
    colour.GetPos(&x, &y, 0);
    EXPECT_NEAR(std::hypot(x - 0.5f, y - 0.5f), 0.5f, 1e-4f);
    EXPECT_GT(x, 0.5f);
    EXPECT_LT(y, 0.5f);
    // This target is only 0.1 from the centre, so the rim does not limit it.
    sendMouse(colour.Display(), QEvent::MouseMove, at(colour, 0.5f, 0.6f), Qt::LeftButton);
    colour.GetPos(&x, &y, 0);
    EXPECT_NEAR(y, 0.6f, 0.01f);  // the point was selected by the press
    // Typing red moves the point towards red and stores the channels.
    QSignalSpy updates(&colour, &HDRPositionPicker::valueUpdated);
    // Each box sends its own update, so three edits give three signals. A spin box stays silent
    // when set to the number it already shows, so the count also relies on all three values being
    // new.
    colour.SpinBox(0)->setValue(255);
    colour.SpinBox(1)->setValue(0);
    colour.SpinBox(2)->setValue(0);
    EXPECT_EQ(updates.count(), 3);
    // GetValues needs room for a whole parameter row of 256 floats. Entries 2 to 4 hold red, green
    // and blue scaled to 0..1, so 255 reads back as 1.0.
    float values[256];
    colour.GetValues(values);
    EXPECT_FLOAT_EQ(values[2], 1.0f);
    EXPECT_FLOAT_EQ(values[3], 0.0f);
    EXPECT_FLOAT_EQ(values[4], 0.0f);
    // Pure red lies on the vertical line through the middle of the wheel, so x comes back as 0.5
    // within a small tolerance.
    EXPECT_NEAR(values[0], 0.5f, 2e-3f);
}

TEST(HDRPositionPicker, SpinBoxesAndBoxHeightFollowThePicture)
{
    HDRPositionPicker position(HDRPositionPicker::ePOSITION, "Zentrum", nullptr);
    // The maximum has to be raised first, because a spin box cuts a larger value down to its
    // maximum. The position is the value divided by the maximum, here 2000 / 4000 = 0.5.
    position.SpinBox(0)->setMaximum(4000);
    QSignalSpy updates(&position, &HDRPositionPicker::valueUpdated);
    position.SpinBox(0)->setValue(2000);
    float x = 0, y = 0;
    position.GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.5f);
    // Moving the point must not write a rounded number back into the box being edited.
    EXPECT_EQ(position.SpinBox(0)->value(), 2000);
    EXPECT_EQ(updates.count(), 1);

    struct Case {
        int width, height, box;
    };
    // The box stays 262 wide. A square picture makes it 262 high, while the 2:1 picture gives 196,
    // not the 131 that plain proportion (262 * 64 / 128) would yield.
    for (const Case& c : {Case{128, 64, 196}, Case{64, 64, 262}}) {
        SCOPED_TRACE(c.width);
        ModelTest::LoadedSession loaded(3, c.width, c.height);
        ASSERT_TRUE(loaded.Loaded());
        HDRPositionPicker p(HDRPositionPicker::ePOSITION, "Zentrum", nullptr);
        // The session has to be set before UpdateExposureSeries, which takes the box height and
        // the spin box limits from it. The picker is declared after loaded and so is destroyed
        // before the session it points to.
        p.SetSession(&loaded.Session());
        p.UpdateExposureSeries();
        EXPECT_EQ(p.Display()->height(), c.box);
        EXPECT_EQ(p.Display()->width(), 262);
        int w = 0, h = 0;
        loaded.Session().MergedBuffer(&w, &h);
        // The limits are compared with the size of the merged buffer itself, not with the size
        // asked for in the case.
        EXPECT_EQ(p.SpinBox(0)->maximum(), w);
        EXPECT_EQ(p.SpinBox(1)->maximum(), h);
        p.UpdateDisplay();
        EXPECT_FALSE(p.Display()->pixmap().isNull());
    }
}

TEST(HDRPositionPicker, PicksInTheViewSetThePickingModeAndEndOnAnotherEvent)
{
    HDRCursor::Init();
    QLabel preview;
    preview.resize(200, 100);
    QImage picture(200, 10, QImage::Format_RGB32);  // shorter than the label: presses below it are clamped
    picture.fill(Qt::blue);
    // Only the bottom row is red and the rest is blue, so the picked colour tells which row was
    // read.
    for (int x = 0; x < 200; ++x) picture.setPixel(x, 9, qRgb(255, 0, 0));
    preview.setPixmap(QPixmap::fromImage(picture));
    HDRPositionPicker::SetPreviewTarget(&preview);
    QWidget elsewhere;

    HDRPositionPicker position(HDRPositionPicker::ePOSITION, "Zentrum", nullptr);
    QSignalSpy positionUpdates(&position, &HDRPositionPicker::valueUpdated);
    position.PositionButton()->click();
    EXPECT_EQ(HDRPositionPicker::s_ePickingMode, HDRPositionPicker::ePICK_POSITION);
    // A position pick is measured against the label, not the picture: 50 / 200 = 0.25 and 75 / 100
    // = 0.75, although the picture is only 10 rows high.
    sendMouse(&preview, QEvent::MouseButtonPress, QPoint(50, 75), Qt::LeftButton);
    sendMouse(&preview, QEvent::MouseButtonRelease, QPoint(50, 75), Qt::NoButton);
    float x = 0, y = 0;
    position.GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.75f);
    EXPECT_EQ(positionUpdates.count(), 1);
    EXPECT_EQ(HDRPositionPicker::s_ePickingMode, HDRPositionPicker::ePICK_POSITION);  // picks go on
    sendMouse(&elsewhere, QEvent::MouseButtonPress, QPoint(1, 1), Qt::LeftButton);   // ends the pick
    EXPECT_EQ(HDRPositionPicker::s_ePickingMode, HDRPositionPicker::ePICK_NONE);
    EXPECT_FALSE(position.PositionButton()->isChecked());

    HDRPositionPicker colour(HDRPositionPicker::eCOLOR, "Farbe", nullptr);
    QSignalSpy colourUpdates(&colour, &HDRPositionPicker::valueUpdated);
    colour.PipetteButton()->click();
    EXPECT_EQ(HDRPositionPicker::s_ePickingMode, HDRPositionPicker::ePICK_COLOR);
    // Row 60 does not exist in the picture, so the pick is clamped to row 9 and must come out red.
    // A blue result would swap the two values checked below.
    sendMouse(&preview, QEvent::MouseButtonPress, QPoint(100, 60), Qt::LeftButton);
    float values[256];
    colour.GetValues(values);
    EXPECT_FLOAT_EQ(values[2], 1.0f);  // the last row of the picture, not a read past it
    EXPECT_FLOAT_EQ(values[4], 0.0f);
    // The press alone has sent the update, since no release was sent for this pick.
    EXPECT_EQ(colourUpdates.count(), 1);
    preview.setPixmap(QPixmap());  // no picture: the press is taken without a pick
    sendMouse(&preview, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    EXPECT_EQ(colourUpdates.count(), 1);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // A key press ends picking just as a click on another widget does, and it also releases the
    // pipette button.
    QApplication::sendEvent(&elsewhere, &key);
    EXPECT_EQ(HDRPositionPicker::s_ePickingMode, HDRPositionPicker::ePICK_NONE);
    EXPECT_FALSE(colour.PipetteButton()->isChecked());
    // The target is static and outlives this test while the label is a local, so it must be
    // cleared before the label is destroyed.
    HDRPositionPicker::SetPreviewTarget(nullptr);
}
