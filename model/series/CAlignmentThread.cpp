/*
 * Carries out one job by switching on its kind and calling the engine, an exposure's own operation
 * or a file function. run is the outer boundary that turns exhausted memory into a status, runKind
 * holds the switch, and the private helpers wrap calls that several kinds share. Inputs and
 * results travel through the public members, so the caller must not touch them between start and
 * finish. The shift, rotation and zoom helpers share the image, the crop rectangle, the congruence
 * values and m_iResult, which lets the combined kinds chain them.
 */
#include "CAlignmentThread.h"

#include <new>

#include "CExposure.h"
#include "CExposureSeries.h"
#include "CSimpleImageWriters.h"
#include "MP_Alignment.h"
#include "MP_Blur.h"
#include "MP_DeGhost.h"
#include "MP_DetailMerge.h"
#include "MP_HDRFusion.h"
#include "MP_HDRMaps.h"
#include "MP_HDRNormalize.h"
#include "MP_Display.h"
#include "MP_OptimizeEstimates.h"
#include "MP_Painting.h"
#include "MP_DisplayConvert.h"
#include "MP_Settings.h"
#include "MP_Status.h"

namespace {

constexpr int kJpegJobQuality = 90;

}  // namespace

CAlignmentThread::~CAlignmentThread() = default;

// Called once per search kind, before its first search. The searches receive pointers to these
// four fields, and a combined kind hands the same rectangle from step to step, so a second call in
// between would discard what the earlier steps had cut. An image of 6000 x 4000 starts as 0, 0,
// 6000, 4000.
void CAlignmentThread::presetCrop()
{
    // A search that moves nothing leaves the rectangle at the whole image.
    m_iCropLeft = 0;
    m_iCropTop = 0;
    m_iCropRight = m_iWidth;
    m_iCropBottom = m_iHeight;
}

// Each call overwrites m_iResult, so the loops in runKind must look at it straight after the call.
// The shift search takes the quality and radius members, where rotation and zoom take a pass
// number and the zoom table type.
void CAlignmentThread::alignScroll()
{
    m_iResult = MP_UI_buildAlignmentScroll(m_pcWork, m_pusReference, m_pusImage, m_iWidth, m_iHeight,
                                           &m_fCongruenceBefore, m_fQuality, m_fRadius, &m_fCongruenceAfter,
                                           &m_iCropLeft, &m_iCropTop, &m_iCropRight, &m_iCropBottom, m_pcReferenceMTB, m_pKeptBitmap);
}

// The pass is a parameter and not read from m_iPass, because eALIGN_ROTATE_SCROLL_ZOOM counts it
// up from call to call.
void CAlignmentThread::alignRotate(int pass)
{
    m_iResult = MP_UI_buildAlignmentRotate(pass, m_pcWork, m_pusReference, m_pusImage, m_iWidth, m_iHeight,
                                           m_iZoomTableType, &m_fCongruenceBefore, &m_fCongruenceAfter, &m_iCropLeft,
                                           &m_iCropTop, &m_iCropRight, &m_iCropBottom, m_pcReferenceMTB, m_pKeptBitmap);
}

void CAlignmentThread::alignZoom(int pass)
{
    m_iResult = MP_UI_buildAlignmentZoom(pass, m_pcWork, m_pusReference, m_pusImage, m_iWidth, m_iHeight,
                                         m_iZoomTableType, &m_fCongruenceBefore, &m_fCongruenceAfter, &m_iCropLeft,
                                         &m_iCropTop, &m_iCropRight, &m_iCropBottom, m_pcReferenceMTB, m_pKeptBitmap);
}

void CAlignmentThread::brushPaint()
{
    MP_UI_BrushPaint(m_iWidth, m_iHeight, m_pMap, m_fBrushX, m_fBrushY, m_fBrushRadius, m_fBrushStrength);
    if (MP_UI_GetPainterPanoramaMode() == 1) {
        // A stroke near an edge of a panorama continues on the other side.
        const float w = static_cast<float>(m_iWidth);
        // Example: in a map 1000 wide, a dab at x = 990 with radius 30 reaches 20 columns past the
        // right edge. This call centres it at -10, so it reaches column 20 on the left; the next
        // one, at 1990, stays clear of the map.
        MP_UI_BrushPaint(m_iWidth, m_iHeight, m_pMap, m_fBrushX - w, m_fBrushY, m_fBrushRadius, m_fBrushStrength);
        MP_UI_BrushPaint(m_iWidth, m_iHeight, m_pMap, m_fBrushX + w, m_fBrushY, m_fBrushRadius, m_fBrushStrength);
    }
}

void CAlignmentThread::brushSmooth()
{
    MP_UI_BrushSmooth(m_iWidth, m_iHeight, m_pMap, m_fBrushX, m_fBrushY, m_fBrushRadius);
    // The same three centres as in brushPaint, so that smoothing also crosses the seam: at x = 5
    // in a map 1000 wide, the last call is centred at 1005 and reaches the right edge.
    if (MP_UI_GetPainterPanoramaMode() == 1) {
        const float w = static_cast<float>(m_iWidth);
        MP_UI_BrushSmooth(m_iWidth, m_iHeight, m_pMap, m_fBrushX - w, m_fBrushY, m_fBrushRadius);
        MP_UI_BrushSmooth(m_iWidth, m_iHeight, m_pMap, m_fBrushX + w, m_fBrushY, m_fBrushRadius);
    }
}

