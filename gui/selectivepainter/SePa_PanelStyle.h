#pragma once
// What the selective painter's panels share: the framed tool tips, the icons of the program's icon
// theme, the slider groove colours and the sizes this build gives buttons and gaps. Internal to the
// panels of gui/selectivepainter.
#include <QCoreApplication>
#include <QIcon>
#include <QString>

#include "Platform.h"

namespace SePa {

// Square tool and mode buttons, the 1:1 button.
inline constexpr int kButtonSize = Platform::kWindowsSizes ? 26 : 30;
// Windows at least this wide get the wide gaps between the rows of the paint panel.
inline constexpr int kWideWindow = 1500;
// The groove of the brush sliders and the zoom slider; the mask opacity slider ends in its colour.
inline constexpr const char* kSliderColours = "stop:0 #3f3f3f, stop:1 #bfbfbf";

// The translation of key in context, framed as every tool tip of the program.
inline QString ToolTip(const char* context, const char* key)
{
    const QString text = QCoreApplication::translate(context, key);
    if (Platform::kWindowsToolTips) return "<H4><p>" + text + "</p></H4><p></p>";
    return "<H3><p>" + text + "</p></H3><p></p>";
}

// The icon of that name in the icon theme; an empty icon when the theme lacks it.
inline QIcon ThemeIcon(const char* name) { return QIcon::fromTheme(QString::fromLatin1(name), QIcon()); }

}  // namespace SePa
