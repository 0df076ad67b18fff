#pragma once
// The super-resolution compare view: a region of the enlarged picture (B) and of the picture it was
// made from (A) in one output bitmap, split at a column or side by side. Plain record and buffers.

// The record the compare window hands to the renderer; the view writes only the output fields,
// the region, the display mode and the quality before each call.
struct MP_SRCOMPARE_DATA {
    const unsigned short* pImageA = nullptr;  // the original picture, 16-bit RGB
    int iWidthA = 0, iHeightA = 0;
    const unsigned short* pImageB = nullptr;  // the enlarged picture, 16-bit RGB
    int iWidthB = 0, iHeightB = 0;
    unsigned int* pView = nullptr;  // iViewWidth x iViewHeight pixels 0xAARRGGBB
    int iViewWidth = 0, iViewHeight = 0;
    int iSplitColumn = 0;  // first output column of the second part
    // The shown region as fractions of each picture's size.
    float fViewTop = 0.0f, fViewLeft = 0.0f, fViewBottom = 1.0f, fViewRight = 1.0f;
    int iDisplayMode = 0;  // 0..3, below
    int iQuality = 0;      // 1: picture A interpolated bilinearly, 0: its nearest pixel
    float fInitialCentreX = 0.5f, fInitialCentreY = 0.5f;
};

// Output row r shows the region's row fViewTop + r (fViewBottom - fViewTop) / iViewHeight; columns
// step (fViewRight - fViewLeft) / iViewWidth from fViewLeft. Modes 0 and 1 run one column mapping
// across the split (B before the split in mode 0, after it in mode 1); modes 2 and 3 restart it at
// the split (B before it in mode 2, after it in mode 3: the same region side by side). B is always
// bilinear; A at (iWidthA fx - 0.5, iHeightA fy - 0.5) bilinear with quality 1, else its nearest
// pixel. Rows run on the band runners. 0; -2 with nothing drawn when a picture or the output is
// missing; MP_NORESOLUTION for a size not above 0; any other display mode draws nothing (0).
int MP_UI_CalcSRCompareViewBitmap(MP_SRCOMPARE_DATA* data);
