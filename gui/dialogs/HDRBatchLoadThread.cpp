/*
 * Decodes the thread's one image and leaves the bitmap behind.
 */
#include "HDRBatchLoadThread.h"

#include "CBatchGrouping.h"

void HDRBatchLoadThread::run() { m_pBitmap = CBatchGrouping::DecodeForGrouping(m_strFilePath, m_bRotateByOrientation); }