void CAlignmentThread::recalcPreviewWeightmap()
{
    CExposure* e = m_pExposure;
    // An exposure without a manual map is a normal case and not an error: nothing is rebuilt and
    // m_iResult keeps its value. The preview map must already be allocated, since it is only
    // filled here.
    if (!e || !e->m_psManualWeight || !e->m_psManualWeightPreview) return;
    const float pw = float(e->m_uiPreviewWidth), ph = float(e->m_uiPreviewHeight);
    const float w = float(e->m_uiWidth), h = float(e->m_uiHeight);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(e->m_psManualWeight, e->m_psManualWeightPreview, pw, ph, pw, w, h,
                                                     0.0f, 0.0f, w, h);
}

void CAlignmentThread::recalcPreview()
{
    CExposure* e = m_pExposure;
    if (!e) return;
    // Picture and manual map are rebuilt independently. A missing picture buffer skips only this
    // block, and the map below is still brought up to date.
    if (e->m_pusBuffer && e->m_pusPreviewBuffer) {
        const float pw = float(e->m_uiPreviewWidth), ph = float(e->m_uiPreviewHeight);
        const float w = float(e->m_uiWidth), h = float(e->m_uiHeight);
        MP_UI_zoomPreviewPicture(e->m_pusBuffer, e->m_pusPreviewBuffer, pw, ph, pw, w, h, 0.0f, 0.0f, w, h);
    }
    recalcPreviewWeightmap();
}

void CAlignmentThread::run()
{
    // The thread's boundary: an exception out of run() would end the program (Qt terminates), so memory
    // that ran out inside a kind is this job's MP_OUTOFMEMORY, which the caller reports.
    try {
        runKind();
    } catch (const std::bad_alloc&) {
        // Only std::bad_alloc is turned into a status. Whatever the kind had written before the
        // exception stays in the buffers and members, so after this status they may be half done.
        // RunHere goes through run too, so the same holds on a wave runner's thread.
        m_iResult = MP_OUTOFMEMORY;
    }
}

