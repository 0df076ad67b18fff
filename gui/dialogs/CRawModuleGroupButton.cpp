#include "CRawModuleGroupButton.h"
