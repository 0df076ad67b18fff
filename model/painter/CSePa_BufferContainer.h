#pragma once
// The common part of the selective painter's two buffer containers (masks, layer images): the created
// state and the resolution every buffer shares, the create and destroy passes with their log lines,
// the geometry operations that keep stored buffers aligned with the document (rotate right and left,
// flip, mirror, crop), the rescaling of all buffers to a picture of the same aspect, and the buffer
// file list. A concrete container lists its buffers and runs the per-buffer step from its hooks.
//
// Failure rules (the window catches std::exception around every t-method):
//  - a failed allocation (std::bad_alloc) leaves the container as it was: a geometry operation has all
//    the memory it needs before it changes a buffer, and a create pass releases what it took;
//  - a buffer whose content cannot be transformed (its size is not the container's) is left as it was
//    and the operation ends with Helper::CExceptionInvalidParameter after the other buffers are done.
// GUI thread only; the pixel work runs on the engine's band runners.
#include <cstdint>
#include <new>
#include <vector>

#include <QSettings>
#include <QString>

#include "CImageBufferIO.h"
#include "CSePa_Buffer.h"
#include "HelperExceptions.h"
#include "HelperLog.h"
#include "HelperSize.h"
#include "ISePa_ContainerOwner.h"
#include "MP_AvailableMemory.h"
#include "MP_BufferGeometry.h"
#include "MP_Status.h"

// What does not depend on the buffer type.
class CSePa_BufferContainerBase {
public:
    enum ETask { eCROP = 0, eMIRROR = 1, eFLIP = 2, eROTATE_LEFT = 3, eROTATE_RIGHT = 4 };
    // How buffers created at one size meet a picture of another: kept (same size), rescaled (same aspect
    // within a pixel), or discarded.
    enum ESizeChange { eSIZE_KEEP, eSIZE_RESAMPLE, eSIZE_DISCARD };

    explicit CSePa_BufferContainerBase(ISePa_ContainerOwner* owner) : m_pOwner(owner) {}

    bool IsCreated() const { return m_bCreated; }
    const Helper::CSize& GetResolution() const { return m_Resolution; }

    // Created at size; logs the pass's buffer count and memory when it allocated any.
    void SetCreated(const Helper::CSize& size);
    // Ends a destroy pass; logs the pass's buffer count and memory when it released any.
    void CommitDestroy();

    static ESizeChange sSizeChange(const Helper::CSize& from, const Helper::CSize& to);

    // A buffer file of a project: "<folder>/<name><slot>.dat", the slot padded with "0" to two digits.
    static QString FilePath(const QString& folder, const QString& name, unsigned int slot);
    // The size stored under key, 0 x 0 when it is missing or a side is below 1 (nothing stored). A
    // size no picture of the engine can have (more than MP_MAX_PIXELS pixels) comes from a damaged or
    // foreign file: CExceptionIOFailure, before anything is allocated.
    static Helper::CSize tReadResolution(const QSettings& settings, const QString& key);
    // Asks through the prompt whether the buffers of size from may be discarded for a picture of size to
    // (another aspect). True for "discard".
    static bool sAskDiscard(IPrompt& prompt, const Helper::CSize& from, const Helper::CSize& to);

protected:
    // Starts a create or destroy pass: not created, 0 x 0, counters 0.
    void BeginPass();

    ISePa_ContainerOwner* m_pOwner;
    bool m_bCreated = false;
    Helper::CSize m_Resolution{0, 0};
    std::uint64_t m_uiBufferCounter = 0;
    std::uint64_t m_uiByteCounter = 0;
    int m_iFailedTasks = 0;  // buffers of the running geometry operation left as they were
};

template <class T>
class CSePa_BufferContainer : public CSePa_BufferContainerBase {
public:
    using Buffer = CSePa_Buffer<T>;
    static constexpr int kChannels = Buffer::kChannels;

    explicit CSePa_BufferContainer(ISePa_ContainerOwner* owner)
        : CSePa_BufferContainerBase(owner), m_WorkBuffer(SSePa_ParamBase::eNONE, SSePa_ParamBase::kNoIndex)
    {}
    CSePa_BufferContainer(const CSePa_BufferContainer&) = delete;
    CSePa_BufferContainer& operator=(const CSePa_BufferContainer&) = delete;

