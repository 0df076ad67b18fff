#pragma once
// The panorama viewer's renderer, reached here by its window without engine headers
// (MP_PanoramaView.h says how it maps the picture). GUI thread only: one render at a time.

class CPanoramaViewLink {
public:
    CPanoramaViewLink() = delete;

    // A perspective view of viewWidth x viewHeight (rows viewWidth long) of the sourceWidth x
    // sourceHeight 16-bit RGB picture, taken as an equirectangular panorama, looking along yaw and
    // pitch (radians) with zoom (larger is narrower), as 0x00RRGGBB words into output. Nothing drawn
    // for a missing buffer or a size not above 0.
    static void Render(int viewWidth, int viewHeight, int sourceWidth, int sourceHeight, const unsigned short* source,
                       float yaw, float pitch, float zoom, unsigned int* output);
};
