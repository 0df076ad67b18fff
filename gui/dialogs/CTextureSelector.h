#pragma once
// CTextureSelector: the textures of a texture slider's whole range as a grid of thumbnails in a
// modal dialog; pressing one chooses it. The grid is the smallest of 17 layouts (3 x 1 up to
// 10 x 5) that holds the range, sized to 70 % of the primary screen; more than 50 textures show the
// first 50. The current texture carries a red double frame.
#include <QDialog>
#include <QSize>
#include <array>
#include <functional>

#include "CGrowingBuffer.h"

class HDRSlider;
class QButtonGroup;
class QPushButton;

// One grid layout: columns, rows, the square thumbnail's edge and the margin around it in its button.
struct SGridData {
    int m_iNumX = 0;
    int m_iNumY = 0;
    int m_iThumbnailSize = 0;
    int m_iBorder = 0;

    void Reset() { *this = SGridData(); }
    // Columns and rows held to 10 and 5; the layout stays empty (capacity 0) when either is not
    // positive or the area leaves no thumbnail.
    void Set(int numX, int numY, int border, const QSize& area);
    int GetNumX() const { return m_iNumX; }
    int GetNumY() const { return m_iNumY; }
    int MaxThumbnails() const { return m_iNumX * m_iNumY; }
    QSize GetThumbnailSize() const { return {m_iThumbnailSize, m_iThumbnailSize}; }
    QSize GetFrameSize() const { return {m_iThumbnailSize + 2 * m_iBorder, m_iThumbnailSize + 2 * m_iBorder}; }
};

class CTextureSelector : public QDialog {
    Q_OBJECT
public:
    static constexpr int kRows = 5;
    static constexpr int kColumns = 10;
    static constexpr int kLayouts = 17;

    // screen: the primary screen's size at each Show (the screen's by default).
    explicit CTextureSelector(QWidget* parent, std::function<QSize()> screen = {});
    ~CTextureSelector() override;

    // The chosen texture; the slider's value when the dialog is closed without a choice, and at
    // once, without a dialog, for a negative value or range or an empty range.
    int Show(const HDRSlider* slider);
    int Show(int minimum, int maximum, int value);

    // The layout for count textures: the smallest that holds them, else the largest.
    int GetGridIdx(int count) const;
    const SGridData& Layout(int index) const { return m_GridData[std::size_t(index)]; }
    int GridIndex() const { return int(m_iGridIdx); }
    QPushButton* Button(int row, int column) const { return m_pButtons[std::size_t(row)][std::size_t(column)]; }
    unsigned int ThumbnailCapacity() const { return m_Thumbnail.Count(); }

public slots:
    void OnTextureSelected(int id);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetupGrids();
    const SGridData& GetGridData() const;
    bool ParameterValid() const;
    void SetThumbnails();
    void RemoveThumbnails();

    unsigned int m_iGridIdx = 0;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iValue = -1;
    int m_iMin = -1;
    int m_iMax = -1;
    int m_iCount = 0;
    Helper::CGrowingBuffer<unsigned int> m_Thumbnail;
    std::array<SGridData, kLayouts> m_GridData{};
    std::array<std::array<QPushButton*, kColumns>, kRows> m_pButtons{};
    QButtonGroup* m_pButtonGroup = nullptr;
    std::function<QSize()> m_Screen;
};
