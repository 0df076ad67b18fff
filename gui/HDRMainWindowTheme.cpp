// HDRMainWindow: the theme. Style sheets carry theme codes in place of colours, radii and font
// sizes; ReplaceStyleSheetCodes turns them into the current theme's values. The theme state lives
// in stylecode.ini and is chosen in the "Styles..." and "Fontsize..." menus.
#include <QColorDialog>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <iostream>

#include "CEngineState.h"
#include "CPlaceholderDock.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"

namespace {

// One replacement rule: the code as it stands in a style sheet and the factors for the base
// colour. ReplaceStyleSheetCodes picks the base colour, ReplaceStyleSheetCodefromColor decides
// between bright and dark, and replaceSteps applies a table of these rules.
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
// In the bright scheme 0xBFBFBF the bare code gives 191 * 0.7 = 133, so "858585".
constexpr StyleStep kBorder[] = {
    {"STYLE_BORDERCOLOR+3", 0.73f, 0.38f},
    {"STYLE_BORDERCOLOR+2", 0.72f, 0.37f},
    {"STYLE_BORDERCOLOR+1", 0.71f, 0.36f},
    {"STYLE_BORDERCOLOR", 0.7f, 0.25f},
};
// The -1 form also begins with the bare code, so it too has to stand before it.
constexpr StyleStep kBox[] = {
    {"STYLE_BOXCOLOR+1", 0.91f, 0.51f},
    {"STYLE_BOXCOLOR-1", 0.89f, 0.49f},
    {"STYLE_BOXCOLOR", 0.9f, 0.5f},
};
// Applied to the grey mean of the base colour, not to its channels. Dark themes use factors above
// 1 and get light text, bright themes factors below 1 and dark text: mean 91 gives 182 ("b6b6b6"),
// mean 191 gives 76 ("4c4c4c").
constexpr StyleStep kText[] = {
    {"STYLE_TEXTCOLOR-9", 0.31f, 1.55f}, {"STYLE_TEXTCOLOR-8", 0.32f, 1.6f},  {"STYLE_TEXTCOLOR-4", 0.36f, 1.8f},
    {"STYLE_TEXTCOLOR-1", 0.39f, 1.95f}, {"STYLE_TEXTCOLOR+1", 0.41f, 2.05f}, {"STYLE_TEXTCOLOR+2", 0.42f, 2.1f},
    {"STYLE_TEXTCOLOR", 0.4f, 2.0f},
};
// Some bright factors exceed 1, so a light free colour can pass 255; RGBToHexString limits it.
constexpr StyleStep kMain[] = {
    {"STYLE_MAINCOLOR-2", 0.98f, 0.78f}, {"STYLE_MAINCOLOR-1", 0.99f, 0.79f}, {"STYLE_MAINCOLOR+1", 1.01f, 0.81f},
    {"STYLE_MAINCOLOR+2", 1.02f, 0.82f}, {"STYLE_MAINCOLOR+3", 1.03f, 0.83f}, {"STYLE_MAINCOLOR+5", 1.15f, 0.93f},
    {"STYLE_MAINCOLOR", 1.0f, 0.8f},
};

// The values are complete CSS lengths with their unit, so a sheet writes the code without "px".
struct RadiusStep {
    const char* code;
    const char* rounded;
    const char* square;
};
// Applied from top to bottom. If the bare code came first, "STYLE_BORDERRADIUS-1" would turn into
// "6px-1" and no longer match its own rule.
constexpr RadiusStep kRadius[] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

// The size is picked by the font-size level 0 to 2, which is the index into the array.
struct FontStep {
    const char* code;
    const char* size[3];  // by font-size level
};
// No code here begins another one, so the order does not matter.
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
    // Packed as 0xRRGGBB, like the other theme colours.
    int color;
    bool rounded;
};
// These values are only stored. While a fixed scheme is active, painting uses kSchemeColors:
// "StyleSheet 1" stores 0x635F67 but draws from 0x585565.
constexpr SchemeChoice kSchemeChoices[7] = {{0x635F67, true}, {0x67675F, false}, {0x676767, true}, {0xBFBFBF, false},
                                            {0x5F5F67, true}, {0x6F5F5F, false}, {0x6F675F, true}};

