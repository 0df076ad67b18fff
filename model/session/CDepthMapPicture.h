#pragma once
// CDepthMapPicture: the series' depth map as a grey 16-bit RGB picture for the result writer: every pixel's
// three values are the depth (the map's second value; its first and third never reach the file).
#include <vector>

class CExposureSeries;

class CDepthMapPicture {
public:
    CDepthMapPicture() = delete;

    // The picture in out; false when the series has no depth map or the memory cannot be had.
    static bool Grey(const CExposureSeries& series, std::vector<unsigned short>& out);
};
