#pragma once
// Owned element arrays that only grow (their contents are not kept when they do), the image buffers
// built on them, and the RGB48 buffer with its checkerboard fill.
#include <algorithm>
#include <cstddef>
#include <new>

#include <QString>

#include "HelperLog.h"
#include "HelperSize.h"

namespace Helper {

template <typename T>
class CGrowingBuffer {
public:
    CGrowingBuffer() = default;
    CGrowingBuffer(const CGrowingBuffer&) = delete;
    CGrowingBuffer& operator=(const CGrowingBuffer&) = delete;
    virtual ~CGrowingBuffer() { CGrowingBuffer::Destroy(); }

    // Releases the storage; logs the element count when there was any.
    virtual void Destroy()
    {
        if (!m_pData && m_uiCount == 0) return;
        WriteLine(QString("CGrowingBuffer::Destroy-> %1").arg(m_uiCount));
        m_uiCount = 0;
        delete[] m_pData;
        m_pData = nullptr;
    }
    // Holds at least count elements afterwards; false when the allocation fails (the old storage
    // is then released).
    bool Grow(unsigned int count)
    {
        if (count <= m_uiCount && m_pData) return true;
        delete[] m_pData;
        m_pData = new (std::nothrow) T[count];
        m_uiCount = m_pData ? count : 0;
        return m_pData != nullptr;
    }
    // Holds at least count elements afterwards. A buffer that grows is allocated anew, set to zero
    // and logged ("CGrowingBuffer::Create-> " and the count); a large enough one is left as it is.
    // False when the allocation fails (the old storage is then released).
    bool Create(unsigned int count)
    {
        if (count <= m_uiCount && m_pData) return true;
        if (!Grow(count)) return false;
        std::fill_n(m_pData, count, T());
        WriteLine(QString("CGrowingBuffer::Create-> %1").arg(count));
        return true;
    }
    unsigned int Count() const { return m_uiCount; }
    T* Data() const { return m_pData; }

protected:
    unsigned int m_uiCount = 0;
    T* m_pData = nullptr;
};

template <typename T, int Samples>
class CImageBuffer : public CGrowingBuffer<T> {
public:
    static constexpr int kSamples = Samples;

    void Destroy() override
    {
        m_Size = CSize(0, 0);
        CGrowingBuffer<T>::Destroy();
    }
    // Storage for size.width x size.height pixels of Samples elements each.
    bool Create(const CSize& size)
    {
        if (size.width() <= 0 || size.height() <= 0) return false;
        const std::size_t n = std::size_t(size.width()) * std::size_t(size.height()) * Samples;
        if (n > 0xFFFFFFFFu || !this->Grow(static_cast<unsigned int>(n))) return false;
        m_Size = size;
        return true;
    }
    const CSize& Size() const { return m_Size; }

protected:
    CSize m_Size{0, 0};
};

using CMono16Buffer = CImageBuffer<unsigned short, 1>;
using CARGB32Buffer = CImageBuffer<unsigned int, 1>;

class CRGB48Buffer : public CImageBuffer<unsigned short, 3> {
public:
    // The neutral grey checkerboard (24 cells, 0x585858 and 0xA8A8A8); false, leaving the buffer
    // unchanged, when the buffer holds no picture or the board cannot be drawn.
    bool SetCheckerboard();
};

}  // namespace Helper