// Lies outside the indexes 0 to 6, so it cannot be mistaken for a fixed scheme. Only with this
// code do the stored colour and rounding take effect.
constexpr int kFreeStyleCode = 99;

// Replaces every occurrence in text, step by step in table order. The inserted value is bare hex,
// so the "#" has to stand in the sheet.
void replaceSteps(QString& text, const StyleStep* steps, size_t n, int r, int g, int b, bool bright)
{
    for (size_t i = 0; i < n; ++i)
        text.replace(QLatin1String(steps[i].code),
                     HDRMainWindow::RGBToHexString(r, g, b, bright ? steps[i].bright : steps[i].dark));
}

// Packs the scaled channels without limiting them, so f must not exceed 1, or a channel could
// spill into its neighbour. Base 0xBFBFBF with 0.8 gives 0x989898.
int scaledColor(int r, int g, int b, float f)
{
    return static_cast<int>(r * f) << 16 | static_cast<int>(g * f) << 8 | static_cast<int>(b * f);
}

}  // namespace

// The index is the style code. QT_TR_NOOP only marks the texts for translation; the translating
// happens in tr() when the menu title is set.
const char* const HDRMainWindow::kStyleSheetNames[7] = {
    QT_TR_NOOP("StyleSheet 1"), QT_TR_NOOP("StyleSheet 2"), QT_TR_NOOP("StyleSheet 3"), QT_TR_NOOP("StyleSheet 4"),
    QT_TR_NOOP("StyleSheet 5"), QT_TR_NOOP("StyleSheet 6"), QT_TR_NOOP("StyleSheet 7")};
const char* const HDRMainWindow::kStyleSheetFreeName = QT_TR_NOOP("StyleSheet free");
const char* const HDRMainWindow::kFontSizeNames[3] = {QT_TR_NOOP("Fontsize 1"), QT_TR_NOOP("Fontsize 2"),
                                                      QT_TR_NOOP("Fontsize 3")};

// Scales each channel, cuts off the fraction and returns six hex digits without "#". (88, 85, 101)
// with 0.4 becomes 35, 34, 40 and thus "232228".
QString HDRMainWindow::RGBToHexString(int red, int green, int blue, float factor)
{
    auto scale = [factor](int c) {
        const float v = static_cast<float>(c) * factor;
        int i = static_cast<int>(v);
        // The limit keeps a channel within its byte: 250 * 1.15 is 287, which in green would
        // otherwise carry over into red.
        return i < 0 ? 0 : (i > 255 ? 255 : i);
    };
    const int value = scale(red) * 65536 + scale(green) * 256 + scale(blue);
    // Leading zeros are needed for dark reds: blue 255 alone would give "ff", which is not a
    // six-digit colour.
    return QString::number(value, 16).rightJustified(6, QLatin1Char('0'));
}

// Turns the theme state into a base colour and a rounding flag and leaves the colour codes to
// ReplaceStyleSheetCodefromColor. Fixed schemes use the square radii; only the free style can be
// rounded. Code 3 gives 0xBFBFBF, an unknown code such as 42 gives 0x645446.
QString HDRMainWindow::ReplaceStyleSheetCodes(QString text, int mask) const
{
    int color = d->m_iStyleCode >= 0 && d->m_iStyleCode < 7 ? kSchemeColors[d->m_iStyleCode] : kSchemeColors[6];
    bool rounded = false;
    if (d->m_iStyleCode == kFreeStyleCode) {
        color = d->m_iStyleColor;
        rounded = d->m_bStyleBorder;
    }
    text = ReplaceStyleSheetCodefromColor(text, color >> 16 & 0xFF, color >> 8 & 0xFF, color & 0xFF, rounded, mask);
    // The check keeps the index inside size[]. With any other level the font codes stay in the
    // text.
    if (d->m_iStyleFontSize >= 0 && d->m_iStyleFontSize <= 2)
        for (const FontStep& f : kFont) text.replace(QLatin1String(f.code), QLatin1String(f.size[d->m_iStyleFontSize]));
    return text;
}

