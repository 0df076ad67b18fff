#pragma once
// CTheme: the program's theme as "stylecode.ini" in the settings folder stores it (scheme code 0..6
// for the fixed schemes or 99 for a free colour, the free colour 0xRRGGBB, the rounded design and
// the font-size level 0..2) and the replacement of the theme codes in style sheets
// ("#STYLE_BACKGROUND+3", "STYLE_BORDERRADIUS-1", "STYLE_FONTSIZEMENU", ...) by its values. A
// bright base colour (mean of its channels above 127) takes the bright factors of each code.
// Replacing the engine-colours group hands the engine its display colours.
#include <QString>

namespace GUI {

class CTheme {
public:
    CTheme() = delete;

    // The groups of codes a replacement covers (a mask of them).
    enum EGroup {
        eBackground = 1,
        eBorderColor = 2,
        eBoxColor = 4,
        eRadius = 8,
        eTextColor = 16,
        eMainColor = 32,
        eProgressBarText = 64,
        eSelectColor = 128,
        eEngineColors = 134217728,
        eAll = 2147483647,
    };
    static constexpr int kFreeStyleCode = 99;

    struct SValues {
        int code = 2;
        int color = 0x5F5F5F;
        bool border = false;  // rounded design
        int fontSize = 1;
    };

    // The codes of text replaced for theme: its scheme's base colour (the free colour and rounded
    // design for code 99; the last scheme for any other code), then the font sizes.
    static QString Replace(QString text, const SValues& theme, int mask = eAll);
    // The colour and radius codes of text replaced for a base colour and design.
    static QString ReplaceFromColor(QString text, int red, int green, int blue, bool rounded, int mask);
    // "rrggbb" of the channels scaled by factor, each cut to 0..255.
    static QString RGBToHexString(int red, int green, int blue, float factor);
    // What a click on scheme i (0..6) of the "Styles..." menu stores: its code, colour and design.
    static SValues SchemeChoice(int i, int fontSize);

    // The values of stylecode.ini in the settings folder (with a trailing "/"): each its default when
    // the file is missing, 0 (false) when only its key is or it is no number.
    static int StoredCode(const QString& settingsPath);
    static int StoredColor(const QString& settingsPath);
    static bool StoredBorder(const QString& settingsPath);
    static int StoredFontSize(const QString& settingsPath);
    static void Store(const QString& settingsPath, const SValues& theme);
};

}  // namespace GUI
