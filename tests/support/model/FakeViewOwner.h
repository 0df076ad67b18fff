#pragma once
// The selective painter's painting view, radar and panels over a fake window: a painter that records
// every call the view makes (with positions) and keeps the mode and the open block as the real one
// does, a real mask container, a source picture and a result picture of one size, the mask opacity,
// and what the panels ask of the window (the tool set, whether the painting view shows, the view,
// the window's width, accepted closes), and for the mask panel the layer images, counted
// recalculations, the safety switch, a scripted prompt and image file, a real picture reader with
// its calls recorded, and the theme's box colours. Header-only: the widget suites and the bench use it.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <vector>

#include "CRGB48ImageFile.h"
#include "CSePa_ImageContainer.h"
#include "CSePa_MaskContainer.h"
#include "FakeContainerOwner.h"
#include "ISePa_PanelOwner.h"
#include "ISePa_ViewPainter.h"

class FakeViewPainter : public ISePa_ViewPainter {
public:
    enum EMode { eNONE, eDRAW, ePICK, eFILL };

    bool IsDrawMode() const override { return mode == eDRAW; }
    bool IsPickMode() const override { return mode == ePICK; }
    bool IsFillMode() const override { return mode == eFILL; }
    int BlockState() const override { return block; }

    void BeginDrawBlock() override { begin("BeginDrawBlock", eDRAW, eDRAW_BLOCK); }
    bool EndDrawBlock() override { return end("EndDrawBlock", eDRAW_BLOCK); }
    void BeginPickBlock() override { begin("BeginPickBlock", ePICK, ePICK_BLOCK); }
    bool EndPickBlock() override { return end("EndPickBlock", ePICK_BLOCK); }
    void BeginFillBlock() override { begin("BeginFillBlock", eFILL, eFILL_BLOCK); }
    bool EndFillBlock() override { return end("EndFillBlock", eFILL_BLOCK); }

    // A brush of brushSize picture pixels whose preview is transparent but for an opaque green square
    // of 100 x 100 in its middle; none off the picture, as the painter does.
    void GenerateBrush(const QPoint& viewPos, const QPoint& imagePos) override
    {
        calls << QString("GenerateBrush(%1,%2;%3,%4)")
                     .arg(viewPos.x())
                     .arg(viewPos.y())
                     .arg(imagePos.x())
                     .arg(imagePos.y());
        brush.Reset();
        if (mode != eDRAW || imagePos.x() < 0 || imagePos.y() < 0) return;
        if (preview.isNull()) {
            preview = QImage(1024, 1024, QImage::Format_ARGB32);
            preview.fill(Qt::transparent);
            QPainter p(&preview);
            p.fillRect(462, 462, 100, 100, QColor(0, 255, 0));
        }
        brush.Set(viewPos, imagePos, brushSize, 0.1f, preview);
    }
    void CommitBrush() override { calls << "CommitBrush"; }
    void Pick(const QPoint& p, bool previewOnly) override
    {
        calls << QString("Pick(%1,%2,%3)").arg(p.x()).arg(p.y()).arg(previewOnly ? "preview" : "mask");
    }
    void Fill(const QPoint& p) override { calls << QString("Fill(%1,%2)").arg(p.x()).arg(p.y()); }
    const SSePa_Brush& GetBrush() const override { return brush; }
    Helper::SImageMetric GetDestImage() const override { return dest; }

    EMode mode = eNONE;
    int block = eNO_BLOCK;
    bool changed = true;  // what the end of a block reports
    int brushSize = 60;
    QStringList calls;
    SSePa_Brush brush;
    QImage preview;
    Helper::SImageMetric dest;

private:
    void begin(const char* name, EMode m, int b)
    {
        calls << name;
        if (mode == m) block = b;
    }
    bool end(const char* name, int b)
    {
        calls << name;
        if (block != b) return false;
        block = eNO_BLOCK;
        return changed;
    }
};

