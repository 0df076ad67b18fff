/*
 * Produces the animation's pictures one at a time. A full-size work picture is wiped or replaced,
 * rescaled into the frame buffer and, for the video, copied onto the canvas. The static size rules
 * feed both Allocate and Frame through the same placement, and kind, width and picture size stay
 * fixed after construction, so the buffers fit every frame. Allocate has to succeed first. Frames
 * then have to be taken from 0 upwards, because the work picture carries its left part from one
 * call to the next.
 */
#include "CAnimationFrames.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

#include "MP_Display.h"
#include "MP_Status.h"
#include "MP_Task.h"

namespace {

constexpr float kWebMaxWidth = 1280.0f;
constexpr float kWebMaxHeight = 1024.0f;

// floor(a * b / c) in single precision, as the sizes are specified.
int scaled(int a, float b, float c) { return int(float(a) * b / c); }

}  // namespace

CAnimationFrames::SSize CAnimationFrames::WebFrameSize(int width, int height, int frameWidth)
{
    if (width < 1 || height < 1) return {};
    if (frameWidth >= 1) return {frameWidth, scaled(height, float(frameWidth), float(width))};
    if (width >= height && float(width) > kWebMaxWidth)
        return {int(kWebMaxWidth), scaled(height, kWebMaxWidth, float(width))};
    if (width < height && float(height) > kWebMaxHeight)
        return {scaled(width, kWebMaxHeight, float(height)), int(kWebMaxHeight)};
    return {width, height};
}

CAnimationFrames::SPlacement CAnimationFrames::VideoFrame(int width, int height, int frameWidth)
{
    if (width < 1 || height < 1) return {};
    int w = kCanvasWidth;
    int h = scaled(height, float(kCanvasWidth), float(width));
    if (frameWidth >= 1) {
        w = frameWidth;
        h = scaled(height, float(frameWidth), float(width));
        // The height is truncated twice on this path: 6000 x 4000 with a width of 1000 gives 666,
        // then 532, whereas scaling straight to 800 would give 533.
        if (frameWidth > kCanvasWidth) {
            h = scaled(h, float(kCanvasWidth), float(frameWidth));
            w = kCanvasWidth;
        }
    }
    // A 4000 x 6000 source arrives here as 800 x 1200 and leaves as 400 x 600, placed 200 from the
    // left.
    if (h > kCanvasHeight) {
        w = std::min(scaled(w, float(kCanvasHeight), float(h)), kCanvasWidth);
        h = kCanvasHeight;
    }
    // An odd remainder goes to the right or bottom: a frame 533 high has 33 black rows above it
    // and 34 below.
    return {w, h, (kCanvasWidth - w) / 2, (kCanvasHeight - h) / 2};
}

CAnimationFrames::CAnimationFrames(EKind kind, int frameWidth, std::vector<const unsigned short*> exposures,
                                   const unsigned short* result, int width, int height)
    : m_kind(kind), m_iFrameWidth(frameWidth), m_vExposures(std::move(exposures)), m_pResult(result),
      m_iWidth(width), m_iHeight(height)
{}

CAnimationFrames::SSize CAnimationFrames::OutputSize() const
{
    if (m_kind == EKind::eVideo) return {kCanvasWidth, kCanvasHeight};
    return WebFrameSize(m_iWidth, m_iHeight, m_iFrameWidth);
}

CAnimationFrames::SPlacement CAnimationFrames::placement() const
{
    if (m_kind == EKind::eVideo) return VideoFrame(m_iWidth, m_iHeight, m_iFrameWidth);
    const SSize web = WebFrameSize(m_iWidth, m_iHeight, m_iFrameWidth);
    return {web.width, web.height, 0, 0};
}

