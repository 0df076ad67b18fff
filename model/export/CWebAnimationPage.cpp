/*
 * Assembles the player page as a list of text lines, joins them with line feeds and passes the
 * UTF-8 bytes to the safe file writer. Three constant tables hold the fixed markup; the title, the
 * hidden preload images, the date and the program credit go between them. The tables depend on
 * each other by element id: the script in the first swaps the image "Animation" from the second
 * and takes its sources from the "FP" images written by the preload loop. Renaming an id or a
 * frame file in one place therefore stops the animation.
 */
#include "CWebAnimationPage.h"

#include <QCoreApplication>
#include <QStringList>

#include "CSafeFile.h"

namespace {

constexpr const char* kVersionText = "V5.52.02653";

// The script and the style sheet between the title and the body, one line each.
constexpr const char* kHead[] = {
    "<SCRIPT language=\"JavaScript\">;",
    "var DelayMs = %DELAY%;",
    "var AnimationArr = new Array ();",
    "    AnimationArr[0] = new Array ();",
    "    AnimationArr[0][1] = %FRAMES%;",
    "    AnimationArr[0][2] = 0;",
    "    AnimationArr[0][3] = null;",
    "function StartAnimation() {",
    "    for (var i = 0; i < AnimationArr.length; i++)",
    "        Next(i);",
    "}",
    "function ShowImage(idx) {",
    "    var ImageAnimator = window.document.getElementById(\"Animation\");",
    "    var CurrentImage = window.document.getElementById(\"FP\" + AnimationArr[0][2]);",
    "    ImageAnimator.onload = NextImage;",
    "    ImageAnimator.src = CurrentImage.src;",
    "}",
    "function Next(idx) {",
    "    AnimationArr[idx][2]++;",
    "    if (AnimationArr[idx][2] > AnimationArr[idx][1]-1)",
    "        AnimationArr[idx][2] = 0;",
    "    ShowImage(idx);",
    "}",
    "function NextImage(idx) {",
    "    if (isNaN(parseInt(idx)))",
    "        idx = 0;",
    "    AnimationArr[idx][3] = window.setTimeout('Next('+idx+')', DelayMs);",
    "}",
    "</SCRIPT>",
    "<style>",
    "    BR.clear {",
    "        height: 2px;",
    "        font-size: 2px;",
    "        clear: both;",
    "    }",
    "    #LoadAllImages {",
    "        display: none;",
    "    }",
    "    #ImageStart {",
    "        float: left;",
    "        margin: 0 0px;",
    "        padding: 3px;",
    "        border: 3px solid #808080;",
    "    }",
    "    #resolution {",
    "        float: left;",
    "        margin: 0 0px;",
    "        padding: 3px;",
    "        border: 3px solid #808080;",
    "        display: none;",
    "    }",
    "</style>",
    "</head>",
    "<body bgcolor=\"#272727\">",
    "<font face=Arial,Verdana>",
};

// The script changes only the image with the id "Animation". Its start picture is frame 0, so the
// first step after loading shows frame 1.
constexpr const char* kFrame[] = {
    "<div id=\"frame\">",
    " <br class=\"clear\" />",
    " <div id=\"content\">",
    "  <br class=\"clear\"/>",
    "  <div id=\"images-container\">",
    "    <div id='ImageStart'><img src=\"ImageSequence/0000.jpg\" id=\"Animation\" align=\"left\" valign=\"top\" /></div>",
    "    <div id='resolution'><img src=\"ImageSequence/0000.jpg\" /></div>",
    "    <br class=\"clear\"/>",
    "  </div>",
    " <br class=\"clear\"/>",
    " </div>",
    " <br class=\"clear\"/>",
    "</div>",
};

// The window's load event fires after the preloaded images have been fetched, so each "FP" element
// exists and has its picture when the first step looks it up. After that, the load event of the
// shown image sets the timer for the next step.
constexpr const char* kTail[] = {
    "</font>",
    "</body>",
    "<SCRIPT language=\"JavaScript\">",
    "    window.onload = function() \t{",
    "        StartAnimation();",
    "    }",
    "</SCRIPT>",
    "</html>",
};

// "title - author" when both are given, else the one given, else empty.
QString headline(const QString& title, const QString& author)
{
    if (!title.isEmpty() && !author.isEmpty()) return title + QStringLiteral(" - ") + author;
    return title.isEmpty() ? author : title;
}

}  // namespace