// Kinds whose call returns no status leave m_iResult as the caller set it, 0 by default. For the
// resize, rotate, mirror and flip kinds a null exposure is skipped silently, so a 0 there does not
// prove that a picture was changed.
void CAlignmentThread::runKind()
{
    switch (m_eType) {
    case eRESIZE:
    case eRESIZE_FLAGGED:
        // The rectangle is an input here, while the shift, rotation and zoom kinds deliver it as a
        // result. The last argument is all that separates the two resize kinds.
        if (m_pExposure)
            m_pExposure->Resize(m_iCropLeft, m_iCropTop, m_iCropRight, m_iCropBottom, m_eType == eRESIZE_FLAGGED);
        break;
    case eRECALC_PREVIEW:
    case eRECALC_PREVIEW_LOADED: recalcPreview(); break;
    case eRECALC_PREVIEW_WEIGHTMAP: recalcPreviewWeightmap(); break;
    case eSAVE_EXPOSURE:
        m_iResult = CExposureSeries::SaveExposureFiles(m_pExposure, m_sFileName, m_sWeightmapFileName);
        break;
    case eLOAD_EXPOSURE:
        // m_sPath is an output of this kind, whereas the two buffer kinds below read it as the
        // file to use.
        m_iResult = CExposureSeries::LoadExposureFiles(m_pExposure, m_sFileName, m_sWeightmapFileName, &m_sPath);
        break;
    case eSAVE_BUFFER:
        // The first factor is widened to 64 bits so that the whole product is computed that way:
        // 30000 x 20000 pixels of 6 bytes are 3,600,000,000 bytes, more than an int can hold.
        if (CExposureSeries::SaveDataBuffer(reinterpret_cast<const char*>(m_pusImage),
                                            qint64(m_iWidth) * m_iHeight * m_iBytesPerPixel, m_sPath))
            m_iResult = MP_NOPATH;
        break;
    case eLOAD_BUFFER:
        // The size comes from the job's members, so the caller must set the same width, height and
        // bytes per pixel as for the save, and m_pusImage must have room for that many bytes.
        if (!CExposureSeries::LoadDataBuffer(reinterpret_cast<char*>(m_pusImage),
                                             qint64(m_iWidth) * m_iHeight * m_iBytesPerPixel, m_sPath))
            m_iResult = MP_NOPATH;
        break;
    case eSAVE_JPEG:
        if (!CSimpleImageWriters::SaveJpgImageFileSimple(m_sFileName, m_pusReference, kJpegJobQuality, m_iWidth,
                                                         m_iHeight))
            m_iResult = MP_NOPATH;
        break;
    case eROTATE_LEFT:
        if (m_pExposure) m_pExposure->RotateLeft();
        break;
    case eROTATE_RIGHT:
        if (m_pExposure) m_pExposure->RotateRight();
        break;
    case eMIRROR:
        if (m_pExposure) m_pExposure->Mirror();
        break;
    case eFLIP:
        if (m_pExposure) m_pExposure->Flip();
        break;
    case eALIGN_SCROLL:
        presetCrop();
        alignScroll();
        break;
    case eALIGN_DETAIL:
        // The two mesh kinds pass no crop fields to the engine, so there is no presetCrop here and
        // the rectangle keeps what the caller put in.
        m_iResult = MP_UI_buildAlignmentDetail(m_pcWork, m_pusReference, m_pusImage, m_iWidth, m_iHeight,
                                               m_iZoomTableType, m_fQuality, m_fRadius, m_fThreshold, m_iMeshCellSize,
                                               &m_fCongruenceBefore, &m_fCongruenceAfter, m_pcReferenceMTB);
        break;
    case eALIGN_MICRODETAIL:
        m_iResult =
            MP_UI_buildAlignmentMicroDetail(m_pcWork, m_pusReference, m_pusImage, m_iWidth, m_iHeight, m_iZoomTableType,
                                            &m_fCongruenceBefore, &m_fCongruenceAfter, m_pcReferenceMTB);
        break;
    case eBLUR_WEIGHTMAP:
        m_iResult = MP_calcPixelHDRlinBlurHorVer(m_iWidth, m_iHeight, m_pusReference, m_pusImage, 2, 2, m_pParams);
        break;
    // Several jobs may share one record, each with its own rows. The bands must not overlap,
    // because nothing locks the record.
    case eHDR_FUSION: m_iResult = MP_UI_calcHDRfusionIntegral(m_pHDRData, m_iRowFrom, m_iRowTo); break;
    case eNORMALIZE_WEIGHTMAPS:
        m_iResult = MP_UI_normalizeWeightmaps(m_pHDRData, m_iRowFrom, m_iRowTo, m_iOption);
        break;
    case eBLUR_DEGHOSTMAP:
        if (MP_UI_GetPainterPanoramaMode() == 1)
            m_iResult = MP_BlurSignedShortBufferNoClip(m_iWidth, m_iHeight, m_pMap, m_pMap, 2, 2, m_pParams);
        else
            m_iResult = MP_BlurSignedShortBuffer(m_iWidth, m_iHeight, m_pMap, m_pMap, 2, 2, m_pParams);
        break;
    case eDEGHOST:
        // The preview size and preview map go in before the full-size ones, the reverse of
        // eOPTIMIZE_EXPOSE below, so the two argument lists must not be copied from each other.
        m_iResult = MP_CalcDeGhost(m_iWidth2, m_iHeight2, m_iWidth, m_iHeight, m_pusImage, m_pcReferenceMTB,
                                   m_fDeGhostThreshold, m_pPreviewMap, m_pMap, m_pcReferenceGlobalMTB);
        break;
    case eOPTIMIZE_EXPOSE:
        // The engine re-exposes both pictures in place: callers pass the same buffer as source
        // and destination.
        m_iResult = MP_UI_OptimizeSingleExpose(m_iWidth, m_iHeight, m_iWidth2, m_iHeight2, m_pusReference, m_pusImage,
                                               m_fLuminance, m_fTargetLuminance, m_pusPreviewReference);
        break;
    case eBRUSH_PAINT: brushPaint(); break;
    case eBRUSH_SMOOTH: brushSmooth(); break;
    case eLUMINANCE_MAP: m_iResult = MP_UI_calcHDRLuminanceMap(m_pHDRData, m_iRowFrom, m_iRowTo); break;
    case eALIGN_ROTATE:
        presetCrop();
        alignRotate(m_iPass);
        break;
    case eALIGN_ZOOM:
        presetCrop();
        alignZoom(m_iPass);
        break;
    case eDEPTHMAP_FUSION: m_iResult = MP_UI_calcDepthMapFusion(m_pHDRData, m_iRowFrom, m_iRowTo, m_iOption); break;
    case eALIGN_ROTATE_SCROLL_ZOOM:
        presetCrop();
        // With m_iPass 0 the rotation runs passes 0, 1 and 2. MP_NOTBETTER ends this loop early,
        // but only this loop: the shift and the zoom still follow.
        for (int i = 0; i < 3; ++i) {
            alignRotate(m_iPass + i);
            if (m_iResult == MP_NOTBETTER) break;
        }
        for (int i = 0; i < 2; ++i) {
            alignScroll();
            if (m_iResult == MP_NOTBETTER) break;
        }
        // Runs whatever the loops ended with, and its status replaces theirs, so an MP_NOTBETTER
        // from a rotation or shift does not reach the caller.
        alignZoom(m_iPass);
        break;
    case eALIGN_SCROLL_ROTATE_ZOOM:
        presetCrop();
        for (int i = 0; i < 3; ++i) {
            alignScroll();
            if (m_iResult == MP_NOTBETTER) break;
        }
        // Both rotations use the same pass number and neither depends on the other's status,
        // unlike the counted passes of the kind above.
        alignRotate(m_iPass);
        alignRotate(m_iPass);
        alignZoom(m_iPass);
        break;
    default: break;
    }
}
