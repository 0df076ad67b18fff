/*
 * Turns a stored theme into concrete colours, radii and font sizes by plain text replacement.
 * Replace picks the base colour and design, hands them to ReplaceFromColor for the groups in the
 * mask, and then fills in the font sizes itself. The factor tables drive the colours, and their
 * order matters because each code is searched as a plain substring. The Stored functions and Store
 * read and write the same four keys of one ini file, so a theme saved by Store is what the next
 * reads return.
 */
#include "CTheme.h"

#include <QFileInfo>
#include <QSettings>
#include <iterator>

#include "CEngineState.h"

namespace GUI {

namespace {

struct StyleStep {
    const char* code;
    float bright;  // factor in a bright theme (mean of the base colour above 127)
    float dark;
};

// Within a group the stepped forms come before the bare code, which begins each of them.
constexpr StyleStep kBackground[] = {
    {"STYLE_BACKGROUND+9", 0.89f, 1.0f},  {"STYLE_BACKGROUND+6", 0.86f, 0.8f},  {"STYLE_BACKGROUND+5", 0.85f, 0.65f},
    {"STYLE_BACKGROUND+4", 0.84f, 0.6f},  {"STYLE_BACKGROUND+3", 0.83f, 0.55f}, {"STYLE_BACKGROUND+2", 0.82f, 0.5f},
    {"STYLE_BACKGROUND+1", 0.81f, 0.45f}, {"STYLE_BACKGROUND", 0.8f, 0.4f},
};
constexpr StyleStep kBorder[] = {
    {"STYLE_BORDERCOLOR+3", 0.73f, 0.38f},
    {"STYLE_BORDERCOLOR+2", 0.72f, 0.37f},
    {"STYLE_BORDERCOLOR+1", 0.71f, 0.36f},
    {"STYLE_BORDERCOLOR", 0.7f, 0.25f},
};
constexpr StyleStep kBox[] = {
    {"STYLE_BOXCOLOR+1", 0.91f, 0.51f},
    {"STYLE_BOXCOLOR-1", 0.89f, 0.49f},
    {"STYLE_BOXCOLOR", 0.9f, 0.5f},
};
constexpr StyleStep kText[] = {
    {"STYLE_TEXTCOLOR-9", 0.31f, 1.55f}, {"STYLE_TEXTCOLOR-8", 0.32f, 1.6f},  {"STYLE_TEXTCOLOR-4", 0.36f, 1.8f},
    {"STYLE_TEXTCOLOR-1", 0.39f, 1.95f}, {"STYLE_TEXTCOLOR+1", 0.41f, 2.05f}, {"STYLE_TEXTCOLOR+2", 0.42f, 2.1f},
    {"STYLE_TEXTCOLOR", 0.4f, 2.0f},
};
constexpr StyleStep kMain[] = {
    {"STYLE_MAINCOLOR-2", 0.98f, 0.78f}, {"STYLE_MAINCOLOR-1", 0.99f, 0.79f}, {"STYLE_MAINCOLOR+1", 1.01f, 0.81f},
    {"STYLE_MAINCOLOR+2", 1.02f, 0.82f}, {"STYLE_MAINCOLOR+3", 1.03f, 0.83f}, {"STYLE_MAINCOLOR+5", 1.15f, 0.93f},
    {"STYLE_MAINCOLOR", 1.0f, 0.8f},
};

struct RadiusStep {
    const char* code;
    const char* rounded;
    const char* square;
};
constexpr RadiusStep kRadius[] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

struct FontStep {
    const char* code;
    const char* size[3];  // by font-size level
};
constexpr FontStep kFont[] = {
    {"STYLE_FONTSIZEMENU", {"11px", "13px", "16px"}},
    {"STYLE_FONTSIZETOOLTIP", {"10px", "11px", "13px"}},
    {"STYLE_FONTSIZEHEADLINE", {"10px", "11px", "13px"}},
    {"STYLE_FONTSIZESPINBOX", {"11px", "11px", "13px"}},
};

// Base colour of the fixed schemes 0 to 6; any other code but 99 takes the last.
constexpr int kSchemeColors[7] = {0x585565, 0x64614B, 0x656565, 0xBFBFBF, 0x4F4F64, 0x644545, 0x645446};

// What a click on "StyleSheet 1" .. "StyleSheet 7" stores: colour and rounded design for the
// style dialog's next start.
struct SchemeChoice {
    int color;
    bool rounded;
};
constexpr SchemeChoice kSchemeChoices[7] = {{0x635F67, true}, {0x67675F, false}, {0x676767, true}, {0xBFBFBF, false},
                                            {0x5F5F67, true}, {0x6F5F5F, false}, {0x6F675F, true}};

// Replaces the codes in table order. With the bare code first, "STYLE_BACKGROUND+5" would become a
// colour followed by a stray "+5". For the base 0x656565 (101 per channel, dark) the bare
// background code gives 101 x 0.4 = 40, so "282828".
void replaceSteps(QString& text, const StyleStep* steps, size_t n, int r, int g, int b, bool bright)
{
    for (size_t i = 0; i < n; ++i)
        text.replace(QLatin1String(steps[i].code),
                     CTheme::RGBToHexString(r, g, b, bright ? steps[i].bright : steps[i].dark));
}

// Unlike RGBToHexString this does not clamp: a factor above 1 could push a channel into its
// neighbour. The callers' factors, 0.8 and 0.4, keep channels of 0..255 in range.
int scaledColor(int r, int g, int b, float f)
{
    return static_cast<int>(r * f) << 16 | static_cast<int>(g * f) << 8 | static_cast<int>(b * f);
}

// The value of one key of stylecode.ini: the default when the file is missing, 0 when only the key
// is (a text that is no number reads as 0 as well).
int readStyleValue(const QString& settingsPath, const char* key, int fileMissingDefault)
{
    const QString path = settingsPath + "stylecode.ini";
    if (!QFileInfo::exists(path)) return fileMissingDefault;
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(QLatin1String(key), QString()).toInt();
}

}  // namespace

QString CTheme::RGBToHexString(int red, int green, int blue, float factor)
{
    // Fractions are cut, not rounded: 191 x 0.8 = 152.8 gives 152. The clamp matters for factors
    // above 1, where 255 x 1.15 would otherwise carry into the next channel when the three are
    // packed into one number.
    auto scale = [factor](int c) {
        const float v = static_cast<float>(c) * factor;
        int i = static_cast<int>(v);
        return i < 0 ? 0 : (i > 255 ? 255 : i);
    };
    const int value = scale(red) * 65536 + scale(green) * 256 + scale(blue);
    // The padding keeps six digits when red is small: the value 0x000A0B would otherwise print as
    // "a0b", which a style sheet reads as a different, three-digit colour.
    return QString::number(value, 16).rightJustified(6, QLatin1Char('0'));
}

QString CTheme::Replace(QString text, const SValues& theme, int mask)
{
    int color = theme.code >= 0 && theme.code < 7 ? kSchemeColors[theme.code] : kSchemeColors[6];
    bool rounded = false;
    // Only the free style uses the colour and design in theme. A fixed scheme ignores both and is
    // drawn square, even when SchemeChoice stored a rounded design with it.
    if (theme.code == kFreeStyleCode) {
        color = theme.color;
        rounded = theme.border;
    }
    text = ReplaceFromColor(text, color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF, rounded, mask);
    // The font codes are replaced whatever the mask says. A level outside 0..2 leaves them in the
    // text, and also keeps the index inside the size array.
    if (theme.fontSize >= 0 && theme.fontSize <= 2)
        for (const FontStep& f : kFont) text.replace(QLatin1String(f.code), QLatin1String(f.size[theme.fontSize]));
    return text;
}

QString CTheme::ReplaceFromColor(QString text, int red, int green, int blue, bool rounded, int mask)
{
    // Integer division: channels 127, 127 and 128 have the mean 127 and still count as dark. This
    // one decision selects the column for every group below.
    const int mean = (red + green + blue) / 3;
    const bool bright = mean > 127;
    if (mask & eBackground) replaceSteps(text, kBackground, std::size(kBackground), red, green, blue, bright);
    if (mask & eBorderColor) replaceSteps(text, kBorder, std::size(kBorder), red, green, blue, bright);
    // A side effect that leaves the text alone. The bit is part of eAll, so a Replace call with
    // the default mask also sets the engine's colours; a caller that only wants text converted
    // must leave this group out of the mask.
    if (mask & eEngineColors) {
        SEngineDisplayColors c;
        c.background = scaledColor(red, green, blue, bright ? 0.8f : 0.4f);
        c.highlight = 0xFFFFFF;
        c.highlightOpacity = 0.09f;
        c.line = bright ? 0x5F5F5F : 0xAFAFAF;
        c.fill = bright ? 0x7F7F7F : 0x9F9F9F;
        c.border = bright ? 0x4F4F4F : 0x2F2F2F;
        CEngineState::SetDisplayColors(c);
    }
    if (mask & eBoxColor) replaceSteps(text, kBox, std::size(kBox), red, green, blue, bright);
    if (mask & eProgressBarText)
        text.replace(QLatin1String("STYLE_PROBARTEXTCOL"), QLatin1String(bright ? "212121" : "f1e7df"));
    // The text colour is a grey made from the mean, so it carries no tint of the base colour. In a
    // dark theme the factor 2.0 turns a mean of 101 into 202, "cacaca".
    if (mask & eTextColor) replaceSteps(text, kText, std::size(kText), mean, mean, mean, bright);
    if (mask & eSelectColor)
        text.replace(QLatin1String("STYLE_SELECTCOLOR"), QLatin1String(bright ? "7fff7f" : "57af57"));
    if (mask & eMainColor) replaceSteps(text, kMain, std::size(kMain), red, green, blue, bright);
    if (mask & eRadius)
        for (const RadiusStep& r : kRadius)
            text.replace(QLatin1String(r.code), QLatin1String(rounded ? r.rounded : r.square));
    return text;
}

CTheme::SValues CTheme::SchemeChoice(int i, int fontSize)
{
    // An index out of range gives the default values, including font level 1 in place of the one
    // passed in.
    if (i < 0 || i >= 7) return {};
    return {i, kSchemeChoices[i].color, kSchemeChoices[i].rounded, fontSize};
}

int CTheme::StoredCode(const QString& settingsPath) { return readStyleValue(settingsPath, "stylecode", 2); }

int CTheme::StoredColor(const QString& settingsPath) { return readStyleValue(settingsPath, "stylecolor", 0x5F5F5F); }

bool CTheme::StoredBorder(const QString& settingsPath)
{
    const QString path = settingsPath + "stylecode.ini";
    // The exists test comes first, so a missing file answers false without opening settings on it.
    return QFileInfo::exists(path) && QSettings(path, QSettings::IniFormat).value("styleborder", false).toBool();
}

int CTheme::StoredFontSize(const QString& settingsPath) { return readStyleValue(settingsPath, "stylefontsize", 1); }

void CTheme::Store(const QString& settingsPath, const SValues& theme)
{
    // The values are stored as given, without a range check; Replace copes with unknown codes and
    // levels when they are read back. QSettings writes pending changes at the latest when it is
    // destroyed at the end of this function.
    QSettings settings(settingsPath + "stylecode.ini", QSettings::IniFormat);
    settings.setValue("stylecode", theme.code);
    settings.setValue("stylecolor", theme.color);
    settings.setValue("styleborder", theme.border);
    settings.setValue("stylefontsize", theme.fontSize);
}

}  // namespace GUI
