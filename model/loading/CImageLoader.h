#pragma once
// CImageLoader: decodes a list of image files in parallel, one thread per file and at most
// m_iMaxThreads at a time, inside the caller's progress scope, and hands back the bitmaps in
// queue order whatever order the threads finish in. The bitmaps are not owned: whoever reads
// m_vBitmaps unloads them. In check mode a readable image gives CLoadThread::kReadable.
//
// Threading: the calling (GUI) thread blocks in Load; each file's thread touches only its own
// members, the image library and the progress sink.
#include <QString>
#include <QVector>

#include "CExposure.h"

struct FIBITMAP;
class CLoadThread;

class CImageLoader {
public:
    // Limit from the build's constants (0 there: the ideal thread count).
    CImageLoader();
    // A given limit; 0 or less means no limit.
    explicit CImageLoader(int maxThreads);
    virtual ~CImageLoader();
    CImageLoader(const CImageLoader&) = delete;
    CImageLoader& operator=(const CImageLoader&) = delete;

    // What the loader reads of the program's state for a load: whether pictures are turned by their
    // orientation, and how a RAW file's preview is converted for its luminance.
    struct SOptions {
        bool rotateByOrientation = false;
        CExposure::SConvertSettings convert;
        static SOptions Current();
        bool operator==(const SOptions&) const = default;
    };

    void Enqueue(const QString& filePath, bool load);
    // Runs all queued files in waves, fills m_vBitmaps and m_vLuminances in queue order and
    // deletes the threads. A file whose thread cannot be started gets a null result and an error
    // message. Memory that runs out in Load's own bookkeeping gives up the files not yet handed over (their
    // threads waited for, their pictures freed), with a line that says so; nothing is thrown.
    void Load();
    bool HasNext() const;
    bool AllFinished() const;
    void UpdateProgressBar();
    void DestroyThreads();

    int m_iMaxThreads;
    QVector<CLoadThread*> m_vThreads;
    QVector<FIBITMAP*> m_vBitmaps;
    QVector<float> m_vLuminances;

    // Where Load runs its waves: null (the default) runs each file on its own QThread; set, Load hands it
    // every wave (the files in queue order, at most m_iMaxThreads of them), and it returns when each file
    // has been decoded (CLoadThread::RunHere on a thread of its own) or given up (m_bNotStarted). The
    // race-detector tests install one on plain threads, whose start and join the detector sees; QThread's
    // end is signalled inside Qt, which it does not. Only while no loader runs.
    using WaveRunner = void (*)(const QVector<CLoadThread*>& wave);
    static WaveRunner s_pfnRunWave;

protected:
    // Starts a file's thread; false when the system refused it.
    virtual bool StartThread(CLoadThread* thread);

private:
    void load();
};
