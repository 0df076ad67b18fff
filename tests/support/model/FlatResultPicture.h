#pragma once
// A result picture of one grey value for the windows that work on the current result.
#include <cstddef>
#include <vector>

#include "IResultPicture.h"

class FlatResultPicture : public IResultPicture {
public:
    FlatResultPicture(int width, int height, unsigned short value)
        : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * height * 3, value)
    {}
    const unsigned short* ResultPicture(int* width, int* height) const override
    {
        *width = m_width;
        *height = m_height;
        return m_pixels.data();
    }

private:
    int m_width, m_height;
    std::vector<unsigned short> m_pixels;
};
