#pragma once
// The theme's placeholder codes in style sheets ("#STYLE_BORDERCOLOR", "STYLE_BACKGROUND", ...):
// the kit passes every themed style sheet through the replacer that the main window registers.
// A code no replacer resolved never reaches Qt: Replace gives it a neutral value of its kind
// (colour 7f7f7f, radius 0px, font size 11px), and ReadColor reads it as no colour.
#include <functional>

#include <QColor>
#include <QString>

namespace GUI {

class CStyleSheetCodes {
public:
    using Replacer = std::function<QString(const QString&)>;
    CStyleSheetCodes() = delete;

    // Returns the previous replacer; an empty function restores the pass-through.
    static Replacer SetReplacer(Replacer replacer);
    static QString Replace(const QString& text);
    // The code replaced and read as a hexadecimal 0xRRGGBB colour (opaque); false when it does not read.
    static bool ReadColor(const QString& code, QColor& color);
    // The docks' search fields, replaced: a themed frame and background with the magnifier once at
    // the left, in front of the text margin, not tiled over the field.
    static QString SearchFieldStyle();

private:
    static Replacer s_Replacer;
};

}  // namespace GUI
