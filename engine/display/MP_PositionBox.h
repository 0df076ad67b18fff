#pragma once
// The box of a parameter picker: a W x H ARGB picture of a position, line, tone curve or colour wheel over the
// preview image (or a grey fill), and the colour wheel's inverse. Coordinates are fractions 0..1 of the box, x from
// the left, y from the top; curve points store y upwards.
//
// Values (256 floats, point i at 2i, 2i + 1): position point 0; line points 0 and 1; curve points 0 to 5; colour
// point 0 on the wheel (centre 0.5, 0.5, radius 0.5).
// Position types: 0 a cross, 1 rays around the point, 2 a cross over the picture, 3 a horizontal line through it.
// Curve colour modes: 1/5 red, 2/6 green, 3/7 blue, 0/4 neutral; 4 to 7 add a tonal bar at the foot.
//
// Runs on the band runners; returns MP_SUCCESS, MP_ZEROPOINTER for a null destination or values, MP_NORESOLUTION
// for an empty box, MP_CANCELLED when bands were dropped. A null image or one of size 0 draws the grey fill.
enum MP_PositionBoxKind { MP_BOX_POSITION = 0, MP_BOX_LINE = 1, MP_BOX_SPLINE = 3, MP_BOX_COLOR = 4 };

struct MP_PositionBoxInput {
    const unsigned short* image = nullptr;  // 16-bit RGB, imageWidth x imageHeight
    int imageWidth = 0, imageHeight = 0;
    const float* values = nullptr;
    int kind = MP_BOX_POSITION;
    unsigned positionType = 0;
    unsigned colorMode = 0;
    bool gradation = false;  // a gradation curve: the diagonal is drawn as reference
    unsigned short grey = 11776;
};

int MP_UI_positionBox(unsigned* dst, int width, int height, const MP_PositionBoxInput& input);

// The wheel position whose colour (MP_UI_PostoRGB) is nearest to (red, green, blue), each 0..1, by squared error
// (a coarse search of the wheel refined around its best position).
void MP_UI_RGBtoPos(float red, float green, float blue, float* x, float* y);
