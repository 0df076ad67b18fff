#pragma once
// The hand-back of a result to the image editor that handed the picture over, as the export buttons of the docks
// use it: sending the current result back, and closing the program (the abandoned hand-over). The main window
// implements it; tests install a recording fake. GUI thread only.
class IHostHandBack {
public:
    virtual ~IHostHandBack() = default;
    // Sends the current result to the stored host application; nothing for any other stored value.
    virtual void SendToImportApplication() = 0;
    // Closes the main window; false when the close was refused (a question answered with cancel).
    virtual bool CloseMainWindow() = 0;
};
