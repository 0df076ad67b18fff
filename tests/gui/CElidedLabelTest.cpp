// The status line's label: a text wider than the label is shortened in the middle, so both its
// start (the file) and its end (the size) stay readable, and the label never asks for its width.
#include <gtest/gtest.h>

#include <QLabel>

#include "CElidedLabel.h"

TEST(CElidedLabel, ALongTextIsShortenedInTheMiddleAndAShortOneShownWhole)
{
    const QString text = QStringLiteral(
        "/Fotos/Urlaub Südtirol 2026/Belichtungsreihe 12/IMG_0001.JPG (+2) - 6000x4000 Pixel (24.00 MP)");
    CElidedLabel label;
    label.setText(text);
    QLabel plain(text);
    EXPECT_LT(label.minimumSizeHint().width(), 40);
    EXPECT_GE(label.sizeHint().width(), plain.sizeHint().width());

    struct Case {
        const char* name;
        int width;
        bool whole;
    };
    const Case cases[] = {{"wide", plain.sizeHint().width() + 20, true}, {"narrow", 220, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        label.resize(c.width, label.sizeHint().height());
        const QString shown = label.ShownText();
        if (c.whole) {
            EXPECT_EQ(shown, text);
            continue;
        }
        ASSERT_TRUE(shown.contains(QStringLiteral("…"))) << shown.toStdString();
        EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), c.width);
        EXPECT_TRUE(text.startsWith(shown.section(QStringLiteral("…"), 0, 0))) << shown.toStdString();
        EXPECT_TRUE(text.endsWith(shown.section(QStringLiteral("…"), 1))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("MP)"))) << shown.toStdString();
    }
}