    // The buffer's width and height are the size's; its memory is not looked at.
    bool IsBufferValid(const Buffer& buffer, const Helper::CSize& size) const
    {
        const bool valid = buffer.Width() == size.width() && buffer.Height() == size.height();
        Helper::WriteLine(QString("CSePa_BufferContainer< T_BUFFER >::IsBufferValid() -> Buffer size ( %1 / %2 ) - "
                                  "Requested size: ( %3 / %4 ) -> %5")
                              .arg(buffer.Width())
                              .arg(buffer.Height())
                              .arg(size.width())
                              .arg(size.height())
                              .arg(valid ? "Valid" : "Invalid"));
        return valid;
    }
    // One buffer of a create pass: memory for size (kept, not cleared, when it holds enough; new memory
    // zero-filled), not occupied. Throws CExceptionInvalidParameter for a size below 1 x 1 and
    // std::bad_alloc with the buffer as it was.
    void tAllocateBuffer(Buffer& buffer, const Helper::CSize& size)
    {
        if (size.width() < 1 || size.height() < 1) throw Helper::CExceptionInvalidParameter();
        const std::size_t n = Buffer::sCount(size);
        if (!buffer.IsAllocated() || buffer.Count() < n) buffer.tAllocate(n);
        buffer.KeepFirst(size);
        buffer.Param().Reset();
        ++m_uiBufferCounter;
        m_uiByteCounter += 2u * buffer.Count();
    }
    // One buffer of a destroy pass: memory released, not occupied; a buffer without memory is skipped.
    void ReleaseBuffer(Buffer& buffer)
    {
        if (!buffer.IsAllocated()) return;
        ++m_uiBufferCounter;
        m_uiByteCounter += 2u * buffer.Count();
        buffer.Destroy();
        buffer.Param().Reset();
    }

    void tRotateRight() { tGeometry(eROTATE_RIGHT, Helper::CRect()); }
    void tRotateLeft() { tGeometry(eROTATE_LEFT, Helper::CRect()); }
    void tFlip() { tGeometry(eFLIP, Helper::CRect()); }
    void tMirror() { tGeometry(eMIRROR, Helper::CRect()); }
    // rect: top row, left column, exclusive bottom row and right column. Throws
    // CExceptionInvalidParameter, changing nothing, for an empty rectangle or one not inside the picture.
    void tCrop(const Helper::CRect& rect) { tGeometry(eCROP, rect); }

    // Has the memory a turn, flip or mirror will need (none for a crop or a container that is not
    // created), so that the window can reserve it in every container before it changes the first: the
    // operation then needs no memory. std::bad_alloc with nothing changed.
    void tReserveWorkBuffer(ETask task)
    {
        if (!m_bCreated || task == eCROP) return;
        const std::size_t n = Buffer::sCount(m_Resolution);
        if (n > 0 && (!m_WorkBuffer.IsAllocated() || m_WorkBuffer.Count() != n)) m_WorkBuffer.tAllocate(n);
    }

    Helper::CImageBufferIO<Buffer>& BufferIO() { return m_BufferIO; }

    // Buffers holding memory, and the bytes they hold (the work buffer, which has memory only during an
    // operation, not counted).
    int NumAllocatedBuffers()
    {
        int n = 0;
        for (Buffer* b : AllBuffers()) n += b->IsAllocated() ? 1 : 0;
        return n;
    }
    std::uint64_t AllocatedBytes()
    {
        std::uint64_t bytes = 0;
        for (Buffer* b : AllBuffers()) bytes += 2u * b->Count();
        return bytes;
    }

protected:
    ~CSePa_BufferContainer() = default;

    // Writes or fills every buffer of the file list in one parallel run; nothing for an empty list.
    // CExceptionIOFailure when a file could not be written, or was missing, short or damaged.
    void tSaveFileList()
    {
        if (m_BufferIO.NumIOParams() == 0) return;
        m_BufferIO.tSetUpIOBuffer();
        m_BufferIO.tSaveIOBuffer();
    }
    void tLoadFileList()
    {
        if (m_BufferIO.NumIOParams() == 0) return;
        m_BufferIO.tSetUpIOBuffer();
        m_BufferIO.tLoadIOBuffer();
    }

