#include "HDRWindowTitle.h"

#include <QCoreApplication>

#include "Platform.h"

namespace {

// The bitness word is a platform constant; this names it for the translation tools.
[[maybe_unused]] constexpr const char* kBitnessSource = QT_TRANSLATE_NOOP("HDRMainWindow", "64-Bit");

}  // namespace

SWindowTitleInput SWindowTitleInput::FromTranslations()
{
    SWindowTitleInput input;
    input.programName = QCoreApplication::translate("Program", "VERSION_NAME");
    input.edition = QCoreApplication::translate("Program", "VERSION_NORMAL");
    input.bitness = QCoreApplication::translate("HDRMainWindow", Platform::kBitnessWord);
    input.version = QString::fromUtf8(Platform::kVersionText);
    return input;
}

namespace HDRWindowTitle {

QString Compose(const SWindowTitleInput& input)
{
    QString document;
    if (input.pluginType != QLatin1String("FILTER")) {
        if (!input.projectPath.isEmpty()) {
            document =
                QStringLiteral(" - ") + (input.projectModified ? QStringLiteral("*") : QString()) + input.projectPath;
        } else if (input.hasSeries) {
            if (!input.masterPath.isEmpty()) document += QStringLiteral(" - ") + input.masterPath;
            if (input.exposureCount > 1) document += QStringLiteral(" (+%1)").arg(input.exposureCount - 1);
        }
    }
    QString title = input.programName + QLatin1Char(' ') + input.edition + QLatin1Char(' ') + QLatin1Char('(') +
                    input.bitness + QLatin1Char(')') + QStringLiteral(" - ") + input.version + input.captionSuffix +
                    document;
    // Five passes cut runs of up to 32 blanks to one.
    for (int pass = 0; pass < 5; ++pass) title.replace(QStringLiteral("  "), QStringLiteral(" "));
    return title;
}

QString HelpFilePath(const QString& dataFolder, const QString& locale)
{
    return dataFolder + QStringLiteral("/help/") + QStringLiteral("help%1_").arg(2) + locale + QStringLiteral(".pdf");
}

QString HomepageAddress(const QString& addressTemplate, const QString& code)
{
    QString address = addressTemplate;
    address.replace(QStringLiteral("CODE_HOMEPAGEURL"), code, Qt::CaseInsensitive);
    return address;
}

}  // namespace HDRWindowTitle
