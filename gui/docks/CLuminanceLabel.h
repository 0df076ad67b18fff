#pragma once
// CLuminanceLabel: the bar under the compare dock's picture on which the lower and upper
// luminance thresholds of the marking are set with two handles (CLuminanceHandle). It shows the
// engine's grey ramp with the marked range hatched, reference lines at the default positions and
// the handles; every mouse event over it asks the dock to render bar and picture again
// (SigUpdate). The handles keep at least 0.05 apart.
#include <QRect>
#include <array>
#include <memory>

#include "CBaseLabel.h"
#include "CGrowingBuffer.h"
#include "CLuminanceHandle.h"

class CLuminanceLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    static constexpr float pfHANDLE_DEFAULT_POS[2] = {0.045454547f, 0.95454544f};
    static constexpr float fHANDLE_MIN_DIST_REL = 0.05f;

    explicit CLuminanceLabel(QWidget* parent = nullptr);
    ~CLuminanceLabel() override;

    // Renders the bar for the luminance mode (0 no marks .. 3) with the current thresholds.
    void Update(unsigned mode);
    // Both handles cleared and back at 1/22 and 21/22.
    void Reset();
    // The lower (0) or upper (1) threshold; 0 for any other index.
    Helper::SRangedValueRel GetPosRel(unsigned index) const;
    // Moves one handle, pushing the other ahead to keep the least distance.
    void SetHandlePos(unsigned index, float v);
    // The gradient's rectangle in the label (right and bottom inclusive).
    QRect GetGradientRect() const;
    float GetXPosRel(int x) const;
    int GetPos(const Helper::SRangedValueRel& rel) const;
    // Index of the first hovered or dragged handle, or -1.
    int GetMouseOverHandle() const;
    int GetActiveHandle() const;
    QColor AdjustColor(const QColor& c) const;
    const CLuminanceHandle& Handle(unsigned index) const { return *m_handles[index]; }

signals:
    void SigUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void emitIfShown();

    std::array<std::unique_ptr<CLuminanceHandle>, 2> m_handles;
    Helper::CGrowingBuffer<unsigned int> m_buffer;
};