    virtual void tPerformCrop(const Helper::CRect& rect, Buffer& work) = 0;
    virtual void tPerformMirror(Buffer& work) = 0;
    virtual void tPerformFlip(Buffer& work) = 0;
    virtual void tPerformRotateLeft(Buffer& work) = 0;
    virtual void tPerformRotateRight(Buffer& work) = 0;
    // Every buffer object the container holds, with or without memory.
    virtual std::vector<Buffer*> AllBuffers() = 0;

    // The per-buffer step of a geometry operation; work is at the new size. Occupied: the transformed
    // content at the new size (true); allocated but not occupied: zero-filled at the new size; never
    // allocated: untouched. A buffer whose content cannot be transformed is left as it was, logged and
    // counted (false).
    bool tPerformTask(ETask task, const Helper::CRect& rect, Buffer& work, Buffer& target)
    {
        if (!target.IsAllocated()) return false;
        const Helper::CSize newSize = work.Size();
        if (!target.IsOccupied()) {
            zeroOrCount(target, newSize);
            return false;
        }
        Helper::WriteLine(
            "CSePa_BufferContainer< T_BUFFER >::tPerformTask() -> Buffer is occupied -> Performing task.");
        const int w = target.Width();
        const int h = target.Height();
        const bool fits = target.IsUsable() && target.Size() == m_Resolution &&
                          (task == eCROP || (work.IsAllocated() && work.Count() == target.Count()));
        int status = MP_NORESOLUTION;
        if (fits && task == eCROP) {
            // The rows move forward inside the buffer: no memory needed, and faster than a copy into new
            // pages. The memory keeps its size until the buffer is next released.
            status = MP_UI_CropBuffer16(w, h, kChannels, target.Data(), rect.left(), rect.top(), newSize.width(),
                                        newSize.height(), target.Data());
            if (status == MP_SUCCESS) target.KeepFirst(newSize);
        } else if (fits) {
            if (task == eROTATE_RIGHT || task == eROTATE_LEFT)
                status =
                    MP_UI_TurnBuffer16(task == eROTATE_RIGHT ? 1 : -1, w, h, kChannels, target.Data(), work.Data());
            else if (task == eFLIP)
                status = MP_UI_FlipBuffer16(w, h, kChannels, target.Data(), work.Data());
            else
                status = MP_UI_MirrorBuffer16(w, h, kChannels, target.Data(), work.Data());
            if (status == MP_SUCCESS) {
                // The result becomes the buffer; its old memory (the same count) serves the next buffer.
                target.SwapMemory(work);
                work.SetSize(newSize);
            }
        }
        if (status == MP_SUCCESS) return true;
        Helper::WriteLine(QString("CSePa_BufferContainer< T_BUFFER >::tPerformTask() -> Task failed (%1) -> Buffer "
                                  "left as it was.")
                              .arg(status));
        ++m_iFailedTasks;
        return false;
    }

    // Zero-filled at size; a buffer that would have to grow and cannot is left as it was and counted.
    void zeroOrCount(Buffer& buffer, const Helper::CSize& size)
    {
        try {
            buffer.tZeroAt(size);
        } catch (const std::bad_alloc&) {
            Helper::WriteLine(
                "CSePa_BufferContainer< T_BUFFER >::tPerformTask() -> No memory -> Buffer left as it was.");
            ++m_iFailedTasks;
        }
    }

    // A create pass over buffers at size; on a failure the buffers of the pass are released again and
    // the container stays not created.
    void tCreatePass(const std::vector<Buffer*>& buffers, const Helper::CSize& size)
    {
        BeginPass();
        if (size.width() < 1 || size.height() < 1) throw Helper::CExceptionInvalidParameter();
        // The new memory of the whole pass, refused before any of it is touched when the system cannot
        // hand it out: a size from a damaged project file would otherwise fill every page with zeros.
        const std::size_t count = Buffer::sCount(size);
        std::uint64_t needed = 0;
        for (const Buffer* b : buffers)
            if (!b->IsAllocated() || b->Count() < count) needed += 2u * std::uint64_t(count);
        const std::uint64_t available = MP_UI_GetAvailableMemoryBytes();
        if (available > 0 && needed > available) throw std::bad_alloc();
        try {
            for (Buffer* b : buffers) tAllocateBuffer(*b, size);
        } catch (...) {
            for (Buffer* b : buffers) ReleaseBuffer(*b);
            BeginPass();
            throw;
        }
        SetCreated(size);
    }

