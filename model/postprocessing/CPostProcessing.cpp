/*
 * Gives a preset its display texts, its stack-row icon, its structure settings and the picture of
 * a work buffer. The names build on each other: GetDisplayNameWithCategory starts from
 * GetDisplayName, and translation happens at each call, so the stored texts stay untranslated.
 * CreatePixmap only reads the buffer, which must have been filled and processed before.
 */
#include "CPostProcessing.h"

#include <QCoreApplication>

#include "COptions.h"
#include "CPostProcessingBuffers.h"

int ParameterValueCount(int type)
{
    // ComparedValues in CParameterEdit holds the same counts, so a new kind has to be added in
    // both places.
    switch (type) {
    case eSLIDER: return 1;
    case ePOS: return 2;
    case eSPLINE: return 12;
    case eCOLOR: return 5;
    case eLINE: return 4;
    case eCOMBO: return 2;
    case eGEO: return 256;
    default: return 0;
    }
}

CPostProcessing::CPostProcessing() = default;

CPostProcessing::~CPostProcessing() = default;

void CPostProcessing::SetStructureData(int type, float value, float f1, float f2, float f3, float f4,
                                       bool showDetection, int c1, int c2, int c3, int c4)
{
    // Only stores the values; it raises none of the recalculation or change flags, so a caller
    // that needs a new run has to ask for it.
    m_iStructureType = type;
    m_fStructureValue = value;
    m_afStructureValues[0] = f1;
    m_afStructureValues[1] = f2;
    m_afStructureValues[2] = f3;
    m_afStructureValues[3] = f4;
    m_bShowStructureDetection = showDetection;
    m_aiStructureColors[0] = c1;
    m_aiStructureColors[1] = c2;
    m_aiStructureColors[2] = c3;
    m_aiStructureColors[3] = c4;
}

QString CPostProcessing::GetDisplayName() const
{
    if (m_sCategory != QLatin1String("user") && COptions::getInstance()->GetLocale() != QLatin1String("de_DE"))
        return QCoreApplication::translate("PPPreset", m_sDisplayName.toUtf8().constData());
    return m_sDisplayName;
}

QString CPostProcessing::GetDisplayNameWithCategory() const
{
    const QString name = GetDisplayName();
    if (m_sCategory.isEmpty()) return name;
    const QString category = QCoreApplication::translate("PPPresetCategory", m_sCategory.toUtf8().constData());
    // A name that already says its category ("Architecture" in the category "Architecture") stands alone
    // rather than reading "Architecture Architecture".
    if (name.contains(category, Qt::CaseInsensitive)) return name;
    return category + QLatin1Char(' ') + name;
}

QString CPostProcessing::GetGroupNameByIndex(int index)
{
    if (index < 0 || index > 15) return QString();
    return QStringLiteral("Parameter_%1").arg(index, 0, 16);
}

int CPostProcessing::GetLayerIconIndex(int row) const
{
    if (row < 0 || row >= m_vOperators.size() || m_vOperators[row].m_vParameters.isEmpty()) return 4;
    int icon = 4;
    for (const SParameter& p : m_vOperators[row].m_vParameters) {
        if (p.m_eType == eCOMBO) {
            // Replaces the starting 4, while an area only adds 2: a nonzero blend mode followed by
            // areas gives 1 + 2 = 3, and areas without this row give 4 + 2 = 6.
            icon = static_cast<int>(p.m_afValues[0]) != 0 ? 1 : 0;
        } else if (p.m_eType == eGEO) {
            // The 256 values are read as 32 areas of 8; a nonzero first value in one area is
            // enough to set the bit.
            for (int area = 0; area < 32; ++area) {
                if (p.m_afValues[area * 8] != 0.0f) {
                    icon |= 2;
                    break;
                }
            }
        }
    }
    return icon;
}

CDisplayPicture CPostProcessing::CreatePixmap(const CPostProcessingBuffers& buffers, bool borderFromImage,
                                              bool preview) const
{
    const QSize size = buffers.Size(preview);
    const CDisplayPicture picture =
        CDisplayPicture::Colour(buffers.Buffer(preview), size.width(), size.height(), -1, -1);
    if (borderFromImage && !picture.IsNull()) picture.TakeBorderColour();
    return picture;
}
