#pragma once
// CRadarMagnifier: the state and the picture of the post-processing dock's magnifier, a 262 x 196 view at 1:1
// around a point of the result with the merged picture left and the post-processed one right. The point follows
// the pointer (scaled by the engine's image size mode, clamped to 0..1) unless the view is locked; the split
// mode (0: one region across the view, 1: the same half-width region twice) flips on request. The picture is
// drawn into one buffer kept for the life of the object, so a redraw allocates nothing. GUI thread only.
#include <vector>

class CRadarMagnifier {
public:
    static constexpr int kWidth = 262;
    static constexpr int kHeight = 196;

    CRadarMagnifier();

    // Centre (0.5, 0.5), following, mode 0, last position (0.5, 0.5). The picture is not touched.
    void Reset();
    // A pointer position (x, y relative to the picture, horizontal first), or -1, -1 for a plain redraw.
    // Unless locked or either is negative, the centre becomes (clamp(s x, 0, 1), clamp(s y, 0, 1)) with s the
    // engine's image size mode. The position is stored as the last one in every case.
    void MoveTo(float x, float y);
    // Draws the view of the two pictures (interleaved 16-bit RGB) around the centre. Nothing is drawn, and
    // false returned, when either picture is missing or the two differ in size: the view keeps what it showed
    // (a post-processed picture larger than the merged one would otherwise be read past the merged one's end).
    bool Draw(const unsigned short* merged, int mergedWidth, int mergedHeight, const unsigned short* postProcessed,
              int postProcessedWidth, int postProcessedHeight);
    // The empty view; the centre, mode and lock stay.
    void Clear();
    // The view as last drawn or cleared: kWidth x kHeight pixels 0xAARRGGBB, rows without padding; the same
    // buffer for the object's life.
    const std::vector<unsigned int>& Picture() const { return m_picture; }

    void FlipMode() { m_iMode = 1 - m_iMode; }
    void ToggleLock() { m_bLocked = !m_bLocked; }
    int Mode() const { return m_iMode; }
    bool Locked() const { return m_bLocked; }
    float CentreX() const { return m_fCentreX; }
    float CentreY() const { return m_fCentreY; }
    float LastX() const { return m_fLastX; }
    float LastY() const { return m_fLastY; }

private:
    std::vector<unsigned int> m_picture;
    int m_iMode = 0;
    bool m_bLocked = false;
    float m_fCentreX = 0.5f, m_fCentreY = 0.5f;
    float m_fLastX = 0.5f, m_fLastY = 0.5f;
};
