#pragma once
// The second face of the de-ghosting settings: the load-options dialog, whose settings the de-ghost
// computation and the merge read. The operator dock copies its panel there before anything is computed
// and takes the dialog's state when it changes there. GUI thread only.
#include "SOperatorDockSettings.h"

class IDeGhostMirror {
public:
    virtual ~IDeGhostMirror() = default;
    virtual SDeGhostSettings DeGhost() const = 0;
    virtual void SetDeGhost(const SDeGhostSettings& settings) = 0;
};
