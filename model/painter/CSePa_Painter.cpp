/*
 * Turns positions on the picture into edits of the selected mask and recalculates the effect
 * result from the masks. An edit runs as a block: a Begin call takes the undo copy, CommitBrush,
 * Pick or Fill writes the mask, and the matching End call runs CalcResult, for drawing only if a
 * brush was committed. m_eMode and m_iBlockState decide which of these calls take effect.
 * CalcResult has PrepareData gather mask, setting and picture pointers into the owner's
 * SSePa_Data, from which the engine fills m_DestImage. tInit has to succeed first, since it
 * creates that image.
 */
#include "CSePa_Painter.h"

#include <QImage>
#include <QString>
#include <algorithm>
#include <cstring>

#include "CSePa_Exceptions.h"
#include "CSePa_ImageContainer.h"
#include "CSePa_MaskContainer.h"
#include "CSePa_PaintParam.h"
#include "HelperExceptions.h"
#include "HelperLog.h"
#include "HelperMath.h"
#include "ISePa_PainterOwner.h"
#include "MP_DisplayConvert.h"
#include "MP_MaskTools.h"
#include "MP_SPBrush.h"
#include "MP_SPEffects.h"
#include "MP_SPMaskCatalogue.h"
#include "MP_Status.h"

namespace {

using Desc = CSePa_MaskDescription;

void log(const QString& line) { Helper::WriteLine(line); }

const char* statusName(int status)
{
    switch (status) {
    case MP_SUCCESS: return "MP_SUCCESS";
    case MP_OUTOFMEMORY: return "MP_OUTOFMEMORY";
    case MP_ZEROPOINTER: return "MP_ZEROPOINTER";
    default: return "___UNKNOWN___";
    }
}

// Scales an opacity to the 16-bit mask range: 0.5 gives 32767.5, which rounds to 32768.
int opacityLimit(float opacity) { return std::clamp(Helper::MathRound(65535.0f * opacity), 0, 65535); }

}  // namespace

CSePa_Painter::CSePa_Painter(ISePa_PainterOwner* owner, QObject* parent) : QObject(parent), m_pOwner(owner) { Reset(); }

CSePa_Painter::~CSePa_Painter() = default;

// Leaves the painter without a mode or an open block. The result image and m_bWholeNext are not
// touched; Exit releases the first, tInit and CalcResult set the second.
void CSePa_Painter::Reset()
{
    m_eMode = eINACTIVE;
    m_iBlockState = 0;
    m_bMaskDisabled = false;
    m_uiCommitted = 0;
    m_LastPos = QPoint(-1, -1);
    m_Brush.Reset();
    m_IdleBrush.Reset();
    ResetData();
}

// Can be called again for another picture because it releases the old state first. The checks come
// after that, so when it throws, the previous result image is already gone.
void CSePa_Painter::tInit()
{
    Exit();
    Reset();
    if (!m_pOwner->MaskContainer().IsCreated()) throw CSePa_ExceptionMasksNotAvailable();
    const Helper::SImageMetric hdr = m_pOwner->HDRImage(), source = m_pOwner->SourceImage();
    // Both pictures and the result go to the engine with a single resolution, so their sizes have
    // to agree.
    if (!hdr.IsValid() || !source.IsValid() || hdr.Size() != source.Size()) throw Helper::CExceptionInvalidParameter();
    if (!m_DestImage.Create(source.Size())) throw std::bad_alloc();
    // Three 16-bit samples per pixel, multiplied as size_t and not as int. 100 x 50 pixels give
    // 15000 samples, 30000 bytes.
    const std::size_t samples = std::size_t(source.Size().width()) * std::size_t(source.Size().height()) * 3;
    // The result starts as a copy of the source, so GetDestImage has a picture to give before the
    // first calculation.
    std::memcpy(m_DestImage.Data(), source.Data(), samples * sizeof(unsigned short));
    m_bWholeNext = false;
}

void CSePa_Painter::Exit()
{
    // Rewrites the owner's data without filling in the picture pointers, while the result image
    // they may refer to still exists.
    PrepareData(false);
    MP_UI_ReleaseCreateMaskBuffer();
    m_DestImage.Destroy();
    m_Preview.Destroy();
    m_Brush.Reset();
}

