#pragma once
// CAnimationFrames: the frames of the bracket's animation. With N exposures there are N + 5 frames: frames 0 to
// N - 1 wipe from left to right through the exposures (frame k shows exposure j < k in the strip from
// floor(W j / N) to floor(W (j + 1) / N) and exposure k from floor(W k / N) to the right edge), the last five
// show the result. Each frame is rescaled to the web frame size, or for the video letterboxed onto a black
// 800 x 600 canvas; the sizes follow the rules of WebFrameSize and VideoFrame.
//
// Threading: the caller's thread; the wipe and the rescale run their rows on the engine's task pool, so no
// other engine operation may run meanwhile.
#include <vector>

class CAnimationFrames {
public:
    static constexpr int kResultFrames = 5;
    static constexpr int kCanvasWidth = 800;
    static constexpr int kCanvasHeight = 600;
    // The video always leaves out this share of the picture at every border (the web only with a width).
    static constexpr float kBorder = 0.03f;

    struct SSize {
        int width = 0;
        int height = 0;
    };
    // A frame of width x height placed on the canvas with its top left corner at (left, top).
    struct SPlacement {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    };

    // The web frame of a W x H source: frameWidth c >= 1 gives c x floor(H c / W); otherwise a landscape
    // or square source wider than 1280 becomes 1280 x floor(H 1280 / W), a portrait one higher than 1024
    // floor(W 1024 / H) x 1024, and a smaller one keeps its size. Single precision, truncated.
    static SSize WebFrameSize(int width, int height, int frameWidth);
    // The video frame: 800 x floor(H 800 / W) (c x floor(H c / W) for frameWidth c >= 1, brought down to
    // 800 wide above 800), then brought down to 600 high when higher; centred on the canvas (truncated).
    static SPlacement VideoFrame(int width, int height, int frameWidth);
    static int FrameCount(int exposures) { return exposures + kResultFrames; }

    enum class EKind { eWeb, eVideo };
    // exposures: the series' pictures in its order, result: the result picture; all width x height,
    // interleaved 16-bit RGB, owned by the caller and unchanged for the object's life.
    CAnimationFrames(EKind kind, int frameWidth, std::vector<const unsigned short*> exposures,
                     const unsigned short* result, int width, int height);

    // The work, frame and canvas buffers; false when the memory cannot be had or a picture is missing.
    bool Allocate();
    int Count() const { return FrameCount(int(m_vExposures.size())); }
    // The size of the pictures Frame returns: the web frame, or the canvas.
    SSize OutputSize() const;
    // Frame k (0 <= k < Count(), taken in order: each wipe frame keeps the left part of the previous one),
    // OutputSize() interleaved 16-bit RGB, valid until the next call; null when the rows were cancelled
    // or the buffers are not allocated.
    const unsigned short* Frame(int k);

private:
    // The rescaled frame's size and, for the video, its place on the canvas.
    SPlacement placement() const;
    void fillWork(int k);

    EKind m_kind;
    int m_iFrameWidth;
    std::vector<const unsigned short*> m_vExposures;
    const unsigned short* m_pResult;
    int m_iWidth;
    int m_iHeight;
    std::vector<unsigned short> m_work;
    std::vector<unsigned short> m_frame;
    std::vector<unsigned short> m_canvas;
};
