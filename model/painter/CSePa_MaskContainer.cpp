/*
 * Holds the 16-bit masks with their parameters, the undo and clipboard copies, and the coloured
 * pictures that show the selected and the overlay mask. Two states matter: m_bCreated for the mask
 * memory and m_bInitialised for display and selection, so tCreateMasks() or tLoad() comes before
 * tInit(). Edits of the selected mask pass through editableMask(), change the values in place and
 * then refresh the display picture. Geometry steps and resizing mark both pictures as outdated.
 * Saving and loading first handle the keys and collect the files, then process that list.
 */
#include "CSePa_MaskContainer.h"

#include <algorithm>
#include <cmath>

#include "CSePa_Exceptions.h"
#include "MP_Blur.h"
#include "MP_DisplayConvert.h"
#include "MP_MaskTools.h"

namespace {

using Desc = CSePa_MaskDescription;

// Used for the log text; a status without a case here still gets a printable name.
const char* statusName(int status)
{
    switch (status) {
    case MP_SUCCESS: return "MP_SUCCESS";
    case MP_NOPATH: return "MP_NOPATH";
    case MP_NORESOLUTION: return "MP_NORESOLUTION";
    case MP_ZEROPOINTER: return "MP_ZEROPOINTER";
    case MP_OUTOFMEMORY: return "MP_OUTOFMEMORY";
    default: return "___UNKNOWN___";
    }
}

// Display memory for size pixels (grow-only); std::bad_alloc when it cannot be had.
void growDisplay(Helper::CARGB32Buffer& display, const Helper::CSize& size)
{
    if (!display.Create(size)) throw std::bad_alloc();
}

}  // namespace

// These strings become settings keys and parts of file names in stored projects, so changing one
// cuts the link to projects already saved.
const QString CSePa_MaskContainer::ID_RESOLUTION = QStringLiteral("MaskResolution");
const QString CSePa_MaskContainer::ID_STANDARD_MASK = QStringLiteral("StandardMask");
const QString CSePa_MaskContainer::ID_COMPOSITE_MASK = QStringLiteral("CompositeMask");
const QString CSePa_MaskContainer::ID_TEXTURE_MASK = QStringLiteral("TextureMask");

CSePa_MaskContainer::CSePa_MaskContainer(ISePa_ContainerOwner* owner, QObject* parent)
    : QObject(parent), CSePa_BufferContainer(owner)
{
    using P = SSePa_ParamBase;
    m_pFallbackMask = std::make_unique<Buffer>(P::eNONE, P::kNoIndex);
    m_pFallbackParam = std::make_unique<SSePa_MaskParam>(P::eNONE, P::kNoIndex);
    // The special buffers carry no kind or index, which keeps them apart from the slots; they are
    // reached through ESpecialMask.
    for (auto& s : m_vSpecial) s = std::make_unique<Buffer>(P::eNONE, P::kNoIndex);
    struct Kind {
        Desc::EType type;
        std::vector<std::unique_ptr<Buffer>>* masks;
        std::vector<std::unique_ptr<SSePa_MaskParam>>* params;
        P::EType maskKind, paramKind;
    };
    const Kind kinds[] = {{Desc::eSTANDARD, &m_vStandard, &m_vStandardParam, P::eMASK_STANDARD, P::eTYPE_STANDARD},
                          {Desc::eCOMPOSITE, &m_vComposite, &m_vCompositeParam, P::eMASK_COMPOSITE, P::eTYPE_COMPOSITE},
                          {Desc::eTEXTURE, &m_vTexture, &m_vTextureParam, P::eMASK_TEXTURE, P::eTYPE_TEXTURE}};
    // Masks and parameters are appended in step, so entry i of one list belongs to entry i of the
    // other. enabledSlots() and the swap in tPerformTaskAll() rely on that.
    for (const Kind& k : kinds)
        for (int i = 0; i < Desc::sMaxSubTypes(k.type); ++i) {
            k.masks->push_back(std::make_unique<Buffer>(k.maskKind, unsigned(i)));
            k.params->push_back(std::make_unique<SSePa_MaskParam>(k.paramKind, unsigned(i)));
        }
    Reset();
}

CSePa_MaskContainer::~CSePa_MaskContainer() { DestroyMasks(); }

