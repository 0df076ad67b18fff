#pragma once
// One job of the document model's job runner (CAlignmentScheduler): a thread that runs one engine
// call, or one operation of an exposure, on buffers that belong to this job alone or on a row
// band of a shared merge record. The caller fills the members before the run and reads the
// results after it; buffers are never owned by the job.
#include <QString>
#include <QThread>

#include "MP_Alignment.h"

struct FIBITMAP;
struct MP_HDR_DATA;
struct MP_Params;
class CExposure;

// The job kinds. The numbers are fixed: callers and saved logs refer to them. Kind 0 and any
// value above 32 do nothing.
enum EAlignmentType : int {
    eALIGN_NONE = 0,
    eALIGN_SCROLL = 1,               // shift search of the image against the reference (status)
    eALIGN_DETAIL = 2,               // local mesh alignment (status)
    eALIGN_MICRODETAIL = 3,          // fine mesh alignment (status)
    eRESIZE = 4,                     // cut the exposure to the crop rectangle, preview kept
    eRECALC_PREVIEW = 5,             // rebuild the exposure's preview image and preview manual map
    eBLUR_WEIGHTMAP = 6,             // blur of an automatic weight map, reference -> image (status)
    eHDR_FUSION = 7,                 // fusion of the merge record's row band (status)
    eNORMALIZE_WEIGHTMAPS = 8,       // normalisation of the record's weight maps in the band (status)
    eBLUR_DEGHOSTMAP = 9,            // blur of a signed de-ghost map in place (status)
    eDEGHOST = 10,                   // de-ghost offsets of one exposure (status, 1 = offsets written)
    eOPTIMIZE_EXPOSE = 11,           // re-exposure of a full and a preview image in place (status)
    eBRUSH_SMOOTH = 12,              // brush smoothing of a weight map
    eBRUSH_PAINT = 13,               // brush dab into a weight map
    eRECALC_PREVIEW_WEIGHTMAP = 14,  // rebuild the exposure's preview manual map
    eSAVE_EXPOSURE = 15,             // the exposure's image and manual map files (status)
    eLOAD_EXPOSURE = 16,             // read them back (status; m_sPath names the file that failed)
    eRECALC_PREVIEW_LOADED = 17,     // as eRECALC_PREVIEW
    eROTATE_LEFT = 18,
    eROTATE_RIGHT = 19,
    eMIRROR = 20,
    eFLIP = 21,
    eLUMINANCE_MAP = 22,             // heat map of the record's row band (status)
    eALIGN_ROTATE = 23,              // rotation search (status)
    eALIGN_ZOOM = 24,                // zoom search (status)
    eDEPTHMAP_FUSION = 25,           // depth-map fusion of the record's row band (status)
    eRESIZE_FLAGGED = 26,            // cut the exposure to the crop rectangle and rebuild its preview
    eLOAD_IMAGE = 27,                // decode an image file
    eALIGN_ROTATE_SCROLL_ZOOM = 28,  // rotation (up to 3), shift (up to 2), zoom (status of the zoom)
    eALIGN_SCROLL_ROTATE_ZOOM = 29,  // shift (up to 3), rotation (2), zoom (status of the zoom)
    eSAVE_BUFFER = 30,               // m_pusImage, width * height * bytes per pixel, to m_sPath (status)
    eLOAD_BUFFER = 31,               // the same back from m_sPath (status)
    eSAVE_JPEG = 32,                 // m_pusReference as a quality-90 JPEG file m_sFileName (status)
};

class CAlignmentThread : public QThread {
public:
    CAlignmentThread() = default;
    ~CAlignmentThread() override;

    // Inputs and results; see the job kinds above for which a kind reads.
    EAlignmentType m_eType = eALIGN_NONE;
    int m_iResult = 0;  // the engine status of the kind's call; 0 for kinds without one
    CExposure* m_pExposure = nullptr;
    unsigned short* m_pusReference = nullptr;  // alignment: the master; blur: source map
    unsigned short* m_pusImage = nullptr;      // alignment: the image moved in place; blur: destination
    unsigned short* m_pusPreviewReference = nullptr;
    unsigned short* m_pusPreviewImage = nullptr;
    int m_iWidth = 0, m_iHeight = 0;    // size of the job's buffers (the full size of two)
    int m_iWidth2 = 0, m_iHeight2 = 0;  // the preview size of kinds with two sizes
    float m_fQuality = 0.0f;
    float m_fRadius = 0.0f;
    int m_iMeshCellSize = 0;
    float m_fThreshold = 0.0f;
    float m_fCongruenceBefore = 0.0f;
    float m_fCongruenceAfter = 1.0f;
    int m_iCropLeft = 0, m_iCropTop = 0, m_iCropRight = 0, m_iCropBottom = 0;  // right, bottom exclusive
    unsigned char* m_pcReferenceMTB = nullptr;
    unsigned char* m_pcReferenceGlobalMTB = nullptr;  // de-ghosting in local mode: the master's global bitmap
    int m_iIndex = -1;                                // the caller's own index; never read by the job
    MP_Params* m_pParams = nullptr;
    MP_HDR_DATA* m_pHDRData = nullptr;
    int m_iRowFrom = 0, m_iRowTo = 0;
    short* m_pMap = nullptr;         // signed map: de-ghost blur, brush, full-size de-ghost map
    short* m_pPreviewMap = nullptr;  // preview-size de-ghost map
    float m_fDeGhostThreshold = 0.5f;
    float m_fLuminance = 0.5f;
    float m_fTargetLuminance = 0.5f;
    float m_fBrushRadius = 1.0f;
    float m_fBrushX = 0.0f, m_fBrushY = 0.0f;
    QString m_sFileName;
    QString m_sWeightmapFileName;
    float m_fBrushStrength = 0.0f;
    int m_iOption = 0;
    unsigned char* m_pcWork = nullptr;  // alignment: width * height * 8 bytes, or null
    // Shift, zoom and rotation: the exposure's bitmap m_pcWork holds from the search before, or null
    // (see MP_Alignment.h).
    MP_AlignKeptBitmap* m_pKeptBitmap = nullptr;
    int m_iZoomTableType = 0;
    int m_iPass = 0;
    float m_fLoadedLuminance = -1.0f;
    FIBITMAP* m_pBitmap = nullptr;  // decoded image; the caller takes it
    QString m_sPath;
    int m_iBytesPerPixel = 0;
    // Set by the scheduler when the system refused to start this job's thread: the job never
    // ran, m_iResult is MP_OUTOFMEMORY and the scheduler does not try it again.
    bool m_bNotStarted = false;

    // Runs the job's work on the calling thread (what the job's own thread runs); for a scheduler's
    // wave runner (CAlignmentScheduler::s_pfnRunWave).
    void RunHere() { run(); }

protected:
    void run() override;
    void runKind();

private:
    void presetCrop();
    void alignScroll();
    void alignRotate(int pass);
    void alignZoom(int pass);
    void brushPaint();
    void brushSmooth();
    void recalcPreview();
    void recalcPreviewWeightmap();
};
