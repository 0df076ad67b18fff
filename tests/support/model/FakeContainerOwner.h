#pragma once
// The selective painter's container owner for tests: a fixed mask colour, counted recalculations, a
// scripted prompt, a scripted image file with a scripted load status, and recorded saves.
#include <QColor>
#include <QString>
#include <functional>
#include <vector>

#include "ISePa_ContainerOwner.h"
#include "ScriptedPrompt.h"

class FakeContainerOwner : public ISePa_ContainerOwner {
public:
    QColor MaskColor() const override { return colour; }
    void RecalculateResult() override { ++recalculations; }
    IPrompt& Prompt() override { return prompt; }
    QString AskImageFile() override { return imageFile; }
    // Fills the buffer with loadValue when loadStatus is 0.
    int LoadImageToGrey16Buffer(const QString& path, int width, int height, unsigned short* buffer) override
    {
        loadedPaths.push_back(path);
        if (loadStatus == 0)
            for (std::size_t i = 0; i < std::size_t(width) * height; ++i) buffer[i] = loadValue;
        return loadStatus;
    }
    void SaveGrey16BufferToImage(int width, int height, const unsigned short* buffer) override
    {
        saves.push_back({width, height, buffer});
    }

    struct Save {
        int width, height;
        const unsigned short* buffer;
    };
    QColor colour = QColor(255, 0, 0);
    int recalculations = 0;
    ScriptedPrompt prompt;
    QString imageFile;
    int loadStatus = 0;
    unsigned short loadValue = 1234;
    std::vector<QString> loadedPaths;
    std::vector<Save> saves;
};