bool CAnimationFrames::Allocate()
{
    if (!m_pResult || m_vExposures.empty() || m_iWidth < 1 || m_iHeight < 1) return false;
    for (const unsigned short* e : m_vExposures)
        if (!e) return false;
    const SPlacement frame = placement();
    if (frame.width < 1 || frame.height < 1) return false;
    try {
        // The casts come before the products so that large pictures are multiplied in size_t and
        // not in int.
        m_work.resize(std::size_t(m_iWidth) * std::size_t(m_iHeight) * 3);
        m_frame.resize(std::size_t(frame.width) * std::size_t(frame.height) * 3);
        if (m_kind == EKind::eVideo) m_canvas.resize(std::size_t(kCanvasWidth) * kCanvasHeight * 3);
    } catch (const std::bad_alloc&) {
        // Emptying the buffers also makes Frame return null afterwards, since it takes an empty
        // work picture as not allocated.
        m_work = {};
        m_frame = {};
        m_canvas = {};
        return false;
    }
    return true;
}

void CAnimationFrames::fillWork(int k)
{
    const std::size_t row = std::size_t(m_iWidth) * 3;
    const int n = int(m_vExposures.size());
    if (k < n) {
        // Only the columns from the strip's left border on change: the left part stays from the frames before.
        const int x0 = int(std::int64_t(m_iWidth) * k / n);
        // With a width of 100 and three exposures the strips start at 0, 33 and 66. Frame 0
        // therefore overwrites the whole picture, and a new pass may begin there whatever the
        // buffer held.
        const std::size_t from = std::size_t(x0) * 3;
        const unsigned short* src = m_vExposures[std::size_t(k)];
        // The bands cover separate rows of the work picture, so they can be copied in parallel
        // without locking.
        MP_ForEachBand(m_iHeight, [&](int y0, int y1, int) {
            for (int y = y0; y < y1; ++y)
                std::memcpy(m_work.data() + std::size_t(y) * row + from, src + std::size_t(y) * row + from,
                            (row - from) * sizeof(unsigned short));
        });
    } else {
        // The whole picture is replaced, so the result frames do not depend on the wipe before
        // them.
        MP_ForEachBand(m_iHeight, [&](int y0, int y1, int) {
            std::memcpy(m_work.data() + std::size_t(y0) * row, m_pResult + std::size_t(y0) * row,
                        std::size_t(y1 - y0) * row * sizeof(unsigned short));
        });
    }
}

const unsigned short* CAnimationFrames::Frame(int k)
{
    if (m_work.empty() || k < 0 || k >= Count()) return nullptr;
    fillWork(k);
    const bool video = m_kind == EKind::eVideo;
    const SPlacement place = placement();
    const bool central = video || m_iFrameWidth >= 1;
    const float W = float(m_iWidth), H = float(m_iHeight);
    // Both directions lose the same share, so the aspect ratio stays as the size rules assumed: a
    // width of 1000 is read from 30 to 970.
    const float x0 = central ? kBorder * W : 0.0f, y0 = central ? kBorder * H : 0.0f;
    const float x1 = central ? (1.0f - kBorder) * W : W, y1 = central ? (1.0f - kBorder) * H : H;
    if (MP_MT_zoomPreviewPicture(m_work.data(), m_frame.data(), float(place.width), float(place.height),
                                 float(place.width), W, H, x0, y0, x1, y1) != MP_SUCCESS)
        return nullptr;
    if (!video) return m_frame.data();
    std::fill(m_canvas.begin(), m_canvas.end(), 0);
    const std::size_t frameRow = std::size_t(place.width) * 3;
    // VideoFrame keeps the frame within 800 x 600, so the offset rows stay inside the canvas; the
    // bars around them are the zeros filled in just before.
    for (int y = 0; y < place.height; ++y)
        std::memcpy(m_canvas.data() + (std::size_t(place.top + y) * kCanvasWidth + std::size_t(place.left)) * 3,
                    m_frame.data() + std::size_t(y) * frameRow, frameRow * sizeof(unsigned short));
    return m_canvas.data();
}
