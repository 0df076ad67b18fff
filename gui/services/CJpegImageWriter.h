#pragma once
// CJpegImageWriter: the image writer for 8-bit JPEG files through Qt's image writer: each 16-bit sample
// is reduced to its high byte. A failed save is told to the user through the prompt.
#include "IImageWriter.h"

class COptionsStore;
class IPrompt;

class CJpegImageWriter : public IImageWriter {
public:
    CJpegImageWriter(const COptionsStore& options, IPrompt& prompt) : m_options(options), m_prompt(prompt) {}

    bool SaveImageFile(const QString& path, const unsigned short* buffer, int quality, int width,
                       int height) override;

private:
    const COptionsStore& m_options;
    IPrompt& m_prompt;
};
