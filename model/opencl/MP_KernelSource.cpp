/*
 * Names the embedded kernel source's resource path and registers that resource.
 */
#include "MP_KernelSource.h"

#include <QtCore/qglobal.h>

const char* MP_KernelSourceResource()
{
    return ":/kernels/MP_calc.cl";
}

void MP_KernelSourceRegister()
{
    Q_INIT_RESOURCE(brelvio_kernels);
}
