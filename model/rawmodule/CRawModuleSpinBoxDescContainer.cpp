/*
 * Builds the white balance rows from a small local table, so they differ in value id and border
 * colour and share range, default, group and tooltip.
 */
#include "CRawModuleSpinBoxDescContainer.h"

#include <QCoreApplication>

CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer()
{
    struct Row {
        SRawModuleData::EValueFloat value;
        const char* colour;
    } const rows[] = {{SRawModuleData::eWHITEBALANCE_RED, "red"},
                      {SRawModuleData::eWHITEBALANCE_GREEN, "green"},
                      {SRawModuleData::eWHITEBALANCE_BLUE, "blue"}};
    const QString toolTip =
        QCoreApplication::translate("CRawModuleSpinBoxDescContainer", "tooltip Raw Adjust Window Weißabgleich Farbe");
    for (const Row& r : rows) {
        const QString style =
            QString("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }").arg(r.colour);
        // Group 0, with -1 for no minimum image side, so these values are usable even without an
        // open series.
        Add(SRawModuleSpinBoxDesc({r.value, 0, -1}, 0, 255, 255, style, toolTip), true);
    }
}
