#pragma once
// What the panels of the selective painter window need of it beyond the painting view's needs: the
// painter's tool, whether the central area shows the painting view (not the texture selector), the
// painting view itself, the window's width for the panels' gaps, and closing the window. The window
// implements it; tests use a fake. GUI thread only.
#include "ISePa_ViewOwner.h"

class CSePa_Image;

class ISePa_PanelOwner : public ISePa_ViewOwner {
public:
    // The painter's tool: 0 inactive, 1 add, 2 add-clip, 3 subtract, 4 subtract-clip, 5 smooth,
    // 6 pick, 7 fill (CSePa_Painter::EMode).
    virtual void SetPaintMode(int mode) = 0;
    // True while the central area shows the painting view.
    virtual bool IsImageActive() const = 0;
    // The central area's painting view; null before the central area exists.
    virtual CSePa_Image* PaintingView() = 0;
    // The window's fixed width in pixels.
    virtual int WindowWidth() const = 0;
    // Ends the session, accepted.
    virtual void AcceptWindow() = 0;
};
