#pragma once
// The magnifier's renderers: a view of 1:1 pixels around a point of the picture, the merged picture in the
// left half and the post-processed one in the right half, and the empty view shown before the first picture.
// Plain buffers, no Qt; the rows of the view are fanned out on the band runners, one call at a time.
//
// Pictures are interleaved 16-bit RGB, rows imageWidth pixels long; a view pixel shows the high bytes of its
// channels as 0xFFRRGGBB. The view is viewWidth x viewHeight pixels with rows of pitch pixels (pitch >= viewWidth);
// h = viewWidth / 2 (integer division) is the column of the centre line.
//
// Painting (MP_UI_argb_paintRadarCompare), centre (cx, cy) relative to the picture (0..1):
// - mode 0: one region of viewWidth x viewHeight picture pixels; view column x < h shows merged column
//   left + x, the others post-processed column left + x, with left = trunc(cx * imageWidth) - h;
// - mode 1 (any mode but 0): one region of h x viewHeight pixels shown twice, merged in columns 0 .. h - 1
//   (picture column left + x) and post-processed in columns h .. (picture column left + x - h), with
//   left = trunc(cx * imageWidth) - h / 2;
// - rows: top = trunc(cy * imageHeight) - viewHeight / 2 in both modes;
// - the region is kept inside the picture: left is clamped to 0 .. imageWidth - region width and top to
//   0 .. imageHeight - viewHeight (0 when the picture is the smaller); view pixels whose picture pixel still lies
//   outside a smaller picture show the background colour (MP_UI_GetBackgroundColor). A centre that is not a
//   finite number counts as 0;
// - then, in this order on every pixel: the outermost rows and columns have each channel halved (c >> 1); the
//   centre line column h is blended half and half with line colour 2 (MP_UI_GetLineColor(2)): (c + l) >> 1 per
//   channel; when locked, a frame 3 pixels wide takes line colour 3 (MP_UI_GetLineColor(3)) in dashes of 4
//   pixels: in the top and bottom 3 rows the pixels with (x / 4) even, in the left and right 3 columns (below
//   and above those rows) the pixels with (y / 4) even.
// Result MP_SUCCESS; MP_ZEROPOINTER (-2) for a null view or picture (the view then keeps its pixels);
// MP_NORESOLUTION when a size is not above 0 or the pitch is below the width; MP_CANCELLED when bands were
// dropped (the view is then incomplete).
int MP_UI_argb_paintRadarCompare(unsigned int* view, int viewWidth, int viewHeight, int pitch, int imageWidth,
                                 int imageHeight, float centreX, float centreY, const unsigned short* merged,
                                 const unsigned short* postProcessed, int mode, bool locked);

// The empty view: every pixel the background colour with alpha 0xFF, the centre line column h blended half and
// half with line colour 2 as above. Statuses as above (a null view: MP_ZEROPOINTER).
int MP_UI_argb_clearRadarCompare(unsigned int* view, int viewWidth, int viewHeight, int pitch);
