/*
 * Posts one preview request per slot until done or stopped.
 */
#include "HDRBatchPreviewsThread.h"

void HDRBatchPreviewsThread::run()
{
    for (quint32 i = 0; i < m_uiNumPreviews && !m_bStop; ++i) emit calculatePreview(i);
}
