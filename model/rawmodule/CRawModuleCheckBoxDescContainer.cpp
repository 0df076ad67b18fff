/*
 * Fills the check box table in its constructor; both rows are added with the flag set, so building
 * it also registers their values and groups.
 */
#include "CRawModuleCheckBoxDescContainer.h"

#include <QCoreApplication>

namespace {

// Without a matching translation the key itself is returned.
QString translated(const char* text) { return QCoreApplication::translate("CRawModuleCheckBoxDescContainer", text); }

}  // namespace

CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer()
{
    // The -1 is the minimum image side and means no limit.
    Add(SRawModuleCheckBoxDesc({SRawModuleData::eDISTORTION_AUTOFIT, 7, -1}, true, 20,
                               translated("Automatisch einpassen"),
                               translated("tooltip Raw Adjust Window DistortionAutofit")),
        true);
    Add(SRawModuleCheckBoxDesc({SRawModuleData::ePANORAMA_MODE, 9, -1}, false, 15,
                               translated("360-Grad Panorama-Modus"),
                               translated("tooltip Raw Adjust Window PanoramaMode")),
        true);
}