Helper::SImageMetric CSePa_Painter::GetDestImage() const
{
    if (!m_DestImage.Data() || m_DestImage.Size().width() <= 0) return {};
    return Helper::SImageMetric(m_DestImage.Data(), m_DestImage.Size());
}

bool CSePa_Painter::sourceValid() const { return m_pOwner->SourceImage().IsValid(); }

// The last accepted position is width - 1, height - 1; an empty source accepts none.
bool CSePa_Painter::insideSource(const QPoint& p) const
{
    const Helper::CSize size = m_pOwner->SourceImage().Size();
    return p.x() >= 0 && p.y() >= 0 && p.x() <= size.width() - 1 && p.y() <= size.height() - 1;
}

void CSePa_Painter::GenerateBrush(const QPoint& viewPos, const QPoint& imagePos)
{
    // Cleared first, so an early return leaves no valid brush behind and CommitBrush then does
    // nothing, for instance after the position left the picture.
    m_Brush.Reset();
    if (!IsDrawMode() || !sourceValid() || !insideSource(imagePos)) return;
    const CSePa_PaintParam::SParam p = m_pOwner->PaintParam().GetParam();
    const Helper::SImageMetric source = m_pOwner->SourceImage();
    // The engine keeps the calculated brush itself: the preview below fetches it by pointer, and
    // the stamping calls in CommitBrush pass only a position. This call therefore has to come
    // before both.
    MP_UI_CalcSPBrush(p.iBrushType, imagePos.x(), imagePos.y(), source.Size().width(), source.Size().height(),
                      source.Data(), p.fBrushSizeRel, p.fOpacity, p.fEdgeDetect, p.fSoftness);
    constexpr int kSide = MP_SP_BRUSH_SIZE;
    if (m_Preview.Size() != Helper::CSize(kSide, kSide) && !m_Preview.Create(Helper::CSize(kSide, kSide))) return;
    const QColor colour = m_pOwner->MaskColor();
    MP_MT_ConvertGrey16toARGB8888(kSide, kSide, 0, 0, kSide, kSide, 0.25f, kSide, kSide, MP_UI_GetSPBrushPointer(),
                                  m_Preview.Data(), true, colour.red(), colour.green(), colour.blue());
    // A QImage built on foreign memory does not copy it, so the image and its unmodified copies
    // read m_Preview directly. A row is kSide * 4 bytes, without padding.
    const QImage image(reinterpret_cast<const uchar*>(m_Preview.Data()), kSide, kSide, kSide * 4, QImage::Format_ARGB32);
    m_Brush.Set(viewPos, imagePos, p.iBrushSize, p.fBrushSizeRel, image);
}

// Common start of a block. The state is 1 for drawing, 2 for picking and 3 for filling; the
// writing and End methods each test for their own number.
bool CSePa_Painter::beginBlock(int state, const char* name)
{
    log(QString("CSePa_Painter::%1()").arg(name));
    m_uiCommitted = 0;
    m_LastPos = QPoint(-1, -1);
    m_iBlockState = state;
    m_bMaskDisabled = false;
    CSePa_MaskContainer& masks = m_pOwner->MaskContainer();
    // Noted before anything is painted, because the first commit switches the mask on and the
    // earlier state could no longer be read. EndDrawBlock needs it to choose the area to
    // calculate.
    if (masks.IsMaskSelected() && !masks.GetSelectedMaskParam().bActive) {
        log(QString("CSePa_Painter::%1() -> Mask needs to be anabled.").arg(name));
        m_bMaskDisabled = true;
    }
    // Taken once per block and ahead of the first edit, so one undo takes back the whole stroke
    // and not just its last brush.
    masks.CopySelectedMaskToUndo();
    return true;
}

void CSePa_Painter::BeginDrawBlock()
{
    if (IsDrawMode()) beginBlock(1, "BeginDrawBlock");
}

void CSePa_Painter::BeginPickBlock()
{
    if (IsPickMode()) beginBlock(2, "BeginPickBlock");
}

void CSePa_Painter::BeginFillBlock()
{
    if (IsFillMode()) beginBlock(3, "BeginFillBlock");
}

