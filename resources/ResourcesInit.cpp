/*
 * Pulls the brelvio_embedded resources in; without BRELVIO_HAS_EMBEDDED the call does nothing.
 */
#include "ResourcesInit.h"

#include <QtCore/QtGlobal>

void BrelvioInitResources()
{
#ifdef BRELVIO_HAS_EMBEDDED
    Q_INIT_RESOURCE(brelvio_embedded);
#endif
}
