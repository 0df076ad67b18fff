/*
 * Keeps the layer pictures that the composite masks blend in: their buffers are created, rescaled,
 * discarded, saved and loaded here, and cropped or turned through the hooks of the base class.
 * Most steps run over the list of enabled slots, while releasing runs over the full array. The
 * buffer objects exist from construction on, and m_bCreated tells whether the set may be used.
 * Steps that can leave an enabled image without a picture end in fillCheckerboards(). Saving and
 * loading have two stages: the keys step collects files in BufferIO(), and the file list step that
 * follows handles them.
 */
#include "CSePa_ImageContainer.h"

#include <algorithm>

#include "CSePa_Exceptions.h"
#include "MP_SPMaskCatalogue.h"

// Both strings end up in stored projects, one as a settings key and one as part of the file names,
// so a changed value no longer finds what was saved under the old one.
const QString CSePa_ImageContainer::ID_COMPOSITE_RESOLUTION = QStringLiteral("CompositeImageResolution");
const QString CSePa_ImageContainer::ID_COMPOSITE_IMAGE = QStringLiteral("CompositeImage");

CSePa_ImageContainer::CSePa_ImageContainer(ISePa_ContainerOwner* owner, QObject* parent)
    : QObject(parent), CSePa_BufferContainer(owner)
{
    m_pFallbackImage = std::make_unique<Buffer>(SSePa_ParamBase::eNONE, SSePa_ParamBase::kNoIndex);
    for (int i = 0; i < kImages; ++i)
        m_vImages[std::size_t(i)] = std::make_unique<Buffer>(SSePa_ParamBase::eIMAGE_COMPOSITE, unsigned(i));
}

// The class's own AllBuffers() can still be reached here; in a base destructor the override would
// be gone.
CSePa_ImageContainer::~CSePa_ImageContainer() { DestroyImages(); }

CSePa_ImageContainer::Buffer& CSePa_ImageContainer::AccessCompositeImage(int index)
{
    // The range is tested before the cast, since a negative index would turn into a huge
    // std::size_t.
    if (m_bCreated && index >= 0 && index < kImages) return *m_vImages[std::size_t(index)];
    // All misses share this one object. Emptying it each time keeps values written through an
    // earlier reference from showing up in the next answer.
    m_pFallbackImage->Destroy();
    m_pFallbackImage->Param().Reset();
    return *m_pFallbackImage;
}

std::vector<CSePa_ImageContainer::Buffer*> CSePa_ImageContainer::enabledImages()
{
    std::vector<Buffer*> list;
    for (int i = 0; i < kImages; ++i)
        if (CSePa_MaskDescription::sIsEnabled(CSePa_MaskDescription::eCOMPOSITE, unsigned(i)))
            list.push_back(m_vImages[std::size_t(i)].get());
    return list;
}

std::vector<CSePa_ImageContainer::Buffer*> CSePa_ImageContainer::AllBuffers()
{
    std::vector<Buffer*> list;
    for (auto& image : m_vImages) list.push_back(image.get());
    return list;
}

void CSePa_ImageContainer::fillCheckerboards()
{
    // An occupied image is passed over because the checkerboard would overwrite the user's
    // picture; one that is not usable is passed over as well.
    for (Buffer* image : enabledImages())
        if (image->IsUsable() && !image->IsOccupied()) image->SetCheckerboard();
}

bool CSePa_ImageContainer::tCreateImages(const Helper::CSize& size, bool askBeforeDiscard)
{
    const std::vector<Buffer*> enabled = enabledImages();
    if (m_bCreated) {
        const bool allValid =
            std::all_of(enabled.begin(), enabled.end(), [&](const Buffer* b) { return IsBufferValid(*b, size); });
        if (allValid) return true;
        // The question comes before anything is released, so a refusal returns false with the old
        // images intact.
        if (sSizeChange(m_Resolution, size) == eSIZE_DISCARD) {
            if (askBeforeDiscard && !sAskDiscard(m_pOwner->Prompt(), m_Resolution, size)) return false;
            DestroyImages();
        } else {
            tResampleTo(size);
            fillCheckerboards();
            return true;
        }
    }
    // Reached on first creation and after a discard; a rescaled set has already returned above.
    tCreatePass(enabled, size);
    if (!enabled.empty()) fillCheckerboards();
    return true;
}

void CSePa_ImageContainer::DestroyImages()
{
    BeginPass();
    // The full list is used so that release does not depend on a slot being enabled.
    for (Buffer* b : AllBuffers()) ReleaseBuffer(*b);
    CommitDestroy();
}

