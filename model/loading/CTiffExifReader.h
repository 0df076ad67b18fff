#pragma once
// Reads the EXIF and GPS directories of a TIFF file itself and puts their values into the tags
// of a bitmap the image library loaded from that file. The library reads the rational values of
// a TIFF's EXIF directory wrongly (an exposure time of 1/1000 s comes out as 16368616/16385 s, a
// bias of -2/3 as -3) and leaves its GPS directory and its orientation out; JPEG files are not
// affected.
#include <QString>

struct FIBITMAP;

class CTiffExifReader {
public:
    CTiffExifReader() = delete;
    // Replaces the values of the bitmap's rational EXIF tags with those stored in the file and
    // adds the file's GPS tags when the bitmap has none. False when the file is not a readable
    // TIFF (the bitmap is then unchanged).
    static bool Apply(const QString& path, FIBITMAP* bitmap);
    // The orientation tag of the file's first directory (1..8), 0 when there is none.
    static int Orientation(const QString& path);
};
