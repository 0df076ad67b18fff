#pragma once
// One parameter of a post-processing operator: the kind of its control and up to 256 values, the
// operator's parameter row that a kernel receives in MP_Params::p.
#include <QtGlobal>

enum EParameterType : qint32 {
    eSLIDER = 0,  // value 0: slider position 0..1
    ePOS = 1,     // values 0, 1: x, y relative to the image
    eSPLINE = 2,  // values 0..11: six curve points x0, y0 .. x5, y5
    eCOLOR = 3,   // values 2, 3, 4: red, green, blue 0..1
    eLINE = 4,    // values 0..3: x1, y1, x2, y2
    eCOMBO = 5,   // value 0: layer blend mode index, value 1: opacity in percent
    eGEO = 6,     // 32 shape areas of 8 values
};

// Number of values a parameter of the kind carries; 0 for a kind outside 0..6.
int ParameterValueCount(int type);

struct SParameter {
    qint32 m_eType = eSLIDER;
    float m_afValues[256] = {};
};
