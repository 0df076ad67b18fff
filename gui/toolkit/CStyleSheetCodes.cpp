#include "CStyleSheetCodes.h"

namespace GUI {

CStyleSheetCodes::Replacer CStyleSheetCodes::s_Replacer;

CStyleSheetCodes::Replacer CStyleSheetCodes::SetReplacer(Replacer replacer)
{
    Replacer previous = std::move(s_Replacer);
    s_Replacer = std::move(replacer);
    return previous;
}

QString CStyleSheetCodes::Replace(const QString& text) { return s_Replacer ? s_Replacer(text) : text; }

bool CStyleSheetCodes::ReadColor(const QString& code, QColor& color)
{
    bool ok = false;
    const unsigned int rgb = Replace(code).toUInt(&ok, 16);
    if (!ok) return false;
    color = QColor::fromRgb(static_cast<QRgb>(rgb));
    return true;
}

}  // namespace GUI
