#pragma once
// CSePa_Selector: the selective painter's texture selector, an 8 x 8 grid of thumbnails of the
// engine texture slots 800 to 863 from which the user picks the texture of a texture mask. The
// thumbnails grow with the selector (square, the grid's spacing between them); releasing the mouse on
// one reports its slot and closes the selection. GUI thread only.
#include <QVarLengthArray>
#include <QWidget>

#include "Platform.h"

class CSePa_Thumbnail;

class CSePa_Selector : public QWidget {
    Q_OBJECT
public:
    // The first texture slot of the grid and the last one it shows.
    static constexpr int kFirstSlot = 800;
    static constexpr int kLastSlot = 863;
    // Layout margins, grid spacing and what a thumbnail gives up of its grid cell.
    static constexpr int kSpacing = Platform::kWindowsSizes ? 5 : 18;

    explicit CSePa_Selector(QWidget* parent = nullptr);

    // Every thumbnail shows its slot, the one equal to selectedSlot framed (-1 frames none).
    void Init(int selectedSlot);

    int Rows() const { return m_iRows; }
    int Columns() const { return m_iColumns; }
    int Count() const { return int(m_vThumbnails.size()); }
    CSePa_Thumbnail* Thumbnail(int index) const;

signals:
    void SigTextureSelected(int slot);
    void SigClose();

public slots:
    // The slot of thumbnail iIdx (800 + iIdx) when that exists, then SigClose in every case.
    void OnThumbnailSelected(int iIdx);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateGrid();
    // Square thumbnails that fill the contents; the previous size when they would not fit.
    void ResizeGrid();

    int m_iRows;
    int m_iColumns;
    QVarLengthArray<CSePa_Thumbnail*, 256> m_vThumbnails;
};
