#pragma once
// CCropLabel: the picture of the crop window with its selection. It shows the view the window
// renders, forwards mouse and key moves to the selection (CCropSelection), and paints the
// selection frame, the help lines, the caption preview and the handles over the picture.
// Mouse and key actions and painting need a pixmap: after hiding, nothing acts until the next update.
#include "CBaseLabel.h"
#include "CCropSelection.h"
#include "SCropData.h"

class CCropWindow;
class CShortcutHelper;
class QPainter;

class CCropLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CCropLabel(CCropWindow* window);

    void Reset();
    // The picture's frame relative to the view (the label less BorderSize on every side).
    void SetImageFrameRel(float left, float top, float right, float bottom);
    void Update() { m_Selection.Update(); }
    SCropData::SRect GetSelectionRel() const { return m_Selection.GetRel(); }
    bool HasSelection() const { return m_Selection.HasSelection(); }
    bool HasDefaultSelection() const { return m_Selection.HasDefaultSelection(); }
    CCropSelection& Selection() { return m_Selection; }
    const CCropSelection& Selection() const { return m_Selection; }
    // Keyboard moves "moveLeft", "moveRight", "moveUp", "moveDown" of category "CropWindow", plain,
    // with Shift and with Control (1, 5 and 10 pixels).
    void CreateShortcuts(CShortcutHelper* helper);
    // The caption of data into rect (edges in label or picture pixels); withBox allows the box.
    static void DrawText(QPainter& painter, const QRect& rect, const SCropData& data, bool withBox);

signals:
    // Bit 0: refresh the window's controls; bit 1: take the focus from the ratio fields.
    void SigUpdate(quint32 flags);

public slots:
    void OnMoveSelection(int id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool hasPicture() const;
    void paintSelection(QPainter& painter);
    void paintHelpers(QPainter& painter, const CCropSelection::SRect& s, const SCropData& data);
    void paintHandle(QPainter& painter, const CCropSelection::SHandle& handle);

    CCropWindow* m_pWindow;
    CCropSelection m_Selection;
    CCropSelection::SRect m_rectImageFrame;
};
