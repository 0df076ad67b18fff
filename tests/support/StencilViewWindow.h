// A stand-in for the clone-stencil retouch window around its edit view and overview, for the
// widget suites and the demo: a picture of its own, the template and flags as plain fields, the
// views wired as the window wires them (the edit view's SigUpdate recomputes both views, its
// SigSetNewStencil sets the mode, SigCreatePixmap marks the pictures stale, the overview steers the
// edit view), and the two pixmaps rebuilt on demand: 0 the picture with every stencil applied, 1
// the untouched picture. Header-only: the support library itself does not link the widget module.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "CStencilLabel.h"
#include "CStencilPainterRadarLabel.h"
#include "IStencilViewOwner.h"
#include "MP_Stencil.h"

class StencilViewWindow : public QWidget, public IStencilViewOwner {
public:
    // A w x h picture whose pixel (x, y) is colour(x, y, channel); the edit view view.width() x
    // view.height() at (0, 0), the overview 226 wide to its right.
    StencilViewWindow(int w, int h, const std::function<unsigned short(int, int, int)>& colour,
                      const QSize& view = QSize(406, 306), int overviewHeight = 170)
        : m_Size(w, h), m_Picture(static_cast<std::size_t>(w) * h * 3), edit(this, this), overview(this, this)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) m_Picture[(static_cast<std::size_t>(y) * w + x) * 3 + c] = colour(x, y, c);
        edit.setGeometry(0, 0, view.width(), view.height());
        overview.setGeometry(view.width() + 10, 0, 226, overviewHeight);
        resize(view.width() + 246, std::max(view.height(), overviewHeight));
        QObject::connect(&edit, &CStencilLabel::SigUpdate, this, [this] { Update(); });
        QObject::connect(&edit, &CStencilLabel::SigSetNewStencil, this, [this](bool on) { newStencilMode = on; });
        QObject::connect(&edit, &CStencilLabel::SigCreatePixmap, this, [this] {
            m_bStale = true;
            ++createPixmapSignals;
        });
        QObject::connect(&edit, &CStencilLabel::SigToggleBestMatch, this, [this] { ++bestMatchToggles; });
        QObject::connect(&overview, &CStencilPainterRadarLabel::SigSetZoomCenter, &edit,
                         &CStencilLabel::OnSetZoomCenter);
        QObject::connect(&overview, &CStencilPainterRadarLabel::SigWheel, &edit, &CStencilLabel::OnWheel);
    }

    // Opening: view state reset, the zoom just past the one that allows editing, both views laid out.
    void Open()
    {
        edit.Reset();
        m_bStale = true;
        edit.SetInitialZoom();
        Update();
    }
    void Update()
    {
        edit.Update();
        overview.Update();
    }

    const unsigned short* Image() const override { return m_bHasImage ? m_Picture.data() : nullptr; }
    QSize ImageSize() const override { return m_bHasImage ? m_Size : QSize(); }
    SStencilData NewStencilTemplate() const override { return newStencil; }
    bool ShowsAllSources() const override { return showSources; }
    bool IsNewStencilMode() const override { return newStencilMode; }
    bool IsMouseInWindow() const override { return mouseInWindow; }
    QRectF GetZoomRect() const override { return edit.GetZoomRect(); }
    QPixmap GetPixmap(int index) override
    {
        if (!m_bHasImage || (index != 0 && index != 1)) return QPixmap();
        if (m_bStale || m_Pixmaps[0].isNull()) {
            std::vector<unsigned short> retouched = m_Picture;
            const SStencilRawData& raw = edit.Stencils().GetStencilRawData();
            MP_UI_StencilCopyAll(static_cast<int>(raw.uiCount), raw.afDstX, raw.afDstY, raw.afRadius, raw.afSrcX,
                                 raw.afSrcY, m_Size.width(), m_Size.height(), retouched.data(), m_Picture.data());
            m_Pixmaps[0] = QPixmap::fromImage(toImage(retouched));
            m_Pixmaps[1] = QPixmap::fromImage(toImage(m_Picture));
            m_bStale = false;
            ++pixmapBuilds;
        }
        return m_Pixmaps[index];
    }
    void DropImage() { m_bHasImage = false; }
    const std::vector<unsigned short>& Picture() const { return m_Picture; }

    SStencilData newStencil;
    bool showSources = false;
    bool newStencilMode = false;
    bool mouseInWindow = true;
    int createPixmapSignals = 0;
    int bestMatchToggles = 0;
    int pixmapBuilds = 0;

private:
    QImage toImage(const std::vector<unsigned short>& rgb) const
    {
        QImage image(m_Size, QImage::Format_RGB32);
        for (int y = 0; y < m_Size.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < m_Size.width(); ++x) {
                const unsigned short* p = &rgb[(static_cast<std::size_t>(y) * m_Size.width() + x) * 3];
                line[x] = qRgb(p[0] >> 8, p[1] >> 8, p[2] >> 8);
            }
        }
        return image;
    }

    QSize m_Size;
    std::vector<unsigned short> m_Picture;
    bool m_bHasImage = true;
    bool m_bStale = true;
    QPixmap m_Pixmaps[2];

public:
    CStencilLabel edit;
    CStencilPainterRadarLabel overview;
};
