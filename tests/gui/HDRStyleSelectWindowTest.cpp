// The interface style window offscreen, run modally as the main window runs it: what discard, the
// close button and confirm return, the colour an untouched confirmation gives back, which field
// ("helles Design") a colour opens with, the fractions a press or drag at and past the field's edges
// reports, and the marker kept while the field's variant changes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <vector>

#include "CStyleColorLink.h"
#include "HDRStyleColorLabel.h"
#include "HDRStyleSelectWindow.h"

namespace {

int distance(int a, int b)
{
    return std::abs(((a >> 16) & 0xFF) - ((b >> 16) & 0xFF)) + std::abs(((a >> 8) & 0xFF) - ((b >> 8) & 0xFF)) +
           std::abs((a & 0xFF) - (b & 0xFF));
}

// Runs the window modally with color and round handed in; act runs once it is open and must end it.
void run(HDRStyleSelectWindow& w, int color, bool round, const std::function<void()>& act)
{
    w.SetData(color, round);
    QTimer::singleShot(0, &w, act);
    w.exec();
    EXPECT_FALSE(w.isVisible());
}

void mouse(QWidget* w, QEvent::Type type, QPoint p, Qt::MouseButtons held)
{
    QMouseEvent e(type, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The colour of the field (350 x 150, dark or bright) at a position.
int fieldColour(bool bright, float x, float y)
{
    std::vector<unsigned int> field(350 * 150);
    return CStyleColorLink::Paint(field.data(), 350, 150, 350, bright, x, y);
}

QImage fieldPicture(const HDRStyleSelectWindow& w) { return w.ColorSelectLabel()->pixmap().toImage(); }

}  // namespace

TEST(HDRStyleSelectWindow, LayoutAndTexts)
{
    HDRStyleSelectWindow w;
    EXPECT_EQ(w.windowTitle(), "Interface Stil anpassen");
    auto* group = w.findChild<QGroupBox*>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), "Stil anpassen");
    EXPECT_EQ(group->maximumWidth(), 550);
    EXPECT_EQ(w.ColorSelectLabel()->size(), QSize(350, 150));
    EXPECT_EQ(w.ColorLabel()->size(), QSize(150, 150));
    EXPECT_EQ(w.BrightCheckBox()->text(), "helles Design");
    EXPECT_EQ(w.RoundCheckBox()->text(), "rundes Design");
    EXPECT_TRUE(w.BrightCheckBox()->isChecked());
    EXPECT_TRUE(w.RoundCheckBox()->isChecked());
    EXPECT_EQ(w.ConfirmButton()->text(), "Übernehmen");
    EXPECT_EQ(w.DiscardButton()->text(), "Verwerfen");
    EXPECT_EQ(w.ConfirmButton()->size(), QSize(106, 34));
    EXPECT_TRUE(w.ColorSelectLabel()->toolTip().contains("Tooltip ColorSelectLabel"));
    w.SetData(0x5F5F5F, false);
    EXPECT_FALSE(w.RoundCheckBox()->isChecked());
}

