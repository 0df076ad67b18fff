#pragma once
// What the selective painter's mask and layer image containers need of the window that owns them:
// the mask colour, a recalculation of the effects, the prompt for questions, and the image files a
// mask is loaded from or saved to. The window implements it; tests use a fake. GUI thread only.
#include <QColor>
#include <QString>

class IPrompt;

class ISePa_ContainerOwner {
public:
    virtual ~ISePa_ContainerOwner() = default;

    // The colour the selected mask and the overlay are shown in.
    virtual QColor MaskColor() const = 0;
    // Recalculates the effects of every mask over the whole image (after a selection or a change).
    virtual void RecalculateResult() = 0;
    // Where the containers ask the user.
    virtual IPrompt& Prompt() = 0;
    // An image file to load a mask from; empty when cancelled.
    virtual QString AskImageFile() = 0;
    // Loads the file scaled to width x height into the 16-bit grey buffer: 0 on success, else an
    // engine status (the buffer unchanged).
    virtual int LoadImageToGrey16Buffer(const QString& path, int width, int height, unsigned short* buffer) = 0;
    // Asks for a target file and writes the 16-bit grey buffer as an image.
    virtual void SaveGrey16BufferToImage(int width, int height, const unsigned short* buffer) = 0;
};
