#pragma once
// The merge operator dock as the load-options dialog sees it: the dock takes the dialog's de-ghosting
// settings (through the IDeGhostMirror the dialog implements) when the dialog closes or is confirmed.
// GUI thread only.
class IDeGhostDock {
public:
    virtual ~IDeGhostDock() = default;
    virtual void SetDeGhostValuesFromRAWDevelopment() = 0;
};
