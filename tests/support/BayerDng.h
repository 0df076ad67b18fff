#pragma once
// A camera file of any size without a camera: an uncompressed 16-bit Bayer mosaic (RGGB) in the smallest digital
// negative the RAW decoder develops, with a colour matrix and an embedded 8-bit preview of a quarter of its sides.
// Used where a RAW file of a given size is wanted (a 24-megapixel camera's for the load benchmark).
#include <string>

namespace TestSupport {

// Writes a width x height mosaic of a smooth scene with some noise from seed to path (both sides even and at
// least 8); false when the file cannot be written.
bool WriteBayerDng(const std::string& path, int width, int height, unsigned seed);

}  // namespace TestSupport