// A quarter of the brush size in whole pixels, held to 1..5: size 2 gives 1, size 12 gives 3, size
// 20 and above give 5.
int CSePa_Painter::MinAddDistance() const { return std::clamp(m_Brush.iSize / 4, 1, 5); }

// Keeps stamps from piling up on nearly the same spot. The first one of a block always passes;
// later ones compare squared distances, which avoids a root. With a minimum of 3, a move by (2, 2)
// gives 8 < 9 and is refused, (3, 0) gives 9 and passes.
bool CSePa_Painter::IsPositionAvailable(const QPoint& p) const
{
    if (m_uiCommitted == 0) return true;
    const int dx = p.x() - m_LastPos.x(), dy = p.y() - m_LastPos.y();
    const int d = MinAddDistance();
    return dx * dx + dy * dy >= d * d;
}

void CSePa_Painter::CommitBrush()
{
    if (!IsDrawMode() || m_iBlockState != 1) return;
    CSePa_MaskContainer& masks = m_pOwner->MaskContainer();
    if (!masks.IsMaskSelected()) return;
    CSePa_MaskContainer::Buffer& mask = masks.AccessSelectedMask();
    if (!mask.IsUsable() || !m_Brush.IsValid() || !IsPositionAvailable(m_Brush.ImagePos)) return;
    const int x = m_Brush.ImagePos.x(), y = m_Brush.ImagePos.y(), w = mask.Width(), h = mask.Height();
    // Only the two clip modes use this limit.
    const auto limit = static_cast<unsigned short>(opacityLimit(m_pOwner->PaintParam().GetParam().fOpacity));
    switch (m_eMode) {
    case eADD: MP_UI_AddSPBrushToMask(x, y, w, h, mask.Data()); break;
    case eADD_CLIP: MP_UI_AddSPBrushToMaskClip(x, y, w, h, mask.Data(), limit); break;
    case eSUB: MP_UI_SubSPBrushToMask(x, y, w, h, mask.Data()); break;
    case eSUB_CLIP: MP_UI_SubSPBrushToMaskClip(x, y, w, h, mask.Data(), limit); break;
    case eSMOOTH: MP_UI_BlurSPBrushToMask(x, y, w, h, mask.Data()); break;
    default: return;
    }
    // Comes after the stamp, since it shows the new mask values. Only a stamp that got this far
    // moves m_LastPos and counts for EndDrawBlock.
    masks.UtilizeSelectedMask(m_Brush);
    m_LastPos = m_Brush.ImagePos;
    ++m_uiCommitted;
}

// True means a calculation was run, whatever its status. A block without a committed brush changed
// nothing and returns false.
bool CSePa_Painter::EndDrawBlock()
{
    if (!IsDrawMode() || m_iBlockState != 1) return false;
    log(QString("CSePa_Painter::EndDrawBlock() -> %1 Brush(es) has/have been committed.").arg(m_uiCommitted));
    bool calculated = false;
    if (m_uiCommitted != 0) {
        m_pOwner->MaskContainer().RefreshSelectedMaskImage();
        // A single brush on a mask that was already on affects just its own area. Several brushes
        // reach further, and a mask newly switched on brings in all its earlier content; both
        // cases pass an empty brush, which selects the whole picture.
        CalcResult(m_uiCommitted == 1 && !m_bMaskDisabled ? m_Brush : SSePa_Brush());
        calculated = true;
    }
    m_iBlockState = 0;
    return calculated;
}

// A preview writes the overlay mask and needs neither an open block nor a selected mask; a real
// pick needs both and writes the selected mask.
void CSePa_Painter::Pick(const QPoint& p, bool preview)
{
    if (!IsPickMode()) return;
    CSePa_MaskContainer& masks = m_pOwner->MaskContainer();
    if (!preview && (m_iBlockState != 2 || !masks.IsMaskSelected())) return;
    CSePa_MaskContainer::Buffer& target = preview ? masks.AccessOverlayMask() : masks.AccessSelectedMask();
    if (!target.IsUsable() || !sourceValid()) return;
    if (!insideSource(p)) {
        // A preview that leaves the picture wipes the overlay, so no old preview stays visible. A
        // real pick outside leaves the mask as it was.
        if (preview) masks.ClearOverlayMask();
        return;
    }
    const CSePa_PaintParam::SParam param = m_pOwner->PaintParam().GetParam();
    // GetParam reports colour as 1 and luminance as 2; the engine call receives 1 and 0 for them.
    MP_UI_CreateMaskAtPos(param.iPickMode == 1 ? 1 : 0, preview ? 0 : 1, p.x(), p.y(), target.Width(), target.Height(),
                          param.fTolerance, target.Data(), m_pOwner->SourceImage().Data());
    if (preview)
        masks.UtilizeOverlayMask();
    else
        masks.UtilizeSelectedMask(SSePa_Brush());
}

