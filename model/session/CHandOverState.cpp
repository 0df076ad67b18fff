/*
 * Keeps the last transfer as one value and derives the send-to data, result name and export target
 * from it on demand, so a later setter call shows up in the next answer.
 */
#include "CHandOverState.h"

#include "CExposure.h"
#include "CExposureSeries.h"
#include "CResultNames.h"

bool CHandOverState::Accepts(const STransfer& transfer, bool startup)
{
    return startup || transfer.pluginType != QLatin1String("FILTER");
}

void CHandOverState::Take(const STransfer& transfer) { m_transfer = transfer; }

void CHandOverState::Clear()
{
    // Resetting the whole struct also empties the plug-in type, which ends filter mode; a caller
    // that wants to keep the mode must set it again afterwards.
    m_transfer = STransfer();
    m_transfer.application = QStringLiteral("none");
    m_bExampleProject = false;
}

CSendTo::SHandOver CHandOverState::SendTo() const
{
    return {m_transfer.pluginType, m_transfer.exportPath, m_transfer.exportImage, m_transfer.sourcePath};
}

QString CHandOverState::MergedName(const CExposureSeries* series, bool addSuffix) const
{
    return CResultNames::GetMergedFilename(series, 30, addSuffix, m_transfer.application);
}

CSendTo::STarget CHandOverState::ExportTarget(const CExposureSeries& series, const CSendTo::SExportOptions& options,
                                              const QString& extension, const QDateTime& now,
                                              const QString& tempFolder) const
{
    // A series without a master yields an empty path instead of a null dereference.
    const QString master = series.Master() ? series.Master()->m_sFilePath : QString();
    return CSendTo::Target(SendTo(), MergedName(&series, false), master, options, extension, now, tempFolder);
}