class FakeViewOwner : public ISePa_PanelOwner {
public:
    // Source and result pictures of width x height, each of one colour (16-bit RGB).
    FakeViewOwner(int width, int height, QColor sourceColour = QColor(64, 64, 64),
                  QColor resultColour = QColor(128, 128, 128))
        : size(width, height)
    {
        source = picture(sourceColour);
        result = picture(resultColour);
        fake.dest = Helper::SImageMetric(result.data(), size);
    }
    ISePa_ViewPainter& ViewPainter() override { return fake; }
    CSePa_MaskContainer& MaskContainer() override { return masks; }
    float MaskOpacity() const override { return opacity; }
    Helper::SImageMetric SourceImage() const override
    {
        return Helper::SImageMetric(const_cast<unsigned short*>(source.data()), size);
    }
    // Records the tool; 1..5 are the draw modes, 6 pick, 7 fill, anything else none.
    void SetPaintMode(int mode) override
    {
        paintModes.push_back(mode);
        fake.mode = mode >= 1 && mode <= 5 ? FakeViewPainter::eDRAW
                    : mode == 6            ? FakeViewPainter::ePICK
                    : mode == 7            ? FakeViewPainter::eFILL
                                           : FakeViewPainter::eNONE;
    }
    bool IsImageActive() const override { return imageActive; }
    CSePa_Image* PaintingView() override { return view; }
    int WindowWidth() const override { return windowWidth; }
    void AcceptWindow() override { ++accepted; }
    CSePa_ImageContainer& ImageContainer() override { return images; }
    void RecalculateResult() override { ++recalculations; }
    bool SafetyQuestions() const override { return safetyQuestions; }
    IPrompt& Prompt() override { return containerOwner.prompt; }
    QString ImageFileDialog() override { return imageFile; }
    int LoadImageToRGB48Buffer(const QString& path, int width, int height, unsigned short* buffer, int* fileWidth,
                               int* fileHeight) override
    {
        loadedImages << path;
        if (imageStatus != 0) return imageStatus;
        return CRGB48ImageFile::Load(path, width, height, buffer, fileWidth, fileHeight);
    }
    // The two box colour codes only, as the theme of the options gives them.
    QString ReplaceStyleSheetCodes(const QString& styleSheet) const override
    {
        return QString(styleSheet).replace("STYLE_BOXCOLOR+1", boxColourTop).replace("STYLE_BOXCOLOR", boxColour);
    }

    // Layer images at the picture's size, checkerboards.
    void OpenImages()
    {
        images.tCreateImages(size);
        images.tInit();
    }

    // Masks at the picture's size, open, with standard mask 0 selected.
    void OpenMasks()
    {
        masks.tCreateMasks(size);
        masks.tInit();
        masks.OnSelectMask(CSePa_MaskDescription(CSePa_MaskDescription::eSTANDARD, 0u));
    }
    std::vector<unsigned short> picture(QColor c) const
    {
        std::vector<unsigned short> p(std::size_t(size.width()) * size.height() * 3);
        for (std::size_t i = 0; i < p.size(); i += 3) {
            p[i] = static_cast<unsigned short>(c.red() * 257);
            p[i + 1] = static_cast<unsigned short>(c.green() * 257);
            p[i + 2] = static_cast<unsigned short>(c.blue() * 257);
        }
        return p;
    }

    Helper::CSize size;
    std::vector<unsigned short> source, result;
    FakeViewPainter fake;
    FakeContainerOwner containerOwner;
    CSePa_MaskContainer masks{&containerOwner};
    float opacity = 0.5f;
    std::vector<int> paintModes;
    bool imageActive = true;
    CSePa_Image* view = nullptr;
    int windowWidth = 1728;  // 0.9 of a 1920 screen
    int accepted = 0;
    CSePa_ImageContainer images{&containerOwner};
    int recalculations = 0;
    bool safetyQuestions = true;
    QString imageFile;
    QStringList loadedImages;
    int imageStatus = 0;  // when not 0, what reading a picture returns, without reading
    QString boxColourTop = "6a6a6a", boxColour = "404040";
};
