// HDRMainWindow: the theme. Style sheets carry theme codes in place of colours, radii and font
// sizes; ReplaceStyleSheetCodes turns them into the current theme's values. The theme state lives
// in stylecode.ini and is chosen in the "Styles..." and "Fontsize..." menus.
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <iostream>

#include "CTheme.h"
#include "HDRImagePreview.h"
#include "HDRMainWindow.h"
#include "HDRMainWindowPrivate.h"
#include "HDRPostProcessingDockWidget.h"
#include "HDRPresetsDockWidget.h"
#include "HDRStyleSelectWindow.h"

namespace {

// Turns the chosen scheme, colour, border and font size into style sheets and menu marks. A click
// in either menu ends in styleSheetActClicked, which reads the stored values, changes the ones the
// clicked entry stands for, stores the result and sets it as the running theme. Theme codes are
// replaced at the moment a style sheet is set, so after a change the slot rebuilds the sheets one
// after another. The new theme has to be set before any of them is rebuilt.
constexpr int kFreeStyleCode = GUI::CTheme::kFreeStyleCode;

}  // namespace

// The index is the style code, 0 to 6. QT_TR_NOOP only marks the words for the translation files;
// tr() translates them where they are shown, so they follow the current language.
const char* const HDRMainWindow::kStyleSheetNames[7] = {
    QT_TR_NOOP("StyleSheet 1"), QT_TR_NOOP("StyleSheet 2"), QT_TR_NOOP("StyleSheet 3"), QT_TR_NOOP("StyleSheet 4"),
    QT_TR_NOOP("StyleSheet 5"), QT_TR_NOOP("StyleSheet 6"), QT_TR_NOOP("StyleSheet 7")};
const char* const HDRMainWindow::kStyleSheetFreeName = QT_TR_NOOP("StyleSheet free");
// The index is the stored font size, 0 to 2.
const char* const HDRMainWindow::kFontSizeNames[3] = {QT_TR_NOOP("Fontsize 1"), QT_TR_NOOP("Fontsize 2"),
                                                      QT_TR_NOOP("Fontsize 3")};

QString HDRMainWindow::RGBToHexString(int red, int green, int blue, float factor)
{
    return GUI::CTheme::RGBToHexString(red, green, blue, factor);
}

// Works with the theme that Theme() returns at the time of the call, so text replaced earlier
// keeps the old values until it is replaced again.
QString HDRMainWindow::ReplaceStyleSheetCodes(QString text, int mask) const
{
    return GUI::CTheme::Replace(text, Theme(), mask);
}

// The colour and the rounding come from the arguments and not from Theme(), so a text can be
// styled for a colour that is not the current one.
QString HDRMainWindow::ReplaceStyleSheetCodefromColor(QString text, int red, int green, int blue, bool rounded,
                                                      int mask) const
{
    return GUI::CTheme::ReplaceFromColor(text, red, green, blue, rounded, mask);
}

void HDRMainWindow::setStyleSheetFromCSS()
{
    // The path names a resource built into the program, not a file on disk. If it cannot be
    // opened, the window keeps the style sheet it has. Once set, the sheet also applies to the
    // window's child widgets.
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
    // The STYLE_ codes are still in the returned text, so a caller has to pass it through
    // ReplaceStyleSheetCodes. Between rules of equal weight Qt takes the later one: :pressed
    // therefore stands after :hover, or an unchecked button would keep its hover look while the
    // mouse button is down.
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
    // The codes are replaced now, so a later theme change reaches this button only when the method
    // is called again. A null button is ignored.
    if (button) button->setStyleSheet(ReplaceStyleSheetCodes(buttonStyle("#8f6f6f", "#7f5f5f")));
}

void HDRMainWindow::SetButtonStyleGreen(QPushButton* button) const
{
    if (button) button->setStyleSheet(ReplaceStyleSheetCodes(buttonStyle("#6f8f6f", "#5f7f5f")));
}

// The menu carries a style sheet of its own with the values filled in, which is why
// styleSheetActClicked calls this again after a theme change.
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

int HDRMainWindow::StyleCodeFromFolderSettings() const
{
    // Read from the settings folder and not from m_iStyleCode: styleSheetActClicked takes the
    // stored values as the old state it compares with.
    const int v = GUI::CTheme::StoredCode(d->m_sSettingsPath);
    std::cout << "StyleCodeFromFolderSettings: " << v << std::endl;
    return v;
}

int HDRMainWindow::StyleColorFromFolderSettings() const
{
    const int v = GUI::CTheme::StoredColor(d->m_sSettingsPath);
    // std::hex stays in force on the stream, so std::dec has to follow, or numbers printed later,
    // such as the font size, would appear in hexadecimal.
    std::cout << "StyleColorFromFolderSettings: " << std::hex << static_cast<unsigned>(v) << std::dec << std::endl;
    return v;
}

bool HDRMainWindow::StyleBorderFromFolderSettings() const
{
    const bool v = GUI::CTheme::StoredBorder(d->m_sSettingsPath);
    std::cout << "StyleBorderFromFolderSettings: " << (v ? 1 : 0) << std::endl;
    return v;
}

int HDRMainWindow::StyleFontSizeFromFolderSettings() const
{
    const int v = GUI::CTheme::StoredFontSize(d->m_sSettingsPath);
    std::cout << "StyleFontSizeFromFolderSettings: " << v << std::endl;
    return v;
}