bool CSePa_Painter::EndPickBlock()
{
    if (!IsPickMode() || m_iBlockState != 2) return false;
    log("CSePa_Painter::EndPickBlock()");
    // A pick is not confined to a brush area, so the whole picture is calculated, even when no
    // pick reached the mask. The returned true says the block was closed, not that the calculation
    // succeeded.
    CalcResult(SSePa_Brush());
    m_iBlockState = 0;
    return true;
}

void CSePa_Painter::Fill(const QPoint& p)
{
    if (!IsFillMode() || m_iBlockState != 3) return;
    CSePa_MaskContainer& masks = m_pOwner->MaskContainer();
    if (!masks.IsMaskSelected()) return;
    CSePa_MaskContainer::Buffer& mask = masks.AccessSelectedMask();
    if (!mask.IsUsable() || !sourceValid()) return;
    if (!insideSource(p)) {
        log("CSePa_Painter::Fill() -> Position isn't within image.");
        return;
    }
    // The opacity goes in as a mask value from 0 to 65535, not as a fraction.
    MP_UI_FillMaskAtPos(p.x(), p.y(), mask.Width(), mask.Height(), mask.Data(),
                        opacityLimit(m_pOwner->PaintParam().GetParam().fOpacity));
    masks.UtilizeSelectedMask(SSePa_Brush());
}

bool CSePa_Painter::EndFillBlock()
{
    if (!IsFillMode() || m_iBlockState != 3) return false;
    log("CSePa_Painter::EndFillBlock()");
    // Whole picture as after a pick, also when the fill position was refused.
    CalcResult(SSePa_Brush());
    m_iBlockState = 0;
    return true;
}

int CSePa_Painter::CalcResult(const SSePa_Brush& brush)
{
    // After a calculation that did not finish, the whole picture is calculated again.
    const bool areaOnly = brush.IsValid() && !m_bWholeNext;
    if (IsDrawMode()) log(QString("CSePa_Painter::CalcResult() -> Brush area only: %1").arg(areaOnly ? "Yes" : "No"));
    PrepareData(true);
    SSePa_Data& data = m_pOwner->GetData();
    // Set only after PrepareData, which replaces the owner's whole record and would wipe the area.
    // Position -1, -1 with size 0 stands for the whole picture.
    if (areaOnly)
        data.SetBrush(brush.ImagePos.x(), brush.ImagePos.y(), brush.fSizeRel);
    else
        data.SetBrush(-1, -1, 0.0f);
    const int status = MP_UI_CalcSPEffects(&data);
    // Stays set until a calculation succeeds, so an area update is not laid over an unfinished
    // result.
    m_bWholeNext = status != MP_SUCCESS;
    log(QString("CSePa_Painter::CalcResult() -> Calculation: %1").arg(statusName(status)));
    return status;
}

