#pragma once
// CExposureSeries: the open document. The bracketed exposures of one scene (each a CExposure,
// owned by the series), the master among them, the merge operator chosen for them (kernel name and
// parameter rows), the merged 16-bit result (the IExposure part) and a snapshot of everything the
// merge depends on, so that a merge whose inputs did not change is skipped.
//
// The operations live in several files by concern: membership, master, synthetic exposures and the
// snapshot here (CExposureSeries.cpp); loading a bracket (CExposureSeriesLoad.cpp); geometry and
// preview rebuilding (CExposureSeriesGeometry.cpp); the merge (CExposureSeriesMerge.cpp); global
// and de-ghost weights (CExposureSeriesWeights.cpp); alignment and exposure optimisation
// (CExposureSeriesAlign.cpp); the project keys and buffer files (CExposureSeriesProject.cpp); the RAW
// adjustment (CExposureSeriesRAWAdjust.cpp).
//
// Threading: every operation runs on the GUI thread and blocks it; parallel work goes through the
// job runner (CAlignmentScheduler), each job on one exposure, map or row band.
#include <QString>
#include <QVector>

#include "CExposure.h"
#include "IExposure.h"
#include "IProject.h"
#include "IWindowSettings.h"
#include "MP_RAWAdjustData.h"
#include "Platform.h"

struct FIBITMAP;
struct MP_HDR_DATA;
struct MP_Params;

class CExposureSeries;
// The most recently constructed series that still lives (the document); null when none.
extern CExposureSeries* g_pExposureSeries;

// One loaded image as the workflow hands it to AddSeries.
struct SExposure {
    QString m_sFilePath;  // an empty path marks an entry to be skipped
    FIBITMAP* m_pBitmap = nullptr;
    float m_fLuminance = -1.0f;  // average luminance the loader measured (RAW preview), else -1
};

class CExposureSeries : public IExposure, public IProject {
public:
    // Exposures a series holds at most: the slots of the merge record.
    static constexpr int kMaxExposures = 19;
    static constexpr int kParameterRows = 11;
    static constexpr int kParameterColumns = 256;

    // The change snapshot: per position the exposure and what the merge reads of it, the kernel
    // name and the parameter rows.
    struct SState {
        CExposure* m_apExposures[kMaxExposures];
        float m_afAverageLuminance[kMaxExposures];
        float m_afGlobalWeight[kMaxExposures];
        bool m_abActive[kMaxExposures];
        bool m_abMaster[kMaxExposures];
        bool m_abSynthetic[kMaxExposures];
        float m_afExposureValue[kMaxExposures];
        QString m_sKernelName;
        float m_afParameters[kParameterRows][kParameterColumns];

        SState() { Clear(); }
        void Remember(const CExposureSeries* series);
        // True when the series equals the snapshot (floats exactly; NaN never equal).
        bool Compare(const CExposureSeries* series) const;
        void Clear();
    };

    // registerParticipant false keeps a series that batch processing holds for itself out of the
    // project registry.
    explicit CExposureSeries(bool registerParticipant = true);
    ~CExposureSeries() override;

    // ----- Project (CExposureSeriesProject.cpp) -----
    // Writes the series' keys and one image file (CMap%04i.dat, not for synthetic exposures) and
    // one manual-map file (MWMap%04i.dat) per exposure. The files are first written under
    // temporary names and synced; only when every one was written do they replace the old files
    // (and the stale files of indices beyond the new count go), and only then are the keys
    // written. Otherwise the old project stays as it was, the file error is posted and the
    // failure reported to the registry. The pictures in memory never change.
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    // Rebuilds the series (which must hold no exposures) from the keys and files. Sizes read from
    // the keys are checked; a missing, short or damaged file refuses the whole project: the series
    // is left empty, the message posted and the failure reported to the registry.
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

