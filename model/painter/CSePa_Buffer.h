#pragma once
// One buffer of the selective painter's containers: a Helper image buffer (16-bit grey masks or
// 16-bit RGB layer images, rows without gaps) with the record that says whether it holds user content.
// Allocated: memory and a count; usable: allocated with a positive width and height.
#include <algorithm>
#include <cstddef>
#include <new>

#include <QString>

#include "CGrowingBuffer.h"
#include "HelperLog.h"
#include "HelperSize.h"
#include "MP_Task.h"
#include "SSePa_BufferParam.h"

template <class T>
class CSePa_Buffer : public T {
public:
    static constexpr int kChannels = T::kSamples;

    CSePa_Buffer(SSePa_ParamBase::EType kind, unsigned int index) : m_Param(kind, index) {}

    SSePa_BufferParam& Param() { return m_Param; }
    const SSePa_BufferParam& Param() const { return m_Param; }
    bool IsOccupied() const { return m_Param.bOccupied; }
    void SetOccupied(bool occupied) { m_Param.bOccupied = occupied; }

    int Width() const { return this->m_Size.width(); }
    int Height() const { return this->m_Size.height(); }
    bool IsAllocated() const { return this->m_pData != nullptr && this->m_uiCount != 0; }
    bool IsUsable() const { return IsAllocated() && Width() > 0 && Height() > 0; }

    // Samples of a picture of that size (0 for an empty size).
    static std::size_t sCount(const Helper::CSize& size)
    {
        if (size.width() < 1 || size.height() < 1) return 0;
        return std::size_t(size.width()) * std::size_t(size.height()) * kChannels;
    }
    void SetSize(const Helper::CSize& size) { this->m_Size = size; }

    // Exactly count zero-filled samples (the create line printed). The new memory is had before the old
    // is released, so a failure (std::bad_alloc) leaves the buffer as it was.
    void tAllocate(std::size_t count)
    {
        if (count == 0 || count > 0xFFFFFFFFu) throw std::bad_alloc();
        auto* fresh = new unsigned short[count];
        sZeroFill(fresh, count);
        Adopt(fresh, count, this->m_Size);
    }
    // count zeros from data on: in bands on the engine's runners for a picture's worth of samples
    // (the first touch of fresh memory costs more than the zeros), on the calling thread when a
    // cancel dropped any band.
    static void sZeroFill(unsigned short* data, std::size_t count)
    {
        constexpr std::size_t kBand = std::size_t(1) << 20;
        if (count < 4 * kBand) {
            std::fill_n(data, count, static_cast<unsigned short>(0));
            return;
        }
        const int bands = int((count + kBand - 1) / kBand);
        const int status = MP_ForEachBand(bands, [&](int b0, int b1, int) {
            const std::size_t first = std::size_t(b0) * kBand, end = std::min(count, std::size_t(b1) * kBand);
            std::fill(data + first, data + end, static_cast<unsigned short>(0));
        });
        if (status != MP_SUCCESS) std::fill_n(data, count, static_cast<unsigned short>(0));
    }
    // Memory, count and size change places with other's.
    void SwapMemory(CSePa_Buffer& other)
    {
        std::swap(this->m_pData, other.m_pData);
        std::swap(this->m_uiCount, other.m_uiCount);
        std::swap(this->m_Size, other.m_Size);
    }
    // Zero-filled at size (not empty). Memory that holds at least that many samples is kept (with the
    // smaller count); otherwise exact new memory replaces it. Throws std::bad_alloc, the buffer as it was,
    // only when it has to grow and cannot (geometry never grows a buffer).
    void tZeroAt(const Helper::CSize& size)
    {
        const std::size_t n = sCount(size);
        if (n == 0) throw std::bad_alloc();
        if (!this->m_pData || n > this->m_uiCount) {
            if (!tryReplace(n)) throw std::bad_alloc();
        }
        this->m_uiCount = static_cast<unsigned int>(n);
        std::fill_n(this->m_pData, n, static_cast<unsigned short>(0));
        this->m_Size = size;
    }
    // The first sCount(size) samples are the picture (after a crop); the memory stays, with the smaller
    // count, until the buffer is next released or grown.
    void KeepFirst(const Helper::CSize& size)
    {
        const std::size_t n = sCount(size);
        if (n == 0 || n > this->m_uiCount) return;
        this->m_uiCount = static_cast<unsigned int>(n);
        this->m_Size = size;
    }
    // New zero-filled memory for n samples (n > 0), or null when it cannot be had.
    static unsigned short* sTryAllocate(std::size_t n)
    {
        if (n == 0 || n > 0xFFFFFFFFu) return nullptr;
        return new (std::nothrow) unsigned short[n]();
    }
    // Takes fresh (n samples, new[]) as its memory at size and frees the old. The buffer is whole before
    // the destroy and create lines are written, so a failing log line loses nothing.
    void Adopt(unsigned short* fresh, std::size_t n, const Helper::CSize& size)
    {
        unsigned short* old = this->m_pData;
        const unsigned int oldCount = this->m_uiCount;
        this->m_pData = fresh;
        this->m_uiCount = static_cast<unsigned int>(n);
        this->m_Size = size;
        delete[] old;
        if (old) Helper::WriteLine(QString("CGrowingBuffer::Destroy-> %1").arg(oldCount));
        Helper::WriteLine(QString("CGrowingBuffer::Create-> %1").arg(n));
    }

private:
    // Exact new zero-filled memory for n samples in place of the old; false, nothing changed, without.
    bool tryReplace(std::size_t n)
    {
        unsigned short* fresh = sTryAllocate(n);
        if (!fresh) return false;
        Adopt(fresh, n, this->m_Size);
        return true;
    }

    SSePa_BufferParam m_Param;
};
