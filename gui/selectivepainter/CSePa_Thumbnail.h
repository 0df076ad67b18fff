#pragma once
// CSePa_Thumbnail: a push button that shows one picture as its icon: nothing or a checkerboard when
// empty, a 16-bit RGB picture fitted with its aspect kept and centred, or an engine texture slot,
// optionally framed in red as the current choice. The picture is drawn only when its kind, its
// content or the button's size changed. The picture stays the caller's memory: it must live as long
// as the thumbnail may redraw. GUI thread only.
#include <QPushButton>

#include "HelperSize.h"

class CSePa_Thumbnail : public QPushButton {
public:
    // What the button carries: 0 nothing drawn yet, 1 no icon, 2 checkerboard, 3 picture, 4 texture.
    enum EKind { eNOT_DRAWN = 0, eEMPTY = 1, eCHECKERBOARD = 2, eIMAGE = 3, eTEXTURE = 4 };

    struct SIconParam {
        SIconParam() = default;
        SIconParam(int slot, bool highlight) : bHighlight(highlight), iTextureIdx(slot) {}
        explicit SIconParam(const Helper::SImageMetric& image) : Image(image) {}
        void Clear() { *this = SIconParam(); }
        bool operator==(const SIconParam& o) const
        {
            return bHighlight == o.bHighlight && iTextureIdx == o.iTextureIdx && Image == o.Image;
        }
        bool operator!=(const SIconParam& o) const { return !(*this == o); }

        bool bHighlight = false;
        int iTextureIdx = -1;
        Helper::SImageMetric Image;
    };

    // checkerboard: an empty thumbnail shows a checkerboard rather than nothing. 20 x 20 at first.
    explicit CSePa_Thumbnail(bool checkerboard, QWidget* parent = nullptr);

    // Each side at least 20 pixels; the icon 10 pixels narrower and lower (5 on every side); drawn anew. Nothing for
    // a side below 1.
    void SetFixedSize(const Helper::CSize& size);
    // A texture slot, framed when highlight; a slot below 0 clears.
    void Set(int slot, bool highlight);
    // A picture (only its pointer and size are kept: a new picture in the same memory at the same
    // size needs a Clear first); an invalid one clears.
    void Set(const Helper::SImageMetric& image);
    void Clear();

    int ShownKind() const { return m_iShownKind; }
    int TextureSlot() const { return m_IconParam.iTextureIdx; }
    // How many pictures were drawn into the icon so far.
    int DrawCount() const { return m_iDrawCount; }

private:
    void SetIcon();
    void SetCheckerboard();
    void SetImage();
    void SetTexture();
    void setPicture(QImage& image);

    bool m_bCheckerboard;
    int m_iShownKind = eNOT_DRAWN;
    int m_iWantedKind = eNOT_DRAWN;
    SIconParam m_IconParam;
    int m_iDrawCount = 0;
};