    // One buffer file. The bytes are stored as they lie in memory when the engine's buffer
    // compression is off, else as a 4-byte big-endian count of the bytes followed by a zlib stream
    // at the engine's compression level. SaveDataBuffer writes the file beside the old one,
    // syncs it and then replaces the old one; it returns true when the file could not be written
    // (the old file is then kept). LoadDataBuffer finds the form from the data, whatever the
    // compression mode, and returns true only when the file held exactly the given number of
    // bytes (on false the buffer's contents are not valid).
    static bool SaveDataBuffer(const char* data, qint64 bytes, const QString& path);
    static bool LoadDataBuffer(char* buffer, qint64 bytes, const QString& path);
    // The pre-coding mode of saved images (the main window's project save mode): the project writer
    // sets it before saving, the reader from the project's key.
    static int s_iProjectSaveMode;
    // Job bodies of the project's save and load kinds; 0 on success, else an engine status
    // (MP_NOPATH: a file could not be written or was missing, short or damaged). Loading reads the
    // image file only for an exposure that is not synthetic and names the file it failed on.
    static int SaveExposureFiles(const CExposure* exposure, const QString& imagePath, const QString& mapPath);
    static int LoadExposureFiles(CExposure* exposure, const QString& imagePath, const QString& mapPath,
                                 QString* failedFile = nullptr);

    // ----- Snapshot -----
    // True when the series differs from the snapshot; with clear the snapshot is then cleared.
    bool HasStateChanged(bool clear);
    void RememberState();

    // ----- Membership (CExposureSeries.cpp, CExposureSeriesLoad.cpp) -----
    // Decodes (entries that bring their m_pBitmap are taken as they are; the series unloads them),
    // rescales and adds a list of images, chooses the master, adds synthetic exposures on
    // the first load, aligns, optimises and de-ghosts as the load options say and merges.
    void AddSeries(QVector<SExposure>& list);
    // Adds one decoded image; returns whether the series now holds the most it may.
    bool Add(const SExposure& entry);
    // The bitmap at the load options' share (scale <= 0) or at a linear scale, or exactly at
    // width x height when both are above 0; the bitmap itself when nothing changes or rescaling
    // fails, else a new one with its metadata (the source is unloaded). A picture above maxMegapixels
    // (the build's load limit unless given) shrinks in steps of 0.995 on both sides until it fits;
    // when that rescale fails, the picture is unloaded and null returned (never kept above the limit).
    FIBITMAP* RescaleFreeImage(FIBITMAP* bitmap, float scale, int width, int height,
                               double maxMegapixels = Platform::kBuild.rescaleMaxMegapixels);
    // Batch processing's way in: appends and sorts while there is room.
    void AddExposure(CExposure* exposure);
    // Turns an exposure into a synthetic one or back, or (no source) adds a new synthetic one
    // derived from the master. Returns whether the series is full.
    bool AddSynthetic(CExposure* source, float exposureValue, bool append, bool merge);
    void Remove(CExposure* exposure, bool destroy, bool evenMaster);
    bool Exists(const CExposure* exposure) const;
    // Ascending exposure: two loaded exposures whose files both carry an exposure time go by that
    // time (nearly black frames of a long bracket have no luminance order of their own), all others
    // by average luminance; equal ones keep their order.
    void Sort();
    void ExchangeExposures(int i, int j);
    int GetNumActive() const;
    void UpdateMaster();
    void SetMaster(CExposure* exposure);
    void UpdateSynthetics();
    int Count() const { return m_vExposures.size(); }
    CExposure* At(int i) const { return m_vExposures.at(i); }
    CExposure* Master() const { return m_pMaster; }

    // ----- Accessors by position (clamped; null or empty on an empty series) -----
    QString GetFileName(int i) const;
    unsigned short* GetExposureBuffer(int i) const;
    unsigned short* GetAWeightBuffer(int i) const;
    short* GetMWeightBuffer(int i) const;
    void ClearManualWeightmaps();
    void RemoveFullSizeBuffer();

    // ----- Memory reserve -----
    bool CreateDummyBuffer();
    void ClearDummyBuffer();
    bool HasMemoryReserve() const { return m_pcMemoryReserve != nullptr; }

    // Luminance weights of the engine from the master (automatic luminance) or the options window.
    void CreateLuminanceRGBFromMaster();

    static bool caseInsensitiveLessThan(const QString& a, const QString& b);
    static bool caseInsensitiveGreaterThan(const QString& a, const QString& b);