bool CSePa_ImageContainer::HoldsContent()
{
    if (!m_bCreated) return false;
    const std::vector<Buffer*> images = enabledImages();
    return std::any_of(images.begin(), images.end(), [](const Buffer* b) { return b->IsOccupied(); });
}

void CSePa_ImageContainer::tSave(QSettings& settings, const QString& folder)
{
    tSaveKeys(settings, folder);
    tSaveFileList();
}

void CSePa_ImageContainer::tSaveKeys(QSettings& settings, const QString& folder)
{
    // Cleared before the early return: tSave() goes on to the file list step even when nothing is
    // created, and must not find entries of an earlier run there.
    BufferIO().ClrIOParam();
    Helper::WriteLine("CSePa_ImageContainer::Save()");
    if (!m_bCreated) {
        Helper::WriteLine("CSePa_ImageContainer::Save() -> There is nothing to save...");
        return;
    }
    settings.setValue(ID_COMPOSITE_RESOLUTION, QSize(m_Resolution));
    for (Buffer* image : enabledImages()) {
        // The flags are written for unoccupied images too, because loading decides by them whether
        // a file is expected.
        image->Param().Save(settings);
        if (image->IsOccupied())
            BufferIO().AddIOParam(FilePath(folder, ID_COMPOSITE_IMAGE, image->Param().Index()), image);
    }
}

void CSePa_ImageContainer::tLoad(QSettings& settings, const QString& folder)
{
    tLoadKeys(settings, folder);
    tLoadFileList();
}

void CSePa_ImageContainer::tLoadKeys(QSettings& settings, const QString& folder)
{
    BufferIO().ClrIOParam();
    Helper::WriteLine("CSePa_ImageContainer::tLoad()");
    // The old images go before the resolution is read, so a project without one leaves the
    // container empty instead of keeping the previous project's pictures.
    DestroyImages();
    const Helper::CSize size = tReadResolution(settings, ID_COMPOSITE_RESOLUTION);
    if (size.width() < 1) {
        Helper::WriteLine("CSePa_ImageContainer::tLoad() -> There is nothing to load...");
        return;
    }
    // Created without the checkerboard: only the layer images the project holds no file for get it,
    // the others are filled from their files.
    const std::vector<Buffer*> enabled = enabledImages();
    tCreatePass(enabled, size);
    if (!m_bCreated) throw CSePa_ExceptionImagesNotAvailable();
    BufferIO().ClrIOParam();
    for (Buffer* image : enabled) {
        // The occupied flag tested next comes from this call, so the order of the two matters.
        image->Param().Load(settings);
        if (image->IsOccupied())
            BufferIO().AddIOParam(FilePath(folder, ID_COMPOSITE_IMAGE, image->Param().Index()), image);
    }
    // Runs before the files are read. Images that expect a file are already marked occupied and
    // are skipped here.
    fillCheckerboards();
}

void CSePa_ImageContainer::tInit()
{
    if (!m_bCreated) throw CSePa_ExceptionImagesNotAvailable();
    if (m_Resolution.width() < 1 || m_Resolution.height() < 1) throw Helper::CExceptionInvalidParameter();
}

void CSePa_ImageContainer::tPerformTaskAll(const char* hook, ETask task, const Helper::CRect& rect, Buffer& work)
{
    Helper::WriteLine(QString("CSePa_ImageContainer::%1()").arg(hook));
    // Disabled slots are left out of the geometry step; the work buffer is shared by the images,
    // which are handled one after the other.
    for (Buffer* image : enabledImages()) tPerformTask(task, rect, work, *image);
    // An image without a picture comes out of the step empty: it shows the checkerboard again.
    fillCheckerboards();
}

void CSePa_ImageContainer::tPerformCrop(const Helper::CRect& rect, Buffer& work)
{
    tPerformTaskAll("tPerformCrop", eCROP, rect, work);
}
void CSePa_ImageContainer::tPerformMirror(Buffer& work) { tPerformTaskAll("tPerformMirror", eMIRROR, {}, work); }
void CSePa_ImageContainer::tPerformFlip(Buffer& work) { tPerformTaskAll("tPerformFlip", eFLIP, {}, work); }
void CSePa_ImageContainer::tPerformRotateLeft(Buffer& work)
{
    tPerformTaskAll("tPerformRotateLeft", eROTATE_LEFT, {}, work);
}
void CSePa_ImageContainer::tPerformRotateRight(Buffer& work)
{
    tPerformTaskAll("tPerformRotateRight", eROTATE_RIGHT, {}, work);
}
