#pragma once
// The selective painter's brush: a 1024 x 1024 16-bit stamp centred on a point of the picture
// (stamp pixel (c, r) covers picture pixel (x - 512 + c, y - 512 + r)) whose shape follows the
// picture's colour edges, either along rays from the centre (type 1, a cone without edges) or by
// region growing (type 2, a paraboloid without edges), then softened; and the commits of the stamp
// to a 16-bit mask. Process-wide buffers: one brush operation at a time, from the GUI thread.
//
// Derived values: radius R = max(1, (int)(size * 510)); edge value e = 0 for an edge detection
// below 0.001, else detection^0.166; edge threshold T = 65536 for e < 0.001 (no edge), else
// (int)((1 - e) * 16384 + (1 - 0.99 e) * 2048) (e = 1: 20, e = 0.5: 9226). Inputs from saved
// settings are clamped to 0..1 first.
inline constexpr int MP_SP_BRUSH_SIZE = 1024;
inline constexpr int MP_SP_BRUSH_CENTRE = 512;

enum MP_SPBrushType { MP_SP_BRUSH_RAYCAST = 1, MP_SP_BRUSH_REGIONGROWING = 2 };

// Builds the stamp for the brush at (x, y) of a 16-bit RGB picture of width x height.
void MP_UI_CalcSPBrush(int brushType, int x, int y, int width, int height, const unsigned short* rgb, float size,
                       float opacity, float edgeDetection, float softness);
void MP_UI_ClearSPBrush();
unsigned short* MP_UI_GetSPBrushPointer();
// The edge map of the last brush: the largest channel difference to the 12 neighbours within
// city-block distance 2 inside the brush disc, 65535 outside it.
unsigned short* MP_UI_GetSPLumBaseBrushPointer();
// The radius and threshold the last brush used, and how often the edge table was built.
int MP_SPBrushRadius(float size);
int MP_SPBrushEdgeThreshold(float edgeDetection);
int MP_SPBrushEdgeTableBuilds();

// Commits: two passes over the stamp's part inside the mask, each moving a mask value m towards
// the target by w = stamp >> 3: m = ((16384 - w) m + w target) >> 14 where direction 1 and
// m < target, or direction -1 and m > target. Add: target 65535, up; add clip: up to limit;
// subtract: down to 0; subtract clip: down to limit. Nothing for a missing mask.
void MP_UI_AddSPBrushToMask(int x, int y, int width, int height, unsigned short* mask);
void MP_UI_AddSPBrushToMaskClip(int x, int y, int width, int height, unsigned short* mask, unsigned short limit);
void MP_UI_SubSPBrushToMask(int x, int y, int width, int height, unsigned short* mask);
void MP_UI_SubSPBrushToMaskClip(int x, int y, int width, int height, unsigned short* mask, unsigned short limit);
void MP_UI_ClrSPBrushToMask(int x, int y, int width, int height, unsigned short* mask, unsigned short target,
                            int direction);
// Blurs the mask under the stamp: where w = stamp >> 3 is not 0 the mask moves towards the mean of
// its (2r + 1)^2 window (clipped to the picture), r = MP_CalcBlurBrushSizeFromImageSize. Nothing
// for a missing mask or without the engine's scratch buffer.
void MP_UI_BlurSPBrushToMask(int x, int y, int width, int height, unsigned short* mask);
// 4 below 8 megapixels, 5 below 33, else 6.
int MP_CalcBlurBrushSizeFromImageSize(int width, int height);
// factor * clamp(sqrt(width * height / 24,000,000), 0, 1).
float MP_UI_MatchSPBrushSizeToReferenceSize(int width, int height, float factor);