    // ----- Geometry and previews (CExposureSeriesGeometry.cpp) -----
    void RotateLeft();
    void RotateRight();
    void Flip();
    void Mirror();
    // Cuts every exposure and the series' buffers to [left, right) x [top, bottom) (with flag the
    // exposures' previews are rebuilt). All or nothing: MP_NORESOLUTION for a rectangle not inside
    // the document, MP_OUTOFMEMORY when a buffer could not be allocated, and then no exposure, map
    // or buffer has changed; MP_SUCCESS otherwise.
    int Resize(int left, int top, int right, int bottom, bool flag);
    void RecalcPreview();
    void RecalcPreviewSeries();

    // ----- Merge (CExposureSeriesMerge.cpp) -----
    // Merges the active exposures; without force only when the snapshot reports a change.
    // True when a merge ran and completed.
    bool HDR(bool force, bool unused = true);

    // ----- Weights (CExposureSeriesWeights.cpp) -----
    void CalcGlobalHDRWeights(int preset);
    void CalcDeGhostWeights(float strength);
    float CalcCongruence(CExposure* exposure);

    // ----- Alignment (CExposureSeriesAlign.cpp) -----
    // Aligns the exposures (one, or all but the master and the synthetic ones) onto the master; a
    // frame that is not next to the master in exposure and that no search against the master moved
    // is searched again against its aligned neighbour on the way to the master. False when it could not run or failed: without memory for its copies nothing changes; a job
    // that failed or never started, or a re-exposure that did not run, ends the run, and every picture
    // goes back to where it was at the start (or after the run's last crop, which cut every exposure
    // alike); the out-of-memory message is posted.
    bool Align(int firstDetailPass, bool shift, bool rotation, bool zoom, bool detail, bool microDetail, float radius,
               float quality, bool crop, int curveType, bool multiPass, CExposure* exposure);
    // True when the re-exposure ran (more than two eligible exposures and memory for it).
    bool OptimizeLatitudeExpose();
    void AlignAndOptimizeFromDialog(CExposure* exposure);

    // ----- RAW adjustment (CExposureSeriesRAWAdjust.cpp) -----
    // Adjusts the full-size image of every exposure that is not synthetic in place and rebuilds its
    // preview; with a geometric correction also the painter's masks and composite images and the
    // manual weight maps; then recomputes the synthetic exposures. Progress in category 22: the
    // exposures take 0..1, or 0..0.7 with a geometric correction (masks to 0.9, maps to 1.0). A copy
    // of everything it changes is taken first: false, with the out-of-memory message and everything
    // as it was, when the copies cannot be had or a step runs out of memory.
    bool CalcRAWAdjust(MP_RAWADJUST_DATA data);
    // The adjustment chain on one 16-bit RGB picture: up to 35 kernel runs, each only when its
    // values differ from their neutral positions (a neutral record runs none and changes nothing).
    // The source is copied to the destination first when they differ. A step starts at
    // start + (done / total) / divisor and spans (weight / total) * range of the progress. False when
    // a step ran out of memory (the steps after it are skipped; the destination is then incomplete).
    bool CalcRAWAdjustOnBuffer(MP_RAWADJUST_DATA data, unsigned int width, unsigned int height, unsigned short* source,
                               unsigned short* destination, int category, float progressStart, float progressRange,
                               float progressDivisor);
    // The geometric correction of the painter's masks and images, and of the manual weight maps;
    // each does nothing unless the record asks for a geometric correction. False when memory ran out
    // (what was corrected before stays so).
    bool CalcRAWAdjustSelectivePainterMasks(MP_RAWADJUST_DATA data);
    bool CalcRAWAdjustManualWeightmaps(MP_RAWADJUST_DATA data);
    // The correction of one mask (channels 1; scratch holds width * height * 3 values) or one RGB
    // image (channels 3, corrected in place; the scratch is not used). False, the mask as it was,
    // when the correction ran out of memory.
    bool CalcRAWAdjustDistortionOnMask(MP_RAWADJUST_DATA data, int width, int height, unsigned short* buffer,
                                       unsigned short* scratch, int channels);
    // The correction of a signed manual weight map (0 = unchanged) through a scratch of
    // width * height * 3 values; a map that is 0 everywhere is left as it is. False as above.
    bool CalcRAWAdjustDistortionOnManualWeightmap(MP_RAWADJUST_DATA data, int width, int height, short* map,
                                                  unsigned short* scratch);
    // True when the lens or rotation value is 0.0001 or more from 0.5, or a perspective, zoom,
    // aspect, shift, keystone or stretch value 0.001 or more (vignette and automatic fit aside).
    static bool IsRAWAdjustDistortionActive(MP_RAWADJUST_DATA data);
    // The size the RAW dialog's preview adjusts: width and height shrunk together by 0.999 a step
    // to the smallest size still larger than 160 x 120 (6000 x 4000 gives 180 x 120); a size not
    // larger than that in both directions comes back unchanged. Null out-pointers are skipped.
    static void CalcRAWAdjustMinimumSize(unsigned int width, unsigned int height, unsigned int* outWidth,
                                         unsigned int* outHeight);
    // How the chain runs a kernel in place on a 16-bit RGB picture: the OpenCL manager's
    // executeKernel with 6 bytes per pixel on both sides. Tests install a recorder.
    using RAWAdjustKernelRunner = int (*)(const char* kernel, unsigned width, unsigned height, unsigned short* image,
                                          MP_Params* params, int category, float progressStart, float progressSpan);
    static RAWAdjustKernelRunner s_pfnRAWAdjustKernel;