CSePa_MaskContainer::Buffer* CSePa_MaskContainer::slotMask(const Desc& mask) const
{
    // Without created masks there is no slot to hand out, whatever the description says. IsValid()
    // has to be asked first because the choice below treats any type other than standard and
    // composite as texture.
    if (!m_bCreated || !mask.IsValid()) return nullptr;
    const int slot = mask.SubTypeIdx();
    const std::vector<std::unique_ptr<Buffer>>* list = mask.Type() == Desc::eSTANDARD    ? &m_vStandard
                                                       : mask.Type() == Desc::eCOMPOSITE ? &m_vComposite
                                                                                         : &m_vTexture;
    return slot >= 0 && slot < int(list->size()) ? (*list)[std::size_t(slot)].get() : nullptr;
}

SSePa_MaskParam* CSePa_MaskContainer::slotParam(const Desc& mask) const
{
    // Unlike slotMask(), this does not look at m_bCreated; GetParam() and SetParam() make their
    // own state checks.
    if (!mask.IsValid()) return nullptr;
    const int slot = mask.SubTypeIdx();
    const std::vector<std::unique_ptr<SSePa_MaskParam>>* list = mask.Type() == Desc::eSTANDARD    ? &m_vStandardParam
                                                                : mask.Type() == Desc::eCOMPOSITE ? &m_vCompositeParam
                                                                                                  : &m_vTextureParam;
    return slot >= 0 && slot < int(list->size()) ? (*list)[std::size_t(slot)].get() : nullptr;
}

CSePa_MaskContainer::Buffer& CSePa_MaskContainer::AccessMask(const Desc& mask)
{
    if (Buffer* b = slotMask(mask)) return *b;
    // A miss returns a shared, emptied buffer instead of null. Its contents last until the next
    // miss, so a reference to it should not be kept.
    m_pFallbackMask->Destroy();
    m_pFallbackMask->Param().Reset();
    return *m_pFallbackMask;
}

const CSePa_MaskContainer::Buffer& CSePa_MaskContainer::AccessMask(const Desc& mask) const
{
    // Shares the lookup with the other overload; on a miss this const call empties the fallback
    // mask as well.
    return const_cast<CSePa_MaskContainer*>(this)->AccessMask(mask);
}

SSePa_MaskParam& CSePa_MaskContainer::GetParam(const Desc& mask)
{
    if (m_bCreated)
        if (SSePa_MaskParam* p = slotParam(mask)) return *p;
    // Reset on each miss, so that settings written into the fallback by one caller do not reach
    // another.
    m_pFallbackParam->Reset();
    return *m_pFallbackParam;
}

const SSePa_MaskParam& CSePa_MaskContainer::GetParam(const Desc& mask) const
{
    return const_cast<CSePa_MaskContainer*>(this)->GetParam(mask);
}

void CSePa_MaskContainer::SetParam(const Desc& mask, const SSePa_MaskParam& param)
{
    if (!m_bInitialised) return;
    SSePa_MaskParam* p = slotParam(mask);
    if (!p) return;
    // A caller may pass the parameters of another slot. Without restoring the base part, this slot
    // would take over that slot's kind and index and then be saved under the wrong one.
    const SSePa_ParamBase identity = *p;  // the slot keeps its kind and index
    *p = param;
    static_cast<SSePa_ParamBase&>(*p) = identity;
}

const QImage& CSePa_MaskContainer::GetSelectedMaskImage() const
{
    // The valid flag is needed beside the selection, because m_MaskImage can still hold an
    // outdated picture after a resize or a geometry step.
    return IsMaskSelected() && m_bMaskImageValid ? m_MaskImage : m_EmptyImage;
}

const QImage& CSePa_MaskContainer::GetOverlayMaskImage() const
{
    return m_bOverlayImageValid ? m_OverlayImage : m_EmptyImage;
}

CSePa_MaskContainer::Buffer* CSePa_MaskContainer::editableMask()
{
    // The common gate of the editing methods: null means no selection, no such slot or no usable
    // memory, and the callers then give up without changing anything.
    if (!IsMaskSelected()) return nullptr;
    Buffer* b = slotMask(m_SelectedMask);
    return b && b->IsUsable() ? b : nullptr;
}