// Looks the texts up at the time of the call, so the translators must be installed before. A text
// without a translation comes back as its key, and the page would then show "VERSION_NAME" itself.
CWebAnimationPage::STexts CWebAnimationPage::STexts::Translated()
{
    STexts t;
    t.programName = QCoreApplication::translate("Program", "VERSION_NAME");
    t.edition = QCoreApplication::translate("Program", "VERSION_NORMAL");
    t.homepage = QCoreApplication::translate("HDRMainWindow", "HomepageURL HDR NORMAL");
    t.createdWith = QCoreApplication::translate("HDRMainWindow", "Erstellt mit");
    return t;
}

QString CWebAnimationPage::Escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    // Whole code points are needed here: a character outside the 16-bit range is two QChars, which
    // would give two invalid references. U+1F600 becomes the single "&#128512;", and U+00FC
    // becomes "&#252;".
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        default:
            if (c < 0x80)
                out += QChar(char16_t(c));
            else
                out += QStringLiteral("&#%1;").arg(quint32(c));
        }
    }
    return out;
}

QByteArray CWebAnimationPage::Page(int frames, const QString& title, const QString& author, const STexts& texts,
                                   const QDateTime& now)
{
    // Escaped here once, then inserted as it stands in both the title and the credit link; a
    // second pass would turn "&amp;" into "&amp;amp;". The three arguments are filled in together,
    // so a "%1" inside a translated text is not taken for a placeholder.
    const QString programTitle =
        Escaped(QStringLiteral("%1 %2 - %3").arg(texts.programName, texts.edition, QLatin1String(kVersionText)));
    QStringList lines;
    lines << QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                            "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">")
          << QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\">") << QStringLiteral("<head>")
          << QStringLiteral(" <title>") + programTitle + QStringLiteral("</title>");
    // Only this table has placeholders. Both take plain numbers, so nothing needs escaping: 25
    // frames give "AnimationArr[0][1] = 25;", and the script wraps to 0 once its index exceeds 24.
    for (const char* line : kHead)
        lines << QString::fromLatin1(line)
                     .replace(QStringLiteral("%DELAY%"), QString::number(kDelayMs))
                     .replace(QStringLiteral("%FRAMES%"), QString::number(frames));
    // Title and author are joined raw and escaped together below; with both empty the line is left
    // out.
    const QString head = headline(title, author);
    if (!head.isEmpty())
        lines << QStringLiteral(" <font size=\"6\" color=\"#cfcfcf\"> ") + Escaped(head) + QStringLiteral("</br>");
    for (const char* line : kFrame) lines << QString::fromLatin1(line);
    QString preload = QStringLiteral("<div id=\"LoadAllImages\">");
    // The file name is padded to four digits but the id is not, because the script builds the id
    // from the bare index: frame 7 is "ImageSequence/0007.jpg" with the id "FP7". The image
    // sequence must be written with the same numbering from 0.
    for (int k = 0; k < frames; ++k)
        preload += QString::asprintf(" <img src=\"ImageSequence/%04d.jpg\" id=\"FP%d\"/>", k, k);
    lines << preload + QStringLiteral("</div>");
    lines << QStringLiteral(" <font size=\"4\" color=\"#cfcfcf\">") + now.date().toString(Qt::TextDate) +
                 QStringLiteral(", ") + now.time().toString(Qt::TextDate) + QStringLiteral("</font></br></br>");
    lines << QStringLiteral(" <font size=\"5\" color=\"#cfcfcf\">") + Escaped(texts.createdWith) +
                 QStringLiteral(" <a href=\"http://") + Escaped(texts.homepage) + QStringLiteral("\">") + programTitle +
                 QStringLiteral("</a></font></br>");
    for (const char* line : kTail) lines << QString::fromLatin1(line);
    // The join puts line feeds only between lines, so the last line gets its own.
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// The image paths in the page are relative, so path must lie in the folder that holds
// "ImageSequence". Neither that folder nor the number of frames in it is checked here.
bool CWebAnimationPage::Write(const QString& path, int frames, const QString& title, const QString& author,
                              const STexts& texts, const QDateTime& now)
{
    const QByteArray page = Page(frames, title, author, texts, now);
    return CSafeFile::WriteSynced(path, page.constData(), page.size());
}