    // Every allocated buffer rescaled to size: occupied ones keep their content (bilinear), the others
    // come out zero-filled; parameters stay. All new memory is had first, so std::bad_alloc leaves the
    // container as it was.
    void tResampleTo(const Helper::CSize& size)
    {
        if (size.width() < 1 || size.height() < 1) throw Helper::CExceptionInvalidParameter();
        Helper::WriteLine(QString("CSePa_BufferContainer< T_BUFFER >::Resample() -> %1/%2 -> %3/%4")
                              .arg(m_Resolution.width())
                              .arg(m_Resolution.height())
                              .arg(size.width())
                              .arg(size.height()));
        const std::vector<Buffer*> buffers = AllBuffers();
        const std::size_t n = Buffer::sCount(size);
        std::vector<unsigned short*> fresh(buffers.size(), nullptr);
        try {
            for (std::size_t i = 0; i < buffers.size(); ++i)
                if (buffers[i]->IsAllocated()) {
                    if (n > 0xFFFFFFFFu) throw std::bad_alloc();
                    fresh[i] = new unsigned short[n]();
                }
        } catch (...) {
            for (unsigned short* f : fresh) delete[] f;
            throw;
        }
        for (std::size_t i = 0; i < buffers.size(); ++i) {
            Buffer& b = *buffers[i];
            if (!fresh[i]) continue;
            if (b.IsOccupied() && b.IsUsable() &&
                MP_UI_ResampleBuffer16(b.Width(), b.Height(), kChannels, b.Data(), size.width(), size.height(),
                                       fresh[i]) != MP_SUCCESS)
                std::fill_n(fresh[i], n, static_cast<unsigned short>(0));  // a cancelled pass: nothing half done
            b.Adopt(fresh[i], n, size);
        }
        m_Resolution = size;
    }

private:
    void tGeometry(ETask task, const Helper::CRect& exclusive)
    {
        if (!m_bCreated) return;
        const int w = m_Resolution.width();
        const int h = m_Resolution.height();
        if (w < 1 || h < 1) throw Helper::CExceptionInvalidParameter();
        Helper::CRect rect(0, 0, -1, -1);
        Helper::CSize newSize(w, h);
        if (task == eCROP) {
            rect = exclusive;
            rect.setBottom(exclusive.bottom() - 1);
            rect.setRight(exclusive.right() - 1);
            if (rect.bottom() < rect.top() || rect.right() < rect.left()) throw Helper::CExceptionInvalidParameter();
            Helper::WriteLine(QString("CSePa_BufferContainer::Crop() -> TL = %1/%2   BR = %3/%4")
                                  .arg(rect.top())
                                  .arg(rect.left())
                                  .arg(rect.bottom())
                                  .arg(rect.right()));
            // Outside the picture no buffer could be cropped: refused before anything changes.
            if (rect.top() < 0 || rect.left() < 0 || rect.bottom() >= h || rect.right() >= w)
                throw Helper::CExceptionInvalidParameter();
            newSize = Helper::CSize(exclusive.right() - exclusive.left(), exclusive.bottom() - exclusive.top());
        } else if (task == eROTATE_LEFT || task == eROTATE_RIGHT) {
            newSize = Helper::CSize(h, w);
        }
        // Turns, flips and mirrors need one buffer of the picture's size, had before anything changes; it
        // takes each result in turn and then the memory of the buffer it replaced. A crop works in place.
        if (task != eCROP && (!m_WorkBuffer.IsAllocated() || m_WorkBuffer.Count() != Buffer::sCount(newSize)))
            m_WorkBuffer.tAllocate(Buffer::sCount(newSize));
        m_WorkBuffer.SetSize(newSize);
        m_iFailedTasks = 0;
        switch (task) {
        case eCROP: tPerformCrop(rect, m_WorkBuffer); break;
        case eMIRROR: tPerformMirror(m_WorkBuffer); break;
        case eFLIP: tPerformFlip(m_WorkBuffer); break;
        case eROTATE_LEFT: tPerformRotateLeft(m_WorkBuffer); break;
        case eROTATE_RIGHT: tPerformRotateRight(m_WorkBuffer); break;
        }
        m_WorkBuffer.Destroy();
        m_Resolution = newSize;
        if (m_iFailedTasks > 0) throw Helper::CExceptionInvalidParameter();
    }

    Buffer m_WorkBuffer;
    Helper::CImageBufferIO<Buffer> m_BufferIO;
};