// Replaces the groups selected by mask and leaves the codes of the others in the text, so a caller
// can handle a sheet partly.
QString HDRMainWindow::ReplaceStyleSheetCodefromColor(QString text, int red, int green, int blue, bool rounded,
                                                      int mask) const
{
    // One grey mean decides for the whole theme. Scheme 0 has (88 + 85 + 101) / 3 = 91 and is
    // dark; of the fixed schemes only 0xBFBFBF, with 191, is bright.
    const int mean = (red + green + blue) / 3;
    const bool bright = mean > 127;
    if (mask & eSTYLE_BACKGROUND) replaceSteps(text, kBackground, std::size(kBackground), red, green, blue, bright);
    if (mask & eSTYLE_BORDERCOLOR) replaceSteps(text, kBorder, std::size(kBorder), red, green, blue, bright);
    // This bit changes no text: it passes display colours to the engine state. A call with it has
    // an effect beyond the returned string, although the method is const.
    if (mask & eSTYLE_ENGINECOLORS) {
        SEngineDisplayColors c;
        // The same factors as for the bare STYLE_BACKGROUND in kBackground; a change there belongs
        // here too, or engine pictures and widgets will differ.
        c.background = scaledColor(red, green, blue, bright ? 0.8f : 0.4f);
        c.highlight = 0xFFFFFF;
        c.highlightOpacity = 0.09f;
        c.line = bright ? 0x5F5F5F : 0xAFAFAF;
        c.fill = bright ? 0x7F7F7F : 0x9F9F9F;
        c.border = bright ? 0x4F4F4F : 0x2F2F2F;
        CEngineState::SetDisplayColors(c);
    }
    if (mask & eSTYLE_BOXCOLOR) replaceSteps(text, kBox, std::size(kBox), red, green, blue, bright);
    if (mask & eSTYLE_PROBARTEXT)
        text.replace(QLatin1String("STYLE_PROBARTEXTCOL"), QLatin1String(bright ? "212121" : "f1e7df"));
    // The mean is given for all three channels, so text stays a neutral grey even on a tinted
    // base.
    if (mask & eSTYLE_TEXTCOLOR) replaceSteps(text, kText, std::size(kText), mean, mean, mean, bright);
    if (mask & eSTYLE_SELECTCOLOR)
        text.replace(QLatin1String("STYLE_SELECTCOLOR"), QLatin1String(bright ? "7fff7f" : "57af57"));
    if (mask & eSTYLE_MAINCOLOR) replaceSteps(text, kMain, std::size(kMain), red, green, blue, bright);
    if (mask & eSTYLE_RADIUS)
        for (const RadiusStep& r : kRadius)
            text.replace(QLatin1String(r.code), QLatin1String(rounded ? r.rounded : r.square));
    return text;
}

// Starts from the resource each time, because an applied sheet holds no codes any more and could
// not be converted to another theme. If the resource cannot be opened, the current sheet stays.
void HDRMainWindow::setStyleSheetFromCSS()
{
    QFile file(QStringLiteral(":/styles/style_flat.css"));
    if (!file.open(QIODevice::ReadOnly)) return;
    const QString css = QString::fromUtf8(file.readAll());
    file.close();
    setStyleSheet(ReplaceStyleSheetCodes(css));
}

