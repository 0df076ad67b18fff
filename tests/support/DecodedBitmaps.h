#pragma once
// Decoded pictures compared as a whole: everything an image library bitmap carries, for the suites
// that check a decode made elsewhere (the decoding program, its transfer records) against one made here.
#include <string>

struct FIBITMAP;

namespace TestSupport {

// Empty when a and b are the same bitmap bit for bit: image type, sides, bits per pixel, pitch, colour
// masks, resolution, palette, transparency, background colour, ICC profile, the metadata tags of every
// model (key, description, id, type, count and value) and every row. Otherwise the first difference.
std::string BitmapDifference(FIBITMAP* a, FIBITMAP* b);

}  // namespace TestSupport
