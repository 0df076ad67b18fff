#pragma once
// IExposure: a picture held at full size and at preview size as interleaved 16-bit RGB
// (index (y * width + x) * 3 + channel, top row first), the base of an exposure and of the
// merged result of a series. Buffers are allocated with malloc and freed with free by the object
// that holds them; a buffer that is not allocated is null. A size of 0xFFFFFFFF is not yet known.
//
// The class-wide display buffer sm_pbRGBA (4 bytes a pixel) receives every display rendering;
// it is sized by the first CreateBuffer and freed with the last live object. Renderings happen
// one at a time on the GUI thread, so it has no lock.
#include <cstddef>

class IExposure {
public:
    static constexpr unsigned int kUnknownSize = 0xFFFFFFFFu;

    IExposure();
    virtual ~IExposure();
    IExposure(const IExposure&) = delete;
    IExposure& operator=(const IExposure&) = delete;

    // Allocates the full and preview RGB buffers anew, zeroed (and the display buffer, not filled,
    // when there is none). The zeros come with the allocation: no fill runs before a converter or
    // kernel overwrites the buffers. On a failed allocation posts the out-of-memory message and
    // returns false; buffers already allocated stay.
    virtual bool CreateBuffer();
    // Zero-fills both RGB buffers.
    virtual void ClearBuffer();

    // Display size of an image of imageWidth x imageHeight for a requested width x height (in
    // place): a request without a width takes the whole image (result true only when a height
    // was asked for); a request larger than the image, or without a height, takes the whole
    // image; otherwise the image is fitted into the request keeping its aspect ratio. Never
    // enlarges. False only when neither side was asked for.
    static bool GetScaledSize(int& width, int& height, unsigned int imageWidth, unsigned int imageHeight);
    // The same against this object's preview size when the preview-buffer switch is on, else its
    // full size.
    bool GetScaledSize(int& width, int& height) const;

    // Posts "Es steht nicht genügend Arbeitsspeicher zur Verfügung." as an error of category 0.
    static void SendOutOfMemMessage();

    // Frees the full and preview RGB buffers.
    void FreeImageBuffers();

    unsigned int m_uiWidth = kUnknownSize;
    unsigned int m_uiHeight = kUnknownSize;
    unsigned short* m_pusBuffer = nullptr;
    unsigned int m_uiPreviewWidth = kUnknownSize;
    unsigned int m_uiPreviewHeight = kUnknownSize;
    unsigned short* m_pusPreviewBuffer = nullptr;

    // Live IExposure objects of any class.
    static unsigned int m_uiInstances;
    // Display buffer (ARGB32) of every rendering; null until the first CreateBuffer.
    static unsigned char* sm_pbRGBA;
    // Size of sm_pbRGBA in bytes (0 while it is null).
    static std::size_t sm_uiRGBABytes;
    // Background colour around a displayed picture (red, green, blue).
    static unsigned char sm_pbBackgroundColor[3];
};