namespace {

// Six rules that differ between the red and the green button only in the normal state's gradient.
QString buttonStyle(const char* top, const char* bottom)
{
    // Among rules of equal weight the later one wins, so :pressed must stay behind :hover and
    // :checked, or a hovered button would not look pressed.
    return QStringLiteral(
               "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 %1, stop: 1 %2); "
               "border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #1f1f1f, stop: 1 #3f3f3f); "
               "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
               "QPushButton:disabled { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
               "#STYLE_BACKGROUND+4, stop: 1 #STYLE_BACKGROUND+5); border: 1px solid qlineargradient(x1: 0, y1: 0, "
               "x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: "
               "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR-4; } "
               "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
               "#STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: "
               "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
               "QPushButton:hover:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
               "#STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: 1px solid #STYLE_MAINCOLOR+3; "
               "border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
               "QPushButton:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
               "#STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; border-radius: "
               "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
               "QPushButton:pressed { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
               "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); border: 1px solid qlineargradient(x1: 0, y1: 0, "
               "x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: "
               "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; }")
        .arg(QLatin1String(top), QLatin1String(bottom));
}

}  // namespace

void HDRMainWindow::SetButtonStyleRed(QPushButton* button) const
{
    // The codes are resolved with the theme of this moment. The button keeps these colours after a
    // theme change until the method is called for it again.
    if (button) button->setStyleSheet(ReplaceStyleSheetCodes(buttonStyle("#8f6f6f", "#7f5f5f")));
}

void HDRMainWindow::SetButtonStyleGreen(QPushButton* button) const
{
    if (button) button->setStyleSheet(ReplaceStyleSheetCodes(buttonStyle("#6f8f6f", "#5f7f5f")));
}

// The menu has a sheet of its own with resolved codes, so it must be set again after each theme
// change, as styleSheetActClicked does.
void HDRMainWindow::SetStylesheetSendResultImageToMenu()
{
    if (!d->sendResultImageToMenu) return;
    d->sendResultImageToMenu->setStyleSheet(ReplaceStyleSheetCodes(QStringLiteral(
        "QMenu { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop: 1 "
        "#STYLE_BACKGROUND+2); font: bold 11px; border: 1px solid #STYLE_BORDERCOLOR; color: #STYLE_TEXTCOLOR; } "
        "QMenu::item { spacing: 25px; padding: 8px 40px 8px 40px; border: 1px solid transparent; color: "
        "#STYLE_TEXTCOLOR; } QMenu::item:selected { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
        "#STYLE_MAINCOLOR-1, stop: 1 #STYLE_MAINCOLOR); color: #STYLE_TEXTCOLOR; }")));
}

// ---- stylecode.ini ---------------------------------------------------------------------------

namespace {

// The value of one key of stylecode.ini: the default when the file is missing, 0 when only the key
// is (a text that is no number reads as 0 as well).
int readStyleValue(const QString& settingsPath, const char* key, int fileMissingDefault)
{
    const QString path = settingsPath + "stylecode.ini";
    // QSettings opens a missing file without an error, so this check alone separates the two
    // cases: no file gives the caller's default, a file without the key gives 0.
    if (!QFileInfo::exists(path)) return fileMissingDefault;
    QSettings settings(path, QSettings::IniFormat);
    return settings.value(QLatin1String(key), QString()).toInt();
}

}  // namespace

// Without a file the code is 2, which is "StyleSheet 3" with base colour 0x656565.
int HDRMainWindow::StyleCodeFromFolderSettings() const
{
    const int v = readStyleValue(d->m_sSettingsPath, "stylecode", 2);
    std::cout << "StyleCodeFromFolderSettings: " << v << std::endl;
    return v;
}

int HDRMainWindow::StyleColorFromFolderSettings() const
{
    const int v = readStyleValue(d->m_sSettingsPath, "stylecolor", 0x5F5F5F);
    // std::hex stays in force on the stream, so std::dec has to follow, or later numbers would be
    // printed in hex too.
    std::cout << "StyleColorFromFolderSettings: " << std::hex << static_cast<unsigned>(v) << std::dec << std::endl;
    return v;
}

