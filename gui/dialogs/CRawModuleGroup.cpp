#include "CRawModuleGroup.h"
