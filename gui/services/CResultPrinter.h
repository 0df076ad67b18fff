#pragma once
// CResultPrinter: prints the current result on one page through the print dialog the prompt shows. A wider
// than high picture turns the page to landscape before the dialog opens; the picture is fitted to the
// printable area keeping its aspect, starts 15 device units in from its top left corner and is 30 units
// smaller than its fitted size in each direction. The printer works at its own high resolution, so the
// inset stays small against the page. GUI thread.
#include <QRect>
#include <QSize>

class IPrompt;

class CResultPrinter {
public:
    CResultPrinter() = delete;

    // Prints the 16-bit RGB picture (null when there is none); true when a page was printed. A cancelled
    // dialog prints nothing; a missing picture is reported after the dialog was accepted.
    static bool Print(IPrompt& prompt, const unsigned short* picture, int width, int height);

    // Where a picture of that size is drawn in the painter's viewport.
    static QRect PictureRect(const QRect& viewport, const QSize& picture);
};