TEST(HDRStyleSelectWindow, WhatEachEndReturns)
{
    struct Case {
        const char* name;
        int color;
        bool round;
        bool edit;     // another colour picked and the round design toggled first
        int end;       // 0 discard, 1 the window's close, 2 confirm
        bool bright;   // "helles Design" at the opening
    } cases[] = {
        {"discard", 0x67675F, false, true, 0, false},
        {"close button", 0x2060A0, true, true, 1, false},
        {"discard untouched", 0xC0C0C0, true, false, 0, true},
        {"confirm untouched", 0x67675F, false, false, 2, false},
        {"confirm untouched, a colour of the bright field", fieldColour(true, 0.4f, 0.3f), true, false, 2, true},
        {"confirm untouched, a colour of the dark field", fieldColour(false, 0.8f, 0.7f), true, false, 2, false},
        {"confirm edited", 0x67675F, false, true, 2, false},
        // 127 + 128 + 128 = 383 opens the dark field, 384 the bright one.
        {"sum 383", 0x7F8080, false, false, 0, false},
        {"sum 384", 0x808080, false, false, 0, true},
    };
    HDRStyleSelectWindow w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool opened = false, bright = false;
        int shown = -1;
        run(w, c.color, c.round, [&] {
            opened = w.isVisible();
            bright = w.BrightCheckBox()->isChecked();
            if (c.edit) {
                w.styleColorSelected(0.2f, 0.3f);
                w.RoundCheckBox()->click();
            }
            shown = w.CurrentColor();
            if (c.end == 0)
                w.DiscardButton()->click();
            else if (c.end == 1)
                w.close();
            else
                w.ConfirmButton()->click();
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(bright, c.bright);
        if (c.end != 2) {
            EXPECT_EQ(w.Color(), c.color);
            EXPECT_EQ(w.RoundDesign(), c.round);
            continue;
        }
        EXPECT_EQ(w.Color(), shown);
        EXPECT_EQ(w.RoundDesign(), c.edit ? !c.round : c.round);
        if (!c.edit) {
            // The nearest colour of the search grid, taken from the field shown: close to the one handed in,
            // not always the same.
            EXPECT_LE(distance(w.Color(), c.color), 8) << std::hex << w.Color();
            // The dark grey of "StyleSheet 2" is not on the grid: the caller will switch to its own theme.
            if (c.color == 0x67675F) EXPECT_NE(w.Color(), c.color);
        }
    }
}

TEST(HDRStyleSelectWindow, OpeningPlacesTheMarkerOnTheNearestColour)
{
    HDRStyleSelectWindow w;
    run(w, 0x67675F, false, [&] {
        // The square shows the colour under the marker; the marker sits in the field at the position found.
        const QImage square = w.ColorLabel()->pixmap().toImage();
        EXPECT_EQ(static_cast<int>(square.pixel(75, 75) & 0xFFFFFF), w.CurrentColor());
        const QImage field = fieldPicture(w);
        const int x = static_cast<int>(w.PosX() * 350), y = static_cast<int>(w.PosY() * 150);
        EXPECT_EQ(field.pixel(x, y) & 0xFFFFFF, 0xE5E5E5u);      // the marker's light inside
        EXPECT_EQ(field.pixel(x + 3, y) & 0xFFFFFF, 0x191919u);  // its dark ring
        w.DiscardButton()->click();
    });
    EXPECT_NE(w.Color(), 0);
}

TEST(HDRStyleSelectWindow, PressesAtAndPastTheEdgesGiveInnerFractions)
{
    HDRStyleColorLabel label;
    label.setFixedSize(350, 150);
    QSignalSpy spy(&label, &HDRStyleColorLabel::valueSelected);
    struct Case {
        QPoint at;
        float x, y;
    } cases[] = {{{0, 0}, 0.001f, 0.001f},
                 {{350, 150}, 0.999f, 0.999f},
                 {{175, 75}, 0.5f, 0.5f},
                 {{349, 0}, 349.0f / 350.0f, 0.001f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at.x());
        spy.clear();
        mouse(&label, QEvent::MouseButtonPress, c.at, Qt::LeftButton);
        ASSERT_EQ(spy.size(), 1);
        EXPECT_FLOAT_EQ(spy[0][0].toFloat(), c.x);
        EXPECT_FLOAT_EQ(spy[0][1].toFloat(), c.y);
        mouse(&label, QEvent::MouseButtonRelease, c.at, Qt::NoButton);
    }
    // A drag with the button held reports on every move, far outside included; the release reports nothing.
    spy.clear();
    mouse(&label, QEvent::MouseButtonPress, QPoint(10, 10), Qt::LeftButton);
    mouse(&label, QEvent::MouseMove, QPoint(-40, 900), Qt::LeftButton);
    mouse(&label, QEvent::MouseButtonRelease, QPoint(-40, 900), Qt::NoButton);
    ASSERT_EQ(spy.size(), 2);
    EXPECT_FLOAT_EQ(spy[1][0].toFloat(), 0.001f);
    EXPECT_FLOAT_EQ(spy[1][1].toFloat(), 0.999f);
}

TEST(HDRStyleSelectWindow, BrightDesignKeepsTheMarkerAndChangesTheColour)
{
    HDRStyleSelectWindow w;
    run(w, 0x3050A0, false, [&] {
        w.styleColorSelected(0.3f, 0.6f);
        const int dark = w.CurrentColor();
        const QImage darkField = fieldPicture(w);
        ASSERT_FALSE(w.BrightCheckBox()->isChecked());
        w.BrightCheckBox()->click();
        EXPECT_FLOAT_EQ(w.PosX(), 0.3f);
        EXPECT_FLOAT_EQ(w.PosY(), 0.6f);
        EXPECT_NE(w.CurrentColor(), dark);
        // The lighter variant: brighter under the marker and across the field.
        const int light = w.CurrentColor();
        EXPECT_GT(((light >> 16) & 0xFF) + ((light >> 8) & 0xFF) + (light & 0xFF),
                  ((dark >> 16) & 0xFF) + ((dark >> 8) & 0xFF) + (dark & 0xFF));
        const QImage lightField = fieldPicture(w);
        EXPECT_EQ(lightField.pixel(105, 90) & 0xFFFFFF, 0xE5E5E5u);  // the marker where it was
        EXPECT_NE(lightField.pixel(20, 20), darkField.pixel(20, 20));
        EXPECT_EQ(static_cast<int>(w.ColorLabel()->pixmap().toImage().pixel(10, 10) & 0xFFFFFF), light);
        w.ConfirmButton()->click();
    });
    EXPECT_NE(w.Color(), 0x3050A0);
}
