#pragma once
// HDRBatchLoadThread: decodes one image file of the batch window's scan on a thread of its own
// (started at idle priority), fast, upright and shrunk to at most about 10.8 megapixels
// (CBatchGrouping::DecodeForGrouping). The window listens to the inherited finished() and groups
// the image on the GUI thread.
//
// Threading: the fields are set on the GUI thread before the start; m_pBitmap is written by run and
// read by the GUI thread only after the thread has ended. The thread does not own the bitmap: the
// window frees it.
#include <QString>
#include <QThread>

struct FIBITMAP;

class HDRBatchLoadThread : public QThread {
public:
    HDRBatchLoadThread() = default;
    ~HDRBatchLoadThread() override = default;

    QString m_strFilePath;
    FIBITMAP* m_pBitmap = nullptr;
    float m_fTargetBrightness = -1.0f;  // re-exposure of a RAW conversion; -1: none
    bool m_bRotateByOrientation = false;

protected:
    void run() override;
};