// Builds the engine's input afresh in m_Data and then hands it to the owner. With internal set it
// also fills in the pictures and the result image; otherwise only masks and settings are supplied.
void CSePa_Painter::PrepareData(bool internal)
{
    ResetData();
    CSePa_MaskContainer& masks = m_pOwner->MaskContainer();
    CSePa_ImageContainer& images = m_pOwner->ImageContainer();
    const Helper::CSize res = masks.IsCreated() ? masks.GetResolution() : Helper::CSize(0, 0);
    m_Data.SetMaskResolution(res.width(), res.height());
    if (masks.IsCreated()) {
        for (int i = 0; i < SSePa_Data::kStandardMasks; ++i) {
            const Desc d(Desc::eSTANDARD, static_cast<unsigned>(i));
            if (!d.IsValid()) continue;
            const SSePa_MaskParam& p = masks.GetParam(d);
            // A pointer into the container's own buffer, not a copy of the mask. It goes stale
            // when the masks are released or recreated, and CalcResult gathers it anew on each
            // run.
            m_Data.apusMask[i] = masks.AccessMask(d).Data();
            m_Data.aiActive[i] = p.bActive ? 1 : 0;
            m_Data.afIntensity[i] = p.Intensity();
        }
        for (int i = 0; i < SSePa_Data::kCompositeMasks; ++i) {
            const Desc d(Desc::eCOMPOSITE, static_cast<unsigned>(i));
            if (!d.IsValid()) continue;
            const SSePa_MaskParam& p = masks.GetParam(d);
            m_Data.apusCompositeMask[i] = masks.AccessMask(d).Data();
            // Null while the image container is not created; the slot's mask and settings are
            // passed on regardless.
            m_Data.apusCompositeImage[i] = images.IsCreated() ? images.AccessCompositeImage(i).Data() : nullptr;
            m_Data.aiCompositeActive[i] = p.bActive ? 1 : 0;
            m_Data.afCompositeIntensity[i] = p.Intensity();
            m_Data.afCompositeZoom[i] = p.COM_Zoom();
            m_Data.afCompositeScrollH[i] = p.COM_ScrollH();
            m_Data.afCompositeScrollV[i] = p.COM_ScrollV();
            m_Data.aiCompositeTiling[i] = p.bCOM_Tiling ? 1 : 0;
            m_Data.afCompositeLuminance[i] = p.COM_Luminance();
            m_Data.aiCompositeAutoAspect[i] = p.bCOM_AutoAspect ? 1 : 0;
            m_Data.afCompositeAspect[i] = p.COM_Aspect();
            m_Data.aiCompositeOriginalWidth[i] = p.iCOM_OriginalWidth;
            m_Data.aiCompositeOriginalHeight[i] = p.iCOM_OriginalHeight;
        }
        for (int i = 0; i < SSePa_Data::kTextureMasks; ++i) {
            const Desc d(Desc::eTEXTURE, static_cast<unsigned>(i));
            if (!d.IsValid()) continue;
            const SSePa_MaskParam& p = masks.GetParam(d);
            m_Data.apusTextureMask[i] = masks.AccessMask(d).Data();
            m_Data.aiTextureActive[i] = p.bActive ? 1 : 0;
            m_Data.afTextureIntensity[i] = p.Intensity();
            m_Data.aiTextureSlot[i] = p.iTXT_TextureIdx;
            m_Data.afTextureScale[i] = p.TXT_Scale();
            m_Data.afTextureSpecularity[i] = p.TXT_Specularity();
            m_Data.afTextureLuminance[i] = p.TXT_Luminance();
            m_Data.afTextureStructure[i] = p.TXT_ImageStructure();
            m_Data.afTextureDistortionH[i] = p.TXT_DistortH();
            m_Data.afTextureDistortionV[i] = p.TXT_DistortV();
            m_Data.afTextureColorSource[i] = p.TXT_ColorSource();
        }
    }
    const Helper::SImageMetric hdr = m_pOwner->HDRImage(), source = m_pOwner->SourceImage();
    if (internal) {
        // The three picture pointers and the resolution are set together or not at all, so the
        // engine does not get pictures of different sizes.
        if (hdr.IsValid() && source.IsValid() && hdr.Size() == source.Size() && m_DestImage.Data()) {
            m_Data.pusOriginal = hdr.Data();
            m_Data.pusSource = source.Data();
            m_Data.pusResult = m_DestImage.Data();
            m_Data.SetImageResolution(m_DestImage.Size().width(), m_DestImage.Size().height());
        }
        log("CSePa_Painter::PrepareData() -> Prepared for internal use.");
    } else {
        log("CSePa_Painter::PrepareData() -> Prepared for external use.");
    }
    // Replaces the owner's record in one assignment, including a brush area left from the previous
    // calculation.
    m_pOwner->GetData() = m_Data;
}
