/*
 * Stores one flag in a settings group, pairing OpenGroup with CloseGroup so the caller's current
 * group is restored afterwards.
 */
#include "SSePa_BufferParam.h"

#include <QSettings>

void SSePa_BufferParam::Save(QSettings& settings) const
{
    if (!OpenGroup(settings)) return;
    settings.setValue(QStringLiteral("bOccupied"), bOccupied);
    CloseGroup(settings);
}

void SSePa_BufferParam::Load(QSettings& settings)
{
    Reset();
    if (!OpenGroup(settings)) return;
    bOccupied = settings.value(QStringLiteral("bOccupied"), false).toBool();
    CloseGroup(settings);
}