// Does not use readStyleValue: a missing file and a missing key both mean false here.
bool HDRMainWindow::StyleBorderFromFolderSettings() const
{
    const QString path = d->m_sSettingsPath + "stylecode.ini";
    bool v = false;
    if (QFileInfo::exists(path)) v = QSettings(path, QSettings::IniFormat).value("styleborder", false).toBool();
    std::cout << "StyleBorderFromFolderSettings: " << (v ? 1 : 0) << std::endl;
    return v;
}

int HDRMainWindow::StyleFontSizeFromFolderSettings() const
{
    const int v = readStyleValue(d->m_sSettingsPath, "stylefontsize", 1);
    std::cout << "StyleFontSizeFromFolderSettings: " << v << std::endl;
    return v;
}

// Changes the file and the members together. The FromFolderSettings methods read the file while
// painting reads the members, so setting only one side would make them disagree.
void HDRMainWindow::StyleCodeToFolderSettings(int code, int color, bool border, int fontSize)
{
    {
        // The inner block ends the life of the settings object, which writes the values to the
        // file before the members are changed.
        QSettings settings(d->m_sSettingsPath + "stylecode.ini", QSettings::IniFormat);
        settings.setValue("stylecode", code);
        settings.setValue("stylecolor", color);
        settings.setValue("styleborder", border);
        settings.setValue("stylefontsize", fontSize);
    }
    d->m_iStyleCode = code;
    d->m_iStyleColor = color;
    d->m_bStyleBorder = border;
    d->m_iStyleFontSize = fontSize;
}

// Shows the active style in the menu's title, icon and check marks. A code that is neither 0 to 6
// nor 99 keeps the old title and icon and leaves all entries unchecked.
void HDRMainWindow::setStyleCodeMenuActTextIcon()
{
    QString entry, icon;
    if (d->m_iStyleCode >= 0 && d->m_iStyleCode < 7) {
        entry = tr(kStyleSheetNames[d->m_iStyleCode]);
        // Icon names count from 1, so code 2 uses "StyleSheet3".
        icon = QStringLiteral("StyleSheet%1").arg(d->m_iStyleCode + 1);
    } else if (d->m_iStyleCode == kFreeStyleCode) {
        entry = tr(kStyleSheetFreeName);
        icon = QStringLiteral("StyleSheetFree");
    }
    if (d->stylesMenu && !entry.isEmpty()) {
        d->stylesMenu->setTitle(tr("Styles...") + " (" + entry + ")");
        d->stylesMenu->setIcon(QIcon::fromTheme(icon));
    }
    for (int i = 0; i < 7; ++i) d->styleSheetActs[i]->setChecked(d->m_iStyleCode == i);
    d->styleSheetFreeAct->setChecked(d->m_iStyleCode == kFreeStyleCode);
}

void HDRMainWindow::setStyleFontSizeMenuActTextIcon()
{
    // Level 0 uses "FontSize1"; a level outside 0 to 2 keeps the old icon, and the loop below then
    // unchecks all three entries.
    if (d->fontSizeMenu && d->m_iStyleFontSize >= 0 && d->m_iStyleFontSize <= 2)
        d->fontSizeMenu->setIcon(QIcon::fromTheme(QStringLiteral("FontSize%1").arg(d->m_iStyleFontSize + 1)));
    for (int i = 0; i < 3; ++i) d->fontSizeActs[i]->setChecked(d->m_iStyleFontSize == i);
}