// The file and the running theme get the same four values, so they agree after each call. It must
// run before style sheets are rebuilt, since ReplaceStyleSheetCodes works from the running theme.
void HDRMainWindow::StyleCodeToFolderSettings(int code, int color, bool border, int fontSize)
{
    GUI::CTheme::Store(d->m_sSettingsPath, {code, color, border, fontSize});
    SetTheme({code, color, border, fontSize});
}

void HDRMainWindow::setStyleCodeMenuActTextIcon()
{
    QString entry, icon;
    // Codes count from 0 but names and icons from 1: code 2 gives the entry "StyleSheet 3" and the
    // icon StyleSheet3. Any other code leaves the entry empty, so the menu keeps its title and
    // icon while all marks below are cleared.
    if (d->m_iStyleCode >= 0 && d->m_iStyleCode < 7) {
        entry = tr(kStyleSheetNames[d->m_iStyleCode]);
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
    // Size 0 shows the icon FontSize1. A size outside 0 to 2 keeps the icon and leaves no entry
    // marked.
    if (d->fontSizeMenu && d->m_iStyleFontSize >= 0 && d->m_iStyleFontSize <= 2)
        d->fontSizeMenu->setIcon(QIcon::fromTheme(QStringLiteral("FontSize%1").arg(d->m_iStyleFontSize + 1)));
    for (int i = 0; i < 3; ++i) d->fontSizeActs[i]->setChecked(d->m_iStyleFontSize == i);
}

// Both parameters go in as the starting values and come out as the choice. On false there was no
// window and they are unchanged. exec() blocks until the window closes; the caller finds out
// whether anything changed by comparing the values.
bool HDRMainWindow::runStyleSelectWindow(int& color, bool& rounded)
{
    auto* window = qobject_cast<HDRStyleSelectWindow*>(d->m_pStyleSelectWindow);
    if (!window) return false;
    window->SetData(color, rounded);
    window->exec();
    color = window->Color();
    rounded = window->RoundDesign();
    return true;
}

// One slot serves the scheme, free style and font size entries. The new values start as copies of
// the stored ones, so whatever the clicked entry does not concern is written back as it was.
void HDRMainWindow::styleSheetActClicked()
{
    const int oldCode = StyleCodeFromFolderSettings();
    const int oldColor = StyleColorFromFolderSettings();
    const bool oldBorder = StyleBorderFromFolderSettings();
    const int oldFont = StyleFontSizeFromFolderSettings();
    int code = oldCode, color = oldColor, font = oldFont;
    bool border = oldBorder;

    // sender() names the clicked action only while Qt runs this as a slot. In a direct call it is
    // null.
    QObject* s = sender();
    for (int i = 0; i < 7; ++i)
        if (s == d->styleSheetActs[i]) {
            // Only code, colour and border are taken over from the choice, so a scheme never
            // changes the font size.
            const GUI::CTheme::SValues choice = GUI::CTheme::SchemeChoice(i, font);
            code = choice.code;
            color = choice.color;
            border = choice.border;
        }
    if (s == d->styleSheetFreeAct) {
        int c = oldColor;
        bool r = oldBorder;
        if (runStyleSelectWindow(c, r)) {
            color = c;
            border = r;
        }
        // The free code is set only if the window changed something: opened from code 2 and closed
        // with the same colour and border, the theme stays at code 2.
        if (color != oldColor || border != oldBorder) code = kFreeStyleCode;
    }
    for (int i = 0; i < 3; ++i)
        if (s == d->fontSizeActs[i]) font = i;

    StyleCodeToFolderSettings(code, color, border, font);
    // Compared after storing. With nothing changed, the rebuilding of all style sheets below is
    // skipped.
    if (code == oldCode && color == oldColor && border == oldBorder && font == oldFont) {
        // Qt toggled the clicked entry; the menus keep showing the unchanged theme.
        for (int i = 0; i < 7; ++i) d->styleSheetActs[i]->setChecked(d->m_iStyleCode == i);
        d->styleSheetFreeAct->setChecked(d->m_iStyleCode == kFreeStyleCode);
        for (int i = 0; i < 3; ++i) d->fontSizeActs[i]->setChecked(d->m_iStyleFontSize == i);
        return;
    }

    setStyleCodeMenuActTextIcon();
    setStyleFontSizeMenuActTextIcon();
    setStyleSheetFromCSS();
    if (d->m_pImagePreview) d->m_pImagePreview->updateFrameColor(d->m_pImagePreview->FrameMode());
    SetStylesheetSendResultImageToMenu();
    if (d->m_pPresetsDockWidget && d->m_pPresetsDockWidget->isHidden()) updateExposureDisplay(false, true, false);
    if (d->m_pPostProcessingDockWidget) d->m_pPostProcessingDockWidget->SetDynamicStyleSheets();
    if (d->m_pPostProcessingDockWidget && d->m_pPostProcessingDockWidget->isVisible())
        d->m_pPostProcessingDockWidget->update();
    UpdateCompareWindow();
    // Must come before the next line: it rebuilds m_sDefaultWelcomeText, which the start dock is
    // then given.
    setDefaultWelcomeTextWithBackground();
    if (d->m_pInfoDockWidgetStart) d->m_pInfoDockWidgetStart->UpdateText(d->m_sDefaultWelcomeText);
    if (d->m_pImagePreview && series()) d->m_pImagePreview->OnSwapImage(false);
}
