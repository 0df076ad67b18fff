// The theme without a window: every code group replaced for dark, bright and free themes, the
// masks, the font levels, the engine's display colours, the scheme choices and stylecode.ini read
// with its defaults and written back.
#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "CEngineState.h"
#include "CTheme.h"

namespace {

// Exercises the theme's static functions on plain strings and a settings file. The first test
// passes style text through Replace, whose result depends on scheme code, free colour, border
// flag, font level and mask, and compares it exactly. Replace can also set the display colours in
// CEngineState, which outlive the call, so the test saves them first and puts them back at the
// end. The second test reads stylecode.ini in three states: absent, incomplete, and written by
// Store.
TEST(Theme, CodesAreReplacedForTheTheme)
{
    EXPECT_EQ(GUI::CTheme::RGBToHexString(1, 2, 3, 1.0f), "010203");
    EXPECT_EQ(GUI::CTheme::RGBToHexString(0, 0, 0, 1.0f), "000000");
    // Each channel is multiplied and held to 255: 250 and 240 times 1.15 pass the limit and give
    // ff, while 100 gives 115, which is 73 in hexadecimal.
    EXPECT_EQ(GUI::CTheme::RGBToHexString(250, 240, 100, 1.15f), "ffff73");
    EXPECT_EQ(GUI::CTheme::RGBToHexString(127, 127, 127, 2.1f), "ffffff");

    struct Case {
        const char* name;
        int code, color;
        bool border;
        int font, mask;
        const char* in;
        const char* out;
    };
    const int all = GUI::CTheme::eAll;
    // A stepped code has to be matched whole: replacing the plain name first would turn
    // "#STYLE_BACKGROUND+3" into "#282828+3". The border flag is set in both "square radii" and
    // "free rounded", yet scheme 2 keeps its 1px corners and only the free theme rounds them. For
    // a free colour the mean of the channels picks dark or bright: 0x7F7F80 averages 127.33, cut
    // to 127 and dark, while 0x808080 gives 128 and is bright. Mask 11 leaves the main colour code
    // in the text.
    const Case cases[] = {
        {"default background", 2, 0x5F5F5F, false, 1, all, "#STYLE_BACKGROUND", "#282828"},
        {"default +9", 2, 0, false, 1, all, "#STYLE_BACKGROUND+9", "#656565"},
        {"stepped form is one code", 2, 0, false, 1, all, "#STYLE_BACKGROUND+3;", "#373737;"},
        {"default border", 2, 0, false, 1, all, "#STYLE_BORDERCOLOR", "#191919"},
        {"default text", 2, 0, false, 1, all, "#STYLE_TEXTCOLOR", "#cacaca"},
        {"default main", 2, 0, false, 1, all, "#STYLE_MAINCOLOR", "#505050"},
        {"square radii", 2, 0, true, 1, all, "STYLE_BORDERRADIUS STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS+1",
         "1px 0px 6px"},
        {"menu font", 2, 0, false, 1, all, "STYLE_FONTSIZEMENU", "13px"},
        {"fixed dark colours", 2, 0, false, 1, all, "#STYLE_PROBARTEXTCOL #STYLE_SELECTCOLOR", "#f1e7df #57af57"},
        {"bright scheme", 3, 0, false, 1, all, "#STYLE_BACKGROUND #STYLE_TEXTCOLOR #STYLE_MAINCOLOR",
         "#989898 #4c4c4c #bfbfbf"},
        {"bright +5 and text", 3, 0, false, 1, all, "#STYLE_MAINCOLOR+5 #STYLE_PROBARTEXTCOL", "#dbdbdb #212121"},
        {"unknown code uses scheme 6", 42, 0, false, 1, all, "#STYLE_MAINCOLOR", "#504338"},
        {"free mean 127 is dark", 99, 0x7F7F80, false, 1, all, "#STYLE_MAINCOLOR", "#656566"},
        {"free mean 128 is bright", 99, 0x808080, false, 1, all, "#STYLE_MAINCOLOR", "#808080"},
        {"free rounded", 99, 0x808080, true, 1, all, "STYLE_BORDERRADIUS STYLE_BORDERRADIUS-3", "6px 4px"},
        {"mask 11", 2, 0, false, 1, 11, "#STYLE_BACKGROUND #STYLE_BORDERCOLOR+2 STYLE_BORDERRADIUS-2 #STYLE_MAINCOLOR",
         "#282828 #252525 0px #STYLE_MAINCOLOR"},
        {"font level 0", 2, 0, false, 0, all, "STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX", "10px 11px"},
        {"font level 2", 2, 0, false, 2, all, "STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX", "13px 13px"},
        {"font level 3 stays", 2, 0, false, 3, all, "STYLE_FONTSIZEMENU", "STYLE_FONTSIZEMENU"},
        {"no codes", 2, 0, false, 1, all, "QWidget { color: red; }", "QWidget { color: red; }"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GUI::CTheme::Replace(QString::fromUtf8(c.in), {c.code, c.color, c.border, c.font}, c.mask),
                  QString::fromUtf8(c.out));
    }

    // The engine's display colours follow the last replacement that selected them.
    const SEngineDisplayColors before = CEngineState::DisplayColors();
    const GUI::CTheme::SValues dark{2, 0, false, 1}, bright{3, 0, false, 1};
    // Starting from the default values keeps colours left by the cases above from satisfying the
    // next checks.
    CEngineState::SetDisplayColors(SEngineDisplayColors{});
    // Mask 11 does not select the display colours, so the background keeps its default value.
    GUI::CTheme::Replace(QString(), dark, 11);
    EXPECT_EQ(CEngineState::DisplayColors().background, 0x2E2E2E);
    // The default mask selects them, and even an empty text is enough to set them.
    GUI::CTheme::Replace(QString(), dark);
    EXPECT_EQ(CEngineState::DisplayColors().background, 0x282828);
    EXPECT_EQ(CEngineState::DisplayColors().line, 0xAFAFAF);
    GUI::CTheme::Replace(QString(), bright);
    EXPECT_EQ(CEngineState::DisplayColors().background, 0x989898);
    EXPECT_EQ(CEngineState::DisplayColors().border, 0x4F4F4F);
    // The checks above do not leave the test when they fail, so the saved colours are still put
    // back.
    CEngineState::SetDisplayColors(before);
}

TEST(Theme, StoredThemeIsReadWithItsDefaultsAndWrittenBack)
{
    QTemporaryDir dir;
    // The file name is appended directly to this string, so it needs the closing slash.
    const QString settings = dir.path() + "/";
    // No file: the defaults of a first start.
    EXPECT_EQ(GUI::CTheme::StoredCode(settings), 2);
    EXPECT_EQ(GUI::CTheme::StoredColor(settings), 0x5F5F5F);
    EXPECT_FALSE(GUI::CTheme::StoredBorder(settings));
    EXPECT_EQ(GUI::CTheme::StoredFontSize(settings), 1);
    // A file without a key or with no number: 0.
    {
        // The inner scope closes the file, and so writes it out, before the theme reads it.
        QFile f(settings + "stylecode.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nstylefontsize=2\nstylecolor=blue\n");
    }
    // Once the file exists, a missing code reads as 0, not as the first start's 2; the word "blue"
    // likewise gives 0, and only the font size is taken from the file.
    EXPECT_EQ(GUI::CTheme::StoredCode(settings), 0);
    EXPECT_EQ(GUI::CTheme::StoredColor(settings), 0);
    EXPECT_FALSE(GUI::CTheme::StoredBorder(settings));
    EXPECT_EQ(GUI::CTheme::StoredFontSize(settings), 2);

    GUI::CTheme::Store(settings, {99, 0x40A0B0, true, 0});
    EXPECT_EQ(GUI::CTheme::StoredCode(settings), 99);
    EXPECT_EQ(GUI::CTheme::StoredColor(settings), 0x40A0B0);
    EXPECT_TRUE(GUI::CTheme::StoredBorder(settings));
    EXPECT_EQ(GUI::CTheme::StoredFontSize(settings), 0);
    // Reading the key past the theme checks that the colour is stored under this name in a form
    // toInt can read.
    EXPECT_EQ(QSettings(settings + "stylecode.ini", QSettings::IniFormat).value("stylecolor").toInt(), 0x40A0B0);

    // "StyleSheet 4" is the bright grey, square; a choice outside the seven is the default theme.
    const GUI::CTheme::SValues four = GUI::CTheme::SchemeChoice(3, 2);
    EXPECT_EQ(four.code, 3);
    // The decimal number is 0xBFBFBF, the main colour the bright scheme gives above.
    EXPECT_EQ(four.color, 12566463);
    EXPECT_FALSE(four.border);
    EXPECT_EQ(four.fontSize, 2);
    EXPECT_TRUE(GUI::CTheme::SchemeChoice(0, 1).border);
    EXPECT_EQ(GUI::CTheme::SchemeChoice(7, 1).code, 2);
}

}  // namespace
