#pragma once
// CPostProcessingBuffers: the two work buffers a post-processing preset runs on, the full-size one
// and the preview one (interleaved 16-bit RGB), with their sizes. The document session owns the
// pair of the shown result; a preset's Process works in place on the buffer it is handed.
//
// Threading: one thread at a time per object, like the presets that run on it (the GUI thread, or the
// batch worker on buffers of its own).
#include <QSize>
#include <atomic>

#include "CPostProcessingCheckpoints.h"

class CPostProcessingBuffers {
public:
    CPostProcessingBuffers() = default;
    ~CPostProcessingBuffers();
    CPostProcessingBuffers(const CPostProcessingBuffers&) = delete;
    CPostProcessingBuffers& operator=(const CPostProcessingBuffers&) = delete;

    // Fills the full-size (preview false) or preview buffer with source rescaled to targetSize
    // fitted into sourceSize. False (with the critical error shown, the buffers as they were) when
    // memory cannot be had, or for a null or empty source.
    bool Init(const unsigned short* source, const QSize& sourceSize, const QSize& targetSize, bool preview);
    // The buffer and its size; null and the last size (-1 x -1 before any) when there is none.
    unsigned short* Buffer(bool preview) const { return preview ? m_pusPreview : m_pusFull; }
    QSize Size(bool preview) const { return preview ? m_PreviewSize : m_FullSize; }
    // Frees both buffers and the kept checkpoints (sizes are kept).
    void Free();
    // The pictures the full-size runs on these buffers keep between runs.
    CPostProcessingCheckpoints& Checkpoints() { return m_checkpoints; }
    // Tests: the next n calls of Init on any thread fail as when memory cannot be had.
    static void FailNextInits(int n) { s_iFailingInits = n; }

private:
    unsigned short* m_pusFull = nullptr;
    unsigned short* m_pusPreview = nullptr;
    QSize m_FullSize{-1, -1};
    QSize m_PreviewSize{-1, -1};
    CPostProcessingCheckpoints m_checkpoints;
    static std::atomic<int> s_iFailingInits;
};