    bool m_bFirstLoad = true;
    QVector<CExposure*> m_vExposures;
    CExposure* m_pMaster = nullptr;
    QString m_sKernelName;
    float m_afParameters[kParameterRows][kParameterColumns] = {};
    unsigned char* m_pcMemoryReserve = nullptr;
    int m_iMemoryReserveCount = 0;
    float m_fDynamicRange = 1.0f;
    int m_iDepthMapWidth = 0;
    int m_iDepthMapHeight = 0;
    unsigned short* m_pusDepthMap = nullptr;
    SState m_State;

private:
    // The header of a RAW adjustment record for a picture of the size (scale against the series).
    void rawAdjustRecord(MP_Params* params, unsigned width, unsigned height) const;
    // The geometric correction on a 16-bit RGB picture in place.
    // False when the geometry ran out of memory (the picture as it was).
    bool runRAWGeometry(MP_RAWADJUST_DATA data, int width, int height, unsigned short* rgb) const;
    void CalcGlobalHDRWeightsEqual();
    void CalcGlobalHDRWeightsLuminance();
    void CalcGlobalHDRWeightsCongruence();
    void CalcGlobalHDRWeightsLuminanceCongruence();
    void CalcGlobalHDRWeightsMasterDominant();
    void CalcGlobalHDRWeightsLightDominant();
    void CalcGlobalHDRWeightsDarkDominant();
    void congruenceWeights(bool withLuminance);
    // The last exposure in series order that carries the master flag, or null.
    CExposure* lastFlaggedMaster() const;
    // One merge at the preview size (preview) or the full size into result (a buffer of that size).
    // fullResult: at the preview size of a series whose preview pictures are its full ones, the full
    // pass's result, taken over with its weights, so that only what the preview adds (its sharpening)
    // runs. False when a step did not finish (result incomplete).
    // HDR's work; started is set once the windows were told that a merge started. std::bad_alloc out of it
    // is HDR's failed merge.
    bool merge(bool force, bool& started);
    bool mergePass(bool preview, bool finalPass, double callStart, unsigned short* result,
                   const unsigned short* fullResult = nullptr);
    bool fusePass(MP_HDR_DATA& record, MP_Params& params, const int* marked, int n, bool finalPass, bool preview,
                  bool log);
    // True when a preview merge would repeat the full one: preview pictures, manual maps and
    // scaling equal to the full ones, no synthetic exposure, no detail merge and no luminance map.
    bool previewRepeatsFull() const;
    // One geometry job of the kind per exposure; rotations swap the sizes.
    void transformAll(int kind, bool swapsSides, const char* name);
    // RescaleFreeImage with the load options given (a snapshot: may run on any thread).
    static FIBITMAP* rescale(FIBITMAP* bitmap, float scale, int width, int height, const SLoadOptions& options,
                             double maxMegapixels = Platform::kBuild.rescaleMaxMegapixels);
    // A bitmap after the first of a set: brought to the common size when it nearly has it.
    static FIBITMAP* commonSize(FIBITMAP* bitmap, int fixedWidth, int fixedHeight, const SLoadOptions& options);
};
