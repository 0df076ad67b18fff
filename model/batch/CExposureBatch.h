#pragma once
// CExposureBatch: the exposure of the batch run. It keeps its weight maps at one size only (the
// preview size while the preview-buffer switch is on, else the full size), decodes with none of
// the RAW development options, takes its preview at 0.1 megapixels, and with the preview-buffer
// switch on drops its full-size picture once the preview is built. The batch run frees the
// bitmaps it hands in.
#include "CExposure.h"

class CExposureBatch : public CExposure {
public:
    CExposureBatch() = default;
    ~CExposureBatch() override = default;

    bool CreateBuffer() override;
    void ClearBuffer() override;
    // Without a bitmap: false, no message.
    bool Load(const QString& path, FIBITMAP* bitmap) override;
    bool Prepare(FIBITMAP* bitmap, float previewLuminance) override;
    // False for a bitmap without pixels or smaller than 500 pixels on a side.
    bool ConvertToExposure(FIBITMAP*& bitmap, float previewLuminance) override;

    static constexpr float kPreviewMegapixels = 0.1f;
    static constexpr unsigned kMinimumSide = 500;
};
