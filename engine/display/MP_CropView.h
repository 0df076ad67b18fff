#pragma once
// The crop window's renderers: a 16-bit RGB picture fitted into the view as 32-bit display pixels
// with everything outside the crop selection grey and dimmed, and the passes that burn a caption
// into a saved picture (its bounds, its soft shadow, the darkened box behind it and the copy of the
// captioned crop). Plain buffers, no Qt.
//
// Fitting (integer divisions truncate): fitWidth = trunc(viewH * picW / picH) in single precision;
// when viewW < fitWidth the picture fills the width (height trunc(picH * viewW / picW), centred
// vertically), otherwise it fills the height (centred horizontally). Edges are clamped into the view.
//
// Every function fills one pass record and fans its rows out on the band runners; one call at a
// time (the GUI thread or the caller of the result writer).

// Fits the picture and, unless the left, top and right outputs are all given, draws it:
// - every view pixel first becomes 0xFF000000 | the low 24 bits of MP_UI_GetBackgroundColor();
// - picture pixels are sampled nearest-neighbour (column trunc((x - left) / width * picW), row
//   likewise) and show the high bytes of their channels;
// - selection edges in view pixels: left + f2int((width - 1) * relLeft), minus 1 when relLeft >= 0.5,
//   top likewise; right + 1 when relRight <= 0.5, bottom likewise. A pixel strictly inside the edges
//   keeps its colour; outside it shows grey g = (R + 2G + B) >> 2 as (g + 32) >> 1 (16..143).
// Relative edges are clamped into 0..1 (NaN counts as 0).
// Returns 0 when the view or the picture is null or a size is not above 0 (given outputs receive
// -1); otherwise 1, and the given outputs receive the fitted picture's edges relative to the view
// (left / viewW, top / viewH, right / viewW, bottom / viewH; right and bottom exclusive).
int MP_UI_previewCropView(int viewWidth, int viewHeight, unsigned int* view, int pictureWidth, int pictureHeight,
                          const unsigned short* picture, float relLeft, float relTop, float relRight, float relBottom,
                          float* outLeft = nullptr, float* outTop = nullptr, float* outRight = nullptr,
                          float* outBottom = nullptr);

// Darkens the picture (16-bit RGB, rows pictureWidth pixels long, changed in place) around the
// caption. The mask (16-bit RGB, maskWidth x maskHeight, first channel not 0 on caption pixels) has
// its pixel (0, 0) at (cropLeft, cropTop). Area: columns clamp(captionLeft - 5, cropLeft, cropRight)
// up to clamp(captionRight + 5, ...) exclusive, rows likewise with top and bottom. Each area pixel
// whose mask pixel is 0 takes factor = trunc((n - c) / n * 256) over its 11 x 11 mask window
// (clipped to the mask; c caption pixels of n) and each channel becomes (v * factor) >> 8. Area
// pixels outside the picture rows or the mask are left alone; nothing happens for a null buffer.
void MP_UI_calcCropViewShadowedText(unsigned short* picture, const unsigned short* mask, int pictureWidth,
                                    int maskWidth, int maskHeight, int captionLeft, int captionRight, int captionTop,
                                    int captionBottom, int cropLeft, int cropRight, int cropTop, int cropBottom);

// Caption mask: 16-bit RGB, cropWidth x cropHeight, whose pixel (0, 0) lies at (cropLeft, cropTop)
// of the picture; a caption pixel has a first channel that is not 0.
//
// Bounds of the caption pixels in picture coordinates (inclusive). The search starts from
// left = cropLeft + cropWidth, right = cropLeft, top = cropTop + cropHeight, bottom = cropTop, so a
// mask without caption pixels gives left > right. Nothing is written for a null output or mask.
void MP_UI_calcCropCaptionBounds(const unsigned short* mask, int cropWidth, int cropHeight, int cropLeft, int cropTop,
                                 int* left, int* top, int* right, int* bottom);

// The box behind a caption with the inclusive bounds left..right, top..bottom: pad =
// max(trunc(((bottom - top) / 6)^0.8) + 1, 2); the box [left - pad, right + pad) x [top - pad,
// bottom + pad) is darkened four times, each pass first clamping it to cropLeft..cropRight - 1 and
// cropTop..cropBottom - 1 (ends exclusive), then replacing every channel v inside it by
// (v * 240) >> 8, then growing it by one pixel on every side. The core thus ends near v * (240/256)^4
// and a three-pixel fringe softer. Rows are pictureWidth pixels; nothing happens for a null picture.
void MP_UI_calcCropCaptionBackground(unsigned short* picture, int pictureWidth, int left, int top, int right,
                                     int bottom, int cropLeft, int cropTop, int cropRight, int cropBottom);

// Fills the crop (cropWidth x cropHeight, holding the caption mask, changed in place) from the
// picture (rows pictureWidth pixels; the crop's pixel (0, 0) at (cropLeft, cropTop)): where the mask's
// first channel is not 0 each channel becomes (picture * 76 + mask * 180) >> 8 (the caption about
// 70 % white over the picture), elsewhere the picture's pixel. An all-zero mask is a plain crop.
// Nothing happens for a null buffer or a size that is not positive.
void MP_UI_calcCropCaptionCopy(unsigned short* crop, const unsigned short* picture, int pictureWidth, int cropLeft,
                               int cropTop, int cropWidth, int cropHeight);