// color and rounded carry the current values in. They are left untouched when the result is false.
bool HDRMainWindow::runStyleSelectWindow(int& color, bool& rounded)
{
    // The style dialog proper (colour field and rounded-design box) is not built yet: a colour
    // dialog takes its place and leaves the rounded design as it was.
    const QColor chosen =
        QColorDialog::getColor(QColor::fromRgb(static_cast<QRgb>(color)), this, tr("Interface Stil anpassen"));
    // A cancelled dialog returns an invalid colour.
    if (!chosen.isValid()) return false;
    // rgb() has the alpha byte on top. Without the mask 0xFF5F5F67 would never equal the stored
    // 0x5F5F67, and the caller would see a change where there is none.
    color = static_cast<int>(chosen.rgb() & 0xFFFFFF);
    (void)rounded;
    return true;
}

// One slot for the style, free-style and font-size entries. It starts from the stored values and
// changes only those the clicked entry stands for, so a font click keeps the style and a style
// click keeps the font.
void HDRMainWindow::styleSheetActClicked()
{
    const int oldCode = StyleCodeFromFolderSettings();
    const int oldColor = StyleColorFromFolderSettings();
    const bool oldBorder = StyleBorderFromFolderSettings();
    const int oldFont = StyleFontSizeFromFolderSettings();
    int code = oldCode, color = oldColor, font = oldFont;
    bool border = oldBorder;

    // The entry is recognised by the signal's sender. In a direct call no entry matches, and the
    // method ends in the branch for an unchanged theme.
    QObject* s = sender();
    for (int i = 0; i < 7; ++i)
        if (s == d->styleSheetActs[i]) {
            code = i;
            color = kSchemeChoices[i].color;
            border = kSchemeChoices[i].rounded;
        }
    if (s == d->styleSheetFreeAct) {
        // The dialog works on copies, so a cancelled choice leaves the old colour and rounding in
        // place.
        int c = oldColor;
        bool r = oldBorder;
        if (runStyleSelectWindow(c, r)) {
            color = c;
            border = r;
        }
        // The style turns free only if the dialog changed something. From scheme 4 with 0x5F5F67
        // stored, choosing 0x336699 gives code 99, while cancelling stays at 4.
        if (color != oldColor || border != oldBorder) code = kFreeStyleCode;
    }
    for (int i = 0; i < 3; ++i)
        if (s == d->fontSizeActs[i]) font = i;

    // Must come before the comparison and the refresh below, because the check marks and all style
    // sheets are built from the members set here.
    StyleCodeToFolderSettings(code, color, border, font);
    if (code == oldCode && color == oldColor && border == oldBorder && font == oldFont) {
        // Qt toggled the clicked entry; the menus keep showing the unchanged theme.
        for (int i = 0; i < 7; ++i) d->styleSheetActs[i]->setChecked(d->m_iStyleCode == i);
        d->styleSheetFreeAct->setChecked(d->m_iStyleCode == kFreeStyleCode);
        for (int i = 0; i < 3; ++i) d->fontSizeActs[i]->setChecked(d->m_iStyleFontSize == i);
        return;
    }

    // From here on everything that was built with the old theme is refreshed.
    setStyleCodeMenuActTextIcon();
    setStyleFontSizeMenuActTextIcon();
    setStyleSheetFromCSS();
    // Passes the preview its own frame mode again, so the mode stays while the frame colour is
    // updated.
    if (d->m_pImagePreview) d->m_pImagePreview->updateFrameColor(d->m_pImagePreview->FrameMode());
    SetStylesheetSendResultImageToMenu();
    if (d->m_pPresetsDockWidget && d->m_pPresetsDockWidget->isHidden()) updateExposureDisplay(false, true, false);
    if (d->m_pPostProcessingDockWidget && d->m_pPostProcessingDockWidget->isVisible())
        d->m_pPostProcessingDockWidget->update();
    UpdateCompareWindow();
    // Must run before the next line, which hands the text built here to the start dock.
    setDefaultWelcomeTextWithBackground();
    if (d->m_pInfoDockWidgetStart) d->m_pInfoDockWidgetStart->UpdateText(d->m_sDefaultWelcomeText);
    if (d->m_pImagePreview && series()) d->m_pImagePreview->OnSwapImage(false);
}
