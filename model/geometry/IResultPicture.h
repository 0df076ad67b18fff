#pragma once
// The picture the crop window and the shape-area editor work on: the current result as 16-bit RGB
// (three values per pixel, rows width long), owned by its producer. The main window answers with
// the document's result; tests hand in a picture of their own.
class IResultPicture {
public:
    virtual ~IResultPicture() = default;
    // The picture and its size; null and 0 x 0 when there is none.
    virtual const unsigned short* ResultPicture(int* width, int* height) const = 0;
};
