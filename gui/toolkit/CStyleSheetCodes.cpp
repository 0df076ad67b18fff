/*
 * Runs style-sheet text through one process-wide function and then neutralises whatever that
 * function left behind. Replace and ReadColor both read the shared s_Replacer at the moment of the
 * call, so text converted before a replacer is set keeps its neutral values until it is converted
 * again. SearchFieldStyle sends a fixed template along the same path.
 */
#include "CStyleSheetCodes.h"

#include <QRegularExpression>

namespace GUI {

CStyleSheetCodes::Replacer CStyleSheetCodes::s_Replacer;

namespace {

constexpr const char* kSearchStyle =
    "QLineEdit { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS-3; background: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+5, stop:1 #STYLE_BACKGROUND+4); "
    "background-image: url(:/FilterSearch.png); color: #STYLE_TEXTCOLOR; font-weight: bold; }       "
    "QLineEdit::hover { border: 1px solid #STYLE_BORDERCOLOR+1; border-radius: STYLE_BORDERRADIUS-3; background: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop:0 #STYLE_BACKGROUND+6, stop:1 #STYLE_BACKGROUND+5); "
    "background-image: url(:/FilterSearch.png); color: #STYLE_TEXTCOLOR; font-weight: bold; }";

}  // namespace

QString CStyleSheetCodes::SearchFieldStyle()
{
    return Replace(QString::fromLatin1(kSearchStyle)) +
           QStringLiteral(" QLineEdit, QLineEdit::hover { background-repeat: no-repeat; background-position: left center; }");
}

CStyleSheetCodes::Replacer CStyleSheetCodes::SetReplacer(Replacer replacer)
{
    // The old function is moved out before the assignment, so a caller can hand it back later to
    // restore it.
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
    // The optional step belongs to the match: in "#STYLE_BACKGROUND+5" everything after the # is
    // replaced, giving "#7f7f7f". A match without the step would leave "+5" in the sheet.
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
    // An unreplaced code such as "STYLE_BORDERCOLOR" is no hexadecimal number, so the read fails
    // and color keeps the caller's value. A text with a leading # fails the same way.
    const unsigned int rgb = (s_Replacer ? s_Replacer(code) : code).toUInt(&ok, 16);
    if (!ok) return false;
    color = QColor::fromRgb(static_cast<QRgb>(rgb));
    return true;
}

}  // namespace GUI
