#pragma once
// The renderers of the crop window and the shape-area editor, reached here by the windows without
// engine headers (MP_CropView.h and MP_GeometryView.h say what they draw). GUI thread only: one
// render at a time.

class CEditViewLink {
public:
    CEditViewLink() = delete;

    // The crop view; with all four outputs only the picture's frame relative to the view. 0 for a
    // missing buffer or an empty size.
    static int CropView(int viewWidth, int viewHeight, unsigned int* view, int pictureWidth, int pictureHeight,
                        const unsigned short* picture, float relLeft, float relTop, float relRight, float relBottom,
                        float* outLeft = nullptr, float* outTop = nullptr, float* outRight = nullptr,
                        float* outBottom = nullptr);
    // Darkens the saved picture around the caption of mask (the crop's size, at cropLeft, cropTop).
    static void CaptionShadow(unsigned short* picture, const unsigned short* mask, int pictureWidth, int maskWidth,
                              int maskHeight, int captionLeft, int captionRight, int captionTop, int captionBottom,
                              int cropLeft, int cropRight, int cropTop, int cropBottom);
    // The engine's line colour 0x00RRGGBB in a variant (0 halved, 2 x 1.5, 3 x 3, other: as set).
    static int LineColor(int variant);
    // The shape-area view's picture frame relative to the view.
    static int GeometryViewFrame(int viewWidth, int viewHeight, int pictureWidth, int pictureHeight, float* left,
                                 float* top, float* right, float* bottom);
    // The shape-area view; 0 (output untouched) while the engine calculates.
    static int GeometryView(int viewWidth, int viewHeight, unsigned int* view, int pictureWidth, int pictureHeight,
                            const unsigned short* picture, float intensity, const float* row, int count);
};
