/*
 * Works out the folder and file name that a dialog starts with; ProposedPath joins the given
 * folder to the result of ProposedName.
 */
#include "CPresetExchange.h"

#include <QCoreApplication>

#include "CPostProcessing.h"

QString CPresetExchange::StartFolder(const QString& remembered, const QString& presetsFolder)
{
    return presetsFolder.isEmpty() ? remembered : presetsFolder;
}

QString CPresetExchange::ProposedName(const CPostProcessing& preset)
{
    QString name = preset.GetDisplayNameWithCategory();
    if (name.isEmpty()) name = QCoreApplication::translate("HDRPresetsDockWidget", "MyPreset");
    // Runs after the fallback, so a slash in the translated default is replaced too.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name;
}

QString CPresetExchange::ProposedPath(const QString& startFolder, const CPostProcessing& preset)
{
    const QString name = ProposedName(preset);
    return startFolder.isEmpty() ? name : startFolder + QLatin1Char('/') + name;
}
