#pragma once
// The texts of the post-processing dock's panels: every panel translates in the dock's context, and tool tips
// take the program's rich form around the translated text. Used by the dock and its panel classes.
#include <QCoreApplication>
#include <QString>

#include "Platform.h"

inline QString PanelText(const char* key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

inline QString PanelRichToolTip(const QString& text)
{
    return Platform::kWindowsToolTips ? "<H4><p>" + text + "</p></H4><p></p>" : "<H3><p>" + text + "</p></H3><p></p>";
}

inline QString PanelToolTip(const char* key) { return PanelRichToolTip(PanelText(key)); }
