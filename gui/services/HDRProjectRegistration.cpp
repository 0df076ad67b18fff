#include "HDRProjectRegistration.h"

#include <QCoreApplication>

#include "CDesktopRegistration.h"
#include "IPrompt.h"
#include "Platform.h"

bool RegisterProjectExtension(IPrompt& prompt, const QString& programPath, const QString& dataFolder)
{
    auto warn = [&prompt](const QString& title, const QString& text) {
        IPrompt::SQuestion question;
        question.icon = IPrompt::EIcon::eWarning;
        question.title = title;
        question.text = text;
        question.buttons = {QStringLiteral("Ok")};
        prompt.Ask(question);
    };
    CDesktopRegistration registration(CDesktopRegistration::UserFolders(), programPath,
                                      dataFolder + QStringLiteral("/icons/hicolor"), warn);
    return registration.RegisterFileType(QString::fromLatin1(Platform::kProjectMimeType),
                                         QCoreApplication::translate("WindowsRegistryHelper", "Brelvio Projektdatei"),
                                         QString::fromLatin1(Platform::kProjectExtension),
                                         QString::fromLatin1(Platform::kProgramName));
}
