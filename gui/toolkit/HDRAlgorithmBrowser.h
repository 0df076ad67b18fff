#pragma once
// HDRAlgorithmBrowser: a modal window showing up to 512 pre-rendered variants of the current image
// in a grid on one canvas. The user zooms with the wheel or keys and pans by dragging; a timer
// redraws the canvas, so zoom and pan ease towards their targets and new tiles grow in. The tile
// under the mouse is framed; a double click or the select key returns its index.
//
// Caller: for each variant i register its 8-bit RGB pixels (SetImageBufferPointer, owned by the
// caller until the run ends) and append its caption; set VariantCount, Captions and
// ReferenceIndex; exec(); read ResultIndex: -2 closed by program, -1 nothing picked, else the
// picked variant.
//
// The canvas is drawn into the engine's scratch buffer, which no engine operation uses while this
// modal window runs. GUI thread only.
#include <QStringList>
#include <array>

#include "HDRInfoDialog.h"

class CShortcutHelper;
class QPushButton;
class QShortcut;
class QTimer;
class algorithmviewQLabel;
class algorithmviewQScrollArea;

class HDRAlgorithmBrowser : public HDRInfoDialog {
    Q_OBJECT
public:
    static constexpr int kMaxVariants = 512;

    explicit HDRAlgorithmBrowser(QWidget* parent);

    // Registers variant index (0 .. 511): 3 bytes per pixel, rows of width * 3 bytes back to back.
    // Its tile grows in again. A null pointer or an index outside 0 .. 511 is ignored.
    void SetImageBufferPointer(const unsigned char* pixels, int index, int width, int height);
    // Creates the window's nine shortcuts of category "HDRAlgorithmBrowser"; nothing without a helper.
    void CreateShortcuts(CShortcutHelper* helper);
    // Closes the window by program: ResultIndex = -2.
    void CloseControlled();

    // Grid (columns x rows) for count variants of landscape or portrait images; counts outside
    // 0 .. 512 are taken as the nearest end.
    static void GridFor(int count, bool portrait, int& columns, int& rows);
    // The frame interval in ms used for a measured drawing time of ms: 16.66, 33.33, 50, 66.66 or 100.
    static float QuantiseFrameInterval(double ms);

    int VariantCount = 0;
    QStringList Captions;
    int ReferenceIndex = 0;  // the variant in use; a plain click on a tile sets it; not drawn
    int ResultIndex = -1;

    // The state of the last frame (read by tests and the frame-time benchmark).
    int ViewWidth() const { return m_iViewWidth; }
    int ViewHeight() const { return m_iViewHeight; }
    int Columns() const { return m_iColumns; }
    int Rows() const { return m_iRows; }
    int HoveredIndex() const { return m_iHoveredIndex; }
    float FrameInterval() const { return m_fFrameInterval; }
    float TargetZoom() const { return m_fTargetZoom; }
    float CurrentZoom() const { return m_fZoom; }
    float TargetCentreX() const { return m_fTargetCentreX; }
    float TargetCentreY() const { return m_fTargetCentreY; }
    float MaximumZoom() const { return m_fMaxZoom; }
    float Appearance(int index) const { return m_Appearance.at(index); }
    const QTimer* FrameTimer() const { return m_pFrameTimer; }
    algorithmviewQScrollArea* ViewArea() const { return m_pViewArea; }
    algorithmviewQLabel* PictureLabel() const { return m_pPictureLabel; }
    QPushButton* CloseButton() const { return m_pCloseButton; }
    // The shortcut of an action ("zoomIn", ...) after CreateShortcuts, or null.
    QShortcut* Shortcut(const QString& name) const;

public slots:
    void done(int r) override;
    void calcView();
    void doubleClick();
    void shortcutSelect();
    void exitClicked();
    void wheelZoom(qint32 delta);
    void cursorDrag(qint32 dx, qint32 dy);
    void mousePressed(qint32 x, qint32 y);
    void mouseReferenceReleased(qint32 x, qint32 y);
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();

protected:
    void showEvent(QShowEvent* event) override;

private:
    float zoomStep() const;
    void setTargetZoom(float zoom);
    void setTargetCentre(float x, float y);

    int m_iViewWidth = 0;
    int m_iViewHeight = 0;
    int m_iColumns = 1;
    int m_iRows = 1;
    float m_fFrameInterval = 1.0f;  // ms
    std::array<const unsigned char*, kMaxVariants> m_Images{};
    std::array<int, kMaxVariants> m_Widths{};
    std::array<int, kMaxVariants> m_Heights{};
    std::array<float, kMaxVariants> m_Appearance{};
    int m_iHoveredIndex = -1;
    float m_fTargetZoom = 1.0f, m_fTargetCentreX = 0.5f, m_fTargetCentreY = 0.5f;
    float m_fZoom = 1.0f, m_fCentreX = 0.5f, m_fCentreY = 0.5f;
    float m_fMaxZoom = 2.2f;
    float m_fMinCentreX = 0.1f, m_fMinCentreY = 0.1f;
    QTimer* m_pFrameTimer = nullptr;
    std::array<QShortcut*, 9> m_Shortcuts{};
    algorithmviewQScrollArea* m_pViewArea = nullptr;
    algorithmviewQLabel* m_pPictureLabel = nullptr;
    QPushButton* m_pCloseButton = nullptr;
};
