/*
 * Derives a settings group name from kind and slot, and enters or leaves that group for the
 * derived records.
 */
#include "SSePa_ParamBase.h"

#include <QSettings>

QString SSePa_ParamBase::GroupName(const QString& first, const QString& second) const
{
    if (m_uiIndex == kNoIndex) return QStringLiteral("FALLBACK");
    // The index fills the third place after both texts: 7 becomes "07", 120 stays "120".
    return QStringLiteral("%1_%2_%3").arg(first, second).arg(m_uiIndex, 2, 10, QLatin1Char('0'));
}

QString SSePa_ParamBase::OwnGroupName() const
{
    QString first;
    QString second;
    switch (m_eType) {
    case eTYPE_STANDARD: first = "Type", second = "Standard"; break;
    case eTYPE_COMPOSITE: first = "Type", second = "Composite"; break;
    case eTYPE_TEXTURE: first = "Type", second = "Texture"; break;
    case eMASK_STANDARD: first = "Mask", second = "Standard"; break;
    case eMASK_COMPOSITE: first = "Mask", second = "Composite"; break;
    case eMASK_TEXTURE: first = "Mask", second = "Texture"; break;
    case eIMAGE_COMPOSITE: first = "Image", second = "Composite"; break;
    // The empty name is the signal on which OpenGroup refuses.
    default: return QString();
    }
    return GroupName(first, second);
}

bool SSePa_ParamBase::OpenGroup(QSettings& settings) const
{
    // A record with a known kind but no slot still opens a group, "FALLBACK", which all such
    // records share.
    const QString group = OwnGroupName();
    if (group.isEmpty()) return false;
    settings.beginGroup(group);
    return true;
}

void SSePa_ParamBase::CloseGroup(QSettings& settings) const { settings.endGroup(); }
