#include "CStyleSheetCodes.h"

#include <QRegularExpression>

namespace GUI {

CStyleSheetCodes::Replacer CStyleSheetCodes::s_Replacer;

CStyleSheetCodes::Replacer CStyleSheetCodes::SetReplacer(Replacer replacer)
{
    Replacer previous = std::move(s_Replacer);
    s_Replacer = std::move(replacer);
    return previous;
}

QString CStyleSheetCodes::Replace(const QString& text)
{
    QString replaced = s_Replacer ? s_Replacer(text) : text;
    if (!replaced.contains(QLatin1String("STYLE_"))) return replaced;
    // A code Qt's style-sheet parser would meet makes it refuse the whole sheet: every code left
    // gets the neutral value of its kind.
    static const QRegularExpression kCode(QStringLiteral("STYLE_([A-Z]+)([+-][0-9]+)?"));
    QString out;
    qsizetype from = 0;
    for (QRegularExpressionMatchIterator it = kCode.globalMatch(replaced); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += replaced.mid(from, m.capturedStart() - from);
        const QString name = m.captured(1);
        out += name.contains(QLatin1String("RADIUS"))      ? QStringLiteral("0px")
               : name.startsWith(QLatin1String("FONTSIZE")) ? QStringLiteral("11px")
                                                            : QStringLiteral("7f7f7f");
        from = m.capturedEnd();
    }
    return out + replaced.mid(from);
}

bool CStyleSheetCodes::ReadColor(const QString& code, QColor& color)
{
    bool ok = false;
    const unsigned int rgb = (s_Replacer ? s_Replacer(code) : code).toUInt(&ok, 16);
    if (!ok) return false;
    color = QColor::fromRgb(static_cast<QRgb>(rgb));
    return true;
}

}  // namespace GUI