bool CSePa_MaskContainer::copyValues(const Buffer& from, Buffer& to) const
{
    // The number of values is compared, not width and height: 300 x 200 and 200 x 300 both hold
    // 60000. Geometry steps therefore have to drop the undo and clipboard sources, or values in
    // the old layout could be copied into a turned mask.
    if (!from.IsUsable() || !to.IsUsable() || from.Count() != to.Count()) return false;
    std::copy_n(from.Data(), from.Count(), to.Data());
    return true;
}

bool CSePa_MaskContainer::UtilizeSelectedMask(const SSePa_Brush& brush)
{
    Buffer* m = editableMask();
    if (!m) return false;
    // To be called after values were painted into the mask. The flag makes the mask count as
    // content and be saved; a valid brush limits the display update to the painted area.
    m->SetOccupied(true);
    GetSelectedMaskParam().bActive = true;
    GenerateSelectedMaskImage(brush);
    return true;
}

void CSePa_MaskContainer::copyToSpecial(ESpecialMask which, CSePa_MaskDescription& source)
{
    Buffer* m = editableMask();
    if (!m) return;
    copyValues(*m, *m_vSpecial[which]);
    // The source is remembered beside the values, and it is the part that Reset() and the geometry
    // steps clear.
    source = m_SelectedMask;
}

bool CSePa_MaskContainer::copyFromSpecial(ESpecialMask which, bool available)
{
    Buffer* m = editableMask();
    // Availability is tested before the copy, so old values in the special buffer cannot reach the
    // mask once their source has been dropped.
    if (!m || !available || !copyValues(*m_vSpecial[which], *m)) return false;
    m->SetOccupied(true);
    return true;
}

void CSePa_MaskContainer::CopySelectedMaskToUndo() { copyToSpecial(eUNDO, m_UndoMask); }

bool CSePa_MaskContainer::CopyUndoToSelectedMask()
{
    if (!copyFromSpecial(eUNDO, IsUndoAvailable())) return false;
    // Undo is used up by restoring, so there is one step back. The clipboard below is kept and can
    // be pasted again, and pasting also makes the mask active, which undo leaves as it was.
    ClearUndo();
    RefreshSelectedMaskImage();
    return true;
}

void CSePa_MaskContainer::CopySelectedMaskToClipboard() { copyToSpecial(eCLIPBOARD, m_ClipboardMask); }

