#pragma once
// The layer images of the selective painter's four composite mask slots: 16-bit RGB pictures at the
// edited image's resolution, blended in by the composite masks. An enabled slot's image has memory
// while the container is created; one without a picture of the user's (not occupied) shows the
// checkerboard. Geometry and the buffer lifecycle come from CSePa_BufferContainer. GUI thread only.
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include <QObject>

#include "CSePa_BufferContainer.h"

class CSePa_ImageContainer : public QObject, public CSePa_BufferContainer<Helper::CRGB48Buffer> {
    Q_OBJECT

public:
    static const QString ID_COMPOSITE_RESOLUTION;
    static const QString ID_COMPOSITE_IMAGE;
    static constexpr int kImages = 4;

    explicit CSePa_ImageContainer(ISePa_ContainerOwner* owner, QObject* parent = nullptr);
    ~CSePa_ImageContainer() override;

    // The slot's layer image when created and index is 0..3; otherwise the fallback image, emptied first.
    Buffer& AccessCompositeImage(int index);

    // Layer images for a picture of size, as CSePa_MaskContainer::tCreateMasks does for masks: kept at
    // that size, rescaled for the same aspect, discarded (after asking when askBeforeDiscard) for another.
    // Enabled images that hold no picture show the checkerboard afterwards.
    bool tCreateImages(const Helper::CSize& size, bool askBeforeDiscard = true);
    // Every layer image released and not occupied.
    void DestroyImages();
    // Whether a slot holds the user's content: an occupied layer image of an enabled slot.
    bool HoldsContent();
    // The project's part of the layer images, as CSePa_MaskContainer::tSave and tLoad do for masks:
    // "CompositeImageResolution", each enabled slot's occupied flag and one file per occupied image.
    // Loaded images that hold no picture show the checkerboard.
    void tSave(QSettings& settings, const QString& folder);
    void tLoad(QSettings& settings, const QString& folder);
    void tSaveKeys(QSettings& settings, const QString& folder);
    void tLoadKeys(QSettings& settings, const QString& folder);
    // Throws CSePa_ExceptionImagesNotAvailable when not created, CExceptionInvalidParameter for a
    // resolution below 1 x 1; changes nothing.
    void tInit();
    void Exit() {}
    void Reset() {}

protected:
    void tPerformCrop(const Helper::CRect& rect, Buffer& work) override;
    void tPerformMirror(Buffer& work) override;
    void tPerformFlip(Buffer& work) override;
    void tPerformRotateLeft(Buffer& work) override;
    void tPerformRotateRight(Buffer& work) override;
    std::vector<Buffer*> AllBuffers() override;

private:
    // A geometry hook: its line, then the per-buffer step on every enabled layer image.
    void tPerformTaskAll(const char* hook, ETask task, const Helper::CRect& rect, Buffer& work);
    std::vector<Buffer*> enabledImages();
    // Every enabled image that holds no picture shows the checkerboard.
    void fillCheckerboards();

    std::array<std::unique_ptr<Buffer>, kImages> m_vImages;
    std::unique_ptr<Buffer> m_pFallbackImage;
};
