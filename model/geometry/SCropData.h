#pragma once
// The crop and caption settings of one crop (SCropData) and what the crop window hands back when
// it closes (SCropResult). The crop rectangle is relative to the picture: left, top, right and
// bottom each a fraction 0..1 of the width or height.
#include <QString>

struct SCropData {
    struct SRect {
        float left = 0.0f;
        float top = 0.0f;
        float right = 1.0f;
        float bottom = 1.0f;
    };

    bool bCropUsed = false;  // the accepted window had a selection: rectRel is to be applied
    bool bTextBottom = true;
    bool bTextBackground = false;
    bool bHelperCenter = false;
    bool bHelperFlipX = false;
    bool bHelperFlipY = false;
    bool bHelperFrames = true;
    float fAspectRatio = -1.0f;  // width / height of a fixed ratio; not above 0 means free
    float fHelperPortion = -1.0f;
    int iHelperType = 0;
    int iTextSize = 1;
    QString strText;
    QString strFont = QStringLiteral("Arial");
    SRect rectRel;

    void Reset() { *this = SCropData(); }
};

struct SCropResult {
    bool bCancelled = true;  // true unless the window was accepted
    SCropData cropData;      // meaningful only when not cancelled
};