bool CSePa_MaskContainer::CopyClipboardToSelectedMask()
{
    if (!copyFromSpecial(eCLIPBOARD, IsClipboardAvailable())) return false;
    GetSelectedMaskParam().bActive = true;
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::ClearSelectedMask()
{
    Buffer* m = editableMask();
    if (!m) return false;
    // A cleared mask no longer counts as content: HoldsContent() ignores it and saving writes no
    // file for it.
    m->SetOccupied(false);
    std::fill_n(m->Data(), m->Count(), static_cast<unsigned short>(0));
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::InvertSelectedMask()
{
    Buffer* m = editableMask();
    if (!m) return false;
    // Inverting an empty mask fills it completely, so the result is content even if the mask had
    // none before.
    m->SetOccupied(true);
    unsigned short* v = m->Data();
    // 0 becomes 65535 and 1000 becomes 64535, so inverting twice restores the mask. The
    // subtraction is done in int, hence the cast back.
    for (unsigned int i = 0; i < m->Count(); ++i) v[i] = static_cast<unsigned short>(65535 - v[i]);
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::PerformOnSelectedMask(int operation, bool strong)
{
    Helper::WriteLine(QString("CSePa_MaskContainer::PerformOnSelectedMask() -> Operation: %1   Strong: %2")
                          .arg(operation)
                          .arg(strong ? 1 : 0));
    Buffer* m = editableMask();
    if (!m) return false;
    int status;
    switch (operation) {
    // The filters work directly on the mask's own values, so a caller that wants to offer undo has
    // to copy the mask beforehand.
    case eERODE: status = MP_MT_CalcSPGrey16Erode(strong ? 5 : 1, m->Width(), m->Height(), m->Data()); break;
    case eDILATE: status = MP_MT_CalcSPGrey16Dilate(strong ? 5 : 1, m->Width(), m->Height(), m->Data()); break;
    case eSMOOTH: status = MP_MT_CalcSPGrey16Smooth(strong ? 1 : 0, m->Width(), m->Height(), m->Data()); break;
    // An unknown operation leaves before status is read, which would otherwise have no value.
    default: return false;
    }
    if (status != MP_SUCCESS) return false;
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::LoadToSelectedMask()
{
    // Asked first, so that the user is not sent to choose a file when no mask can take it.
    Buffer* m = editableMask();
    if (!m) return false;
    const QString path = m_pOwner->AskImageFile();
    if (path.isEmpty()) return false;
    const int status = m_pOwner->LoadImageToGrey16Buffer(path, m->Width(), m->Height(), m->Data());
    // On failure the occupied and active flags and the display picture stay as they were; the log
    // line below is written in both cases.
    if (status == MP_SUCCESS) {
        m->SetOccupied(true);
        GetSelectedMaskParam().bActive = true;
        RefreshSelectedMaskImage();
    }
    Helper::WriteLine(QString("CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: %1/%2    Result: %3")
                          .arg(m->Width())
                          .arg(m->Height())
                          .arg(statusName(status)));
    return status == MP_SUCCESS;
}

void CSePa_MaskContainer::SaveSelectedMask()
{
    Buffer* m = editableMask();
    if (!m) return;
    Helper::WriteLine(
        QString("CSePa_MaskContainer::SaveSelectedMask() -> Resolution: %1/%2").arg(m->Width()).arg(m->Height()));
    m_pOwner->SaveGrey16BufferToImage(m->Width(), m->Height(), m->Data());
}

void CSePa_MaskContainer::convertWhole(const Buffer& mask, Helper::CARGB32Buffer& display, QImage& image, bool& valid)
{
    // Set first, so that an unusable mask or a std::bad_alloc from growDisplay() leaves the
    // picture marked as invalid and the getters return the empty image.
    valid = false;
    if (!mask.IsUsable()) return;
    const int w = mask.Width();
    const int h = mask.Height();
    growDisplay(display, mask.Size());
    const QColor c = m_pOwner->MaskColor();
    MP_MT_ConvertGrey16toARGB8888(w, h, 0, 0, w, h, 1.0f, w, h, mask.Data(), display.Data(), true, c.red(), c.green(),
                                  c.blue());
    // This QImage constructor wraps the display memory without copying it. The buffer must
    // therefore outlive the image, and writing into the buffer changes what the image shows. The
    // row length is given as 4 bytes per pixel, so width 1000 means 4000 bytes.
    image = QImage(reinterpret_cast<uchar*>(display.Data()), w, h, 4 * w, QImage::Format_ARGB32);
    valid = true;
}

void CSePa_MaskContainer::GenerateSelectedMaskImage(const SSePa_Brush& brush)
{
    if (!IsMaskSelected()) return;
    const Buffer& m = AccessSelectedMask();
    // The partial update below patches an existing picture, so it needs one that is valid;
    // otherwise, or without a valid brush, the whole mask is converted.
    if (!m_bMaskImageValid || !brush.IsValid()) {
        convertWhole(m, m_MaskImageBuffer, m_MaskImage, m_bMaskImageValid);
        return;
    }
    if (!m.IsUsable()) return;
    const int w = m.Width();
    const int h = m.Height();
    const int s = brush.iSize;
    const int r = int(std::lround(s * 0.5f));
    const int x = brush.ImagePos.x();
    const int y = brush.ImagePos.y();
    // The area is the brush square plus 2 pixels on each side, cut to the mask. Size 10 at x 100
    // gives r 5 and a square of 95..104, so left is 93 and right is 106, both inclusive.
    const int top = std::clamp(y - r - 2, 0, h - 1);
    const int left = std::clamp(x - r - 2, 0, w - 1);
    const int bottom = std::clamp(y - r + s + 1, 0, h - 1);
    const int right = std::clamp(x - r + s + 1, 0, w - 1);
    if (bottom < top || right < left) return;
    const int rw = right - left + 1;
    const int rh = bottom - top + 1;
    growDisplay(m_BrushRegionBuffer, Helper::CSize(rw, rh));
    const QColor c = m_pOwner->MaskColor();
    // The converter takes the end of the area as one past the last pixel, hence the + 1 on right
    // and bottom; convertWhole() passes the full width and height in the same way.
    MP_MT_ConvertGrey16toARGB8888(w, h, left, top, right + 1, bottom + 1, 1.0f, rw, rh, m.Data(),
                                  m_BrushRegionBuffer.Data(), true, c.red(), c.green(), c.blue());
    // Copied row by row because the region is packed at rw pixels per row and the full picture at
    // w. m_MaskImage wraps the target memory, so it shows the change without being built again.
    for (int row = 0; row < rh; ++row)
        std::copy_n(m_BrushRegionBuffer.Data() + std::size_t(row) * rw, rw,
                    m_MaskImageBuffer.Data() + std::size_t(top + row) * w + left);
}

void CSePa_MaskContainer::GenerateOverlayMaskImage()
{
    convertWhole(AccessOverlayMask(), m_OverlayImageBuffer, m_OverlayImage, m_bOverlayImageValid);
}

void CSePa_MaskContainer::UtilizeOverlayMask()
{
    // To be called after values were written into the overlay mask. There is no brush here, so the
    // whole picture is converted each time.
    Buffer& o = AccessOverlayMask();
    if (!o.IsUsable()) return;
    o.SetOccupied(true);
    GenerateOverlayMaskImage();
}

void CSePa_MaskContainer::ClearOverlayMask()
{
    Buffer& o = AccessOverlayMask();
    // An overlay that is not occupied is skipped, which saves filling and converting the whole
    // mask when there is nothing to clear.
    if (!o.IsUsable() || !o.IsOccupied()) return;
    o.SetOccupied(false);
    std::fill_n(o.Data(), o.Count(), static_cast<unsigned short>(0));
    GenerateOverlayMaskImage();
    Helper::WriteLine("CSePa_MaskContainer::ClearOverlayMask() -> Done.");
}

void CSePa_MaskContainer::OnSelectMask(const CSePa_MaskDescription& rMask)
{
    if (!m_bInitialised) return;
    // The new selection is stored first because the refresh reads it. The signal comes last, so
    // receivers find the selection, picture and result already updated.
    m_SelectedMask = rMask;
    RefreshSelectedMaskImage();
    m_pOwner->RecalculateResult();
    emit SigUpdate(1);
}

std::vector<CSePa_MaskContainer::Buffer*> CSePa_MaskContainer::enabledBuffers()
{
    std::vector<Buffer*> list;
    // The special buffers belong to the set although they have no slot: undo and clipboard can
    // copy only between buffers with the same number of values, so they have to be created and
    // resized with the masks.
    for (auto& s : m_vSpecial) list.push_back(s.get());
    const std::pair<Desc::EType, std::vector<std::unique_ptr<Buffer>>*> kinds[] = {
        {Desc::eSTANDARD, &m_vStandard}, {Desc::eCOMPOSITE, &m_vComposite}, {Desc::eTEXTURE, &m_vTexture}};
    for (const auto& [type, masks] : kinds)
        for (std::size_t i = 0; i < masks->size(); ++i)
            if (Desc::sIsEnabled(type, unsigned(i))) list.push_back((*masks)[i].get());
    return list;
}

std::vector<CSePa_MaskContainer::SSlot> CSePa_MaskContainer::enabledSlots()
{
    // The special buffers are left out here, so undo and clipboard contents are neither saved nor
    // counted as content.
    std::vector<SSlot> list;
    const struct {
        Desc::EType type;
        std::vector<std::unique_ptr<Buffer>>* masks;
        std::vector<std::unique_ptr<SSePa_MaskParam>>* params;
        const QString* name;
    } kinds[] = {{Desc::eSTANDARD, &m_vStandard, &m_vStandardParam, &ID_STANDARD_MASK},
                 {Desc::eCOMPOSITE, &m_vComposite, &m_vCompositeParam, &ID_COMPOSITE_MASK},
                 {Desc::eTEXTURE, &m_vTexture, &m_vTextureParam, &ID_TEXTURE_MASK}};
    for (const auto& k : kinds)
        for (std::size_t i = 0; i < k.masks->size(); ++i)
            if (Desc::sIsEnabled(k.type, unsigned(i)))
                list.push_back({(*k.masks)[i].get(), (*k.params)[i].get(), k.name});
    return list;
}

void CSePa_MaskContainer::tSave(QSettings& settings, const QString& folder)
{
    tSaveKeys(settings, folder);
    tSaveFileList();
}

void CSePa_MaskContainer::tSaveKeys(QSettings& settings, const QString& folder)
{
    // Emptied even when nothing is created, because tSave() still runs the file list step and
    // would otherwise meet entries of an earlier run.
    BufferIO().ClrIOParam();
    Helper::WriteLine("CSePa_MaskContainer::Save()");
    if (!m_bCreated) {
        Helper::WriteLine("CSePa_MaskContainer::Save() -> There is nothing to save...");
        return;
    }
    settings.setValue(ID_RESOLUTION, QSize(m_Resolution));
    for (const SSlot& slot : enabledSlots()) {
        slot.param->Save(settings);
        slot.mask->Param().Save(settings);
        // Settings are written for each enabled slot, but a file is listed only for an occupied
        // mask; the saved flag tells loading which files to expect.
        if (slot.mask->IsOccupied())
            BufferIO().AddIOParam(FilePath(folder, *slot.name, slot.param->Index()), slot.mask);
    }
}

void CSePa_MaskContainer::tLoad(QSettings& settings, const QString& folder)
{
    tLoadKeys(settings, folder);
    tLoadFileList();
}

void CSePa_MaskContainer::tLoadKeys(QSettings& settings, const QString& folder)
{
    BufferIO().ClrIOParam();
    Helper::WriteLine("CSePa_MaskContainer::tLoad()");
    // Done before the resolution is read, so a project without masks does not keep those of the
    // previous one.
    DestroyMasks();
    const Helper::CSize size = tReadResolution(settings, ID_RESOLUTION);
    if (size.width() < 1) {
        Helper::WriteLine("CSePa_MaskContainer::tLoad() -> There is nothing to load...");
        return;
    }
    // Passing false keeps the user from being asked about discarding masks while a project loads.
    tCreateMasks(size, false);
    if (!m_bCreated) throw CSePa_ExceptionMasksNotAvailable();
    BufferIO().ClrIOParam();
    for (const SSlot& slot : enabledSlots()) {
        slot.param->Load(settings);
        // This brings in the occupied flag that the next line tests, so it must stay ahead of it.
        slot.mask->Param().Load(settings);
        if (slot.mask->IsOccupied())
            BufferIO().AddIOParam(FilePath(folder, *slot.name, slot.param->Index()), slot.mask);
    }
}

std::vector<CSePa_MaskContainer::Buffer*> CSePa_MaskContainer::AllBuffers()
{
    std::vector<Buffer*> list;
    for (auto& s : m_vSpecial) list.push_back(s.get());
    // Disabled slots are included, so releasing does not depend on which slots are enabled.
    for (auto* masks : {&m_vStandard, &m_vComposite, &m_vTexture})
        for (auto& m : *masks) list.push_back(m.get());
    return list;
}

bool CSePa_MaskContainer::tCreateMasks(const Helper::CSize& size, bool askBeforeDiscard)
{
    if (m_bCreated) {
        const std::vector<Buffer*> enabled = enabledBuffers();
        const bool allValid =
            std::all_of(enabled.begin(), enabled.end(), [&](const Buffer* b) { return IsBufferValid(*b, size); });
        if (allValid) return true;
        if (sSizeChange(m_Resolution, size) == eSIZE_DISCARD) {
            // A refusal returns before anything is released, and the caller keeps the old masks at
            // the old resolution.
            if (askBeforeDiscard && !sAskDiscard(m_pOwner->Prompt(), m_Resolution, size)) return false;
            DestroyMasks();
        } else {
            tResampleTo(size);
            // Both display pictures still have the old size. Clearing the flags forces a full
            // conversion, since a brush update would use the new row width on the old picture.
            m_bMaskImageValid = m_bOverlayImageValid = false;
            return true;
        }
    }
    tCreatePass(enabledBuffers(), size);
    return true;
}

void CSePa_MaskContainer::DestroyMasks()
{
    BeginPass();
    for (Buffer* b : AllBuffers()) ReleaseBuffer(*b);
    // Parameters go back to their defaults with the masks, so that settings of a discarded mask do
    // not carry over to the next one in that slot.
    for (auto* params : {&m_vStandardParam, &m_vCompositeParam, &m_vTextureParam})
        for (auto& p : *params) p->Reset();
    m_bMaskImageValid = m_bOverlayImageValid = false;
    CommitDestroy();
}

bool CSePa_MaskContainer::HoldsContent()
{
    if (!m_bCreated) return false;
    const std::vector<SSlot> enabled = enabledSlots();
    return std::any_of(enabled.begin(), enabled.end(), [](const SSlot& s) { return s.mask->IsOccupied(); });
}

void CSePa_MaskContainer::tInit()
{
    Exit();
    Reset();
    // Exit() and Reset() have already run, so a throw here or from growDisplay() leaves the
    // container not initialised, with no selection. m_bInitialised is set last for the same
    // reason.
    if (!m_bCreated) throw CSePa_ExceptionMasksNotAvailable();
    if (m_Resolution.width() < 1 || m_Resolution.height() < 1) throw Helper::CExceptionInvalidParameter();
    growDisplay(m_MaskImageBuffer, m_Resolution);
    growDisplay(m_OverlayImageBuffer, m_Resolution);
    m_bInitialised = true;
}

void CSePa_MaskContainer::Exit()
{
    // The images go before the buffers because they point into that memory and would be left
    // dangling for a moment otherwise.
    m_MaskImage = QImage();
    m_OverlayImage = QImage();
    m_MaskImageBuffer.Destroy();
    m_OverlayImageBuffer.Destroy();
    m_BrushRegionBuffer.Destroy();
    m_bInitialised = false;
}

void CSePa_MaskContainer::Reset()
{
    // Clears state but no mask values: the masks and their parameters survive, while the
    // selection, undo and clipboard are forgotten.
    m_bInitialised = false;
    m_bMaskImageValid = false;
    m_bOverlayImageValid = false;
    m_SelectedMask.Reset();
    m_ClipboardMask.Reset();
    m_UndoMask.Reset();
}

void CSePa_MaskContainer::tPerformTaskAll(const char* hook, ETask task, const Helper::CRect& rect, Buffer& work)
{
    Helper::WriteLine(QString("CSePa_MaskContainer::%1()").arg(hook));
    // The undo and clipboard copies are dropped, not turned or cropped along, so they cannot be
    // put back after the picture's geometry has changed.
    ClearUndo();
    m_ClipboardMask.Reset();
    m_bMaskImageValid = m_bOverlayImageValid = false;
    for (auto& s : m_vSpecial)
        if (s->IsAllocated()) {
            zeroOrCount(*s, work.Size());
            s->Param().Reset();
        }
    const bool turns = task == eROTATE_LEFT || task == eROTATE_RIGHT;
    const std::pair<Desc::EType, std::vector<std::unique_ptr<Buffer>>*> kinds[] = {
        {Desc::eSTANDARD, &m_vStandard}, {Desc::eCOMPOSITE, &m_vComposite}, {Desc::eTEXTURE, &m_vTexture}};
    for (const auto& [type, masks] : kinds)
        for (std::size_t i = 0; i < masks->size(); ++i) {
            if (!Desc::sIsEnabled(type, unsigned(i))) continue;
            tPerformTask(task, rect, work, *(*masks)[i]);
            // A quarter turn exchanges the sides, so a stored original size of 4000 x 3000 becomes
            // 3000 x 4000. Mirroring, flipping and cropping leave these two values alone.
            if (type == Desc::eCOMPOSITE && turns)
                std::swap(m_vCompositeParam[i]->iCOM_OriginalWidth, m_vCompositeParam[i]->iCOM_OriginalHeight);
        }
}

void CSePa_MaskContainer::tPerformCrop(const Helper::CRect& rect, Buffer& work)
{
    tPerformTaskAll("tPerformCrop", eCROP, rect, work);
}
void CSePa_MaskContainer::tPerformMirror(Buffer& work) { tPerformTaskAll("tPerformMirror", eMIRROR, {}, work); }
void CSePa_MaskContainer::tPerformFlip(Buffer& work) { tPerformTaskAll("tPerformFlip", eFLIP, {}, work); }
void CSePa_MaskContainer::tPerformRotateLeft(Buffer& work)
{
    tPerformTaskAll("tPerformRotateLeft", eROTATE_LEFT, {}, work);
}
void CSePa_MaskContainer::tPerformRotateRight(Buffer& work)
{
    tPerformTaskAll("tPerformRotateRight", eROTATE_RIGHT, {}, work);
}
