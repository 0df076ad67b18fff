#pragma once
// What the panels of the selective painter window need of it beyond the painting view's needs: the
// painter's tool, whether the central area shows the painting view (not the texture selector), the
// painting view itself, the window's width for the panels' gaps, and closing the window. The window
// implements it; tests use a fake. GUI thread only.
#include <QString>

#include "ISePa_ViewOwner.h"

class CSePa_Image;
class CSePa_ImageContainer;
class IPrompt;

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

    // What the mask panel needs besides: the layer images of the composite masks, a recalculation of
    // every mask's effect over the whole image, "Sicherheitsabfragen immer anzeigen" of the options,
    // the prompt for questions, an image file to open (empty when cancelled), a picture file stretched
    // into a 16-bit RGB buffer with the file's own size (0 on success, else an engine status, nothing
    // changed), and the theme's codes replaced in a style sheet.
    virtual CSePa_ImageContainer& ImageContainer() = 0;
    virtual void RecalculateResult() = 0;
    virtual bool SafetyQuestions() const = 0;
    virtual IPrompt& Prompt() = 0;
    virtual QString ImageFileDialog() = 0;
    virtual int LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* buffer,
                                       int* fileWidth, int* fileHeight) = 0;
    virtual QString ReplaceStyleSheetCodes(const QString& styleSheet) const = 0;
};
