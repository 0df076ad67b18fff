#pragma once
// The shape-area editor's view: the current result fitted into the view with margins in the
// engine's background colour and, on request, shaded by the combined weight of an operator's
// geometry row (the weight with which the operator mixes its effect in). Plain buffers, no Qt.
//
// One call at a time: the renderer prepares the engine's geometry tables (MP_Geometry.h) and fans
// its rows out on the band runners; it refuses while another engine calculation runs.

// The fitted picture's rectangle relative to the view, in float arithmetic: d = picW * viewH / picH;
// when viewW >= d it is centred horizontally at full height, else e = picH * viewW / picW centred
// vertically at full width. Any output may be null. Returns 1 (0 when a size is not above 0; the
// given outputs then receive 0, 0, 1, 1).
int MP_UI_previewGeometryViewCalcValues(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight, float* left,
                                        float* top, float* right, float* bottom);

// Renders viewWidth x viewHeight pixels (0xAARRGGBB, alpha 0xFF, row stride viewWidth). The picture
// is fitted in integers (d = trunc(viewH * picW / picH); when d <= viewW, left = (viewW - d) / 2,
// else e = trunc(picH * viewW / picW) and top = (viewH - e) / 2), giving dw x dh displayed pixels at
// (x0, y0); the rest is background. Displayed pixel (c, r) samples the picture bilinearly at
// (c * picW / (dw + 1), r / (dh + 1) * picH).
// Channels, with C = trunc(clamp(intensity, 0, 1) * 256) and V the 16-bit sample:
// - no row (null or count 0): V >> 8;
// - a row with sets in use: (C * w + (256 - C) * V) >> 17, w = trunc(weight * 65535), the weight of
//   pixel (c, r) prepared for dw x dh (MP_calcGeometryMethodOpacity);
// - a row without sets in use: ((256 - C) * V) >> 17.
// At most 256 row values are read. Returns 1 when rendered; 0, leaving the output untouched, while
// the engine calculates (MP_UI_GetIsCalculatingMode), for a null buffer or a size not above 0.
int MP_UI_previewGeometryViewGeometries(int viewWidth, int viewHeight, unsigned int* view, int pictureWidth,
                                        int pictureHeight, const unsigned short* picture, float intensity,
                                        const float* row, int count);
