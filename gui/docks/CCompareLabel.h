#pragma once
// CCompareLabel: the compare dock's picture area. It renders the two pictures the dock's source
// gives, split by its divider (CCompareDivider) and marked by the threshold bar's range, at the
// label's own size, and forwards every mouse event to the divider (SigUpdate asks the dock to
// render again). Pictures missing or of unequal sizes leave the last picture as it was.
#include <functional>
#include <memory>

#include "CBaseLabel.h"
#include "CCompareDivider.h"
#include "CGrowingBuffer.h"

class CLuminanceLabel;

// The two pictures the dock compares, 16-bit RGB, and whether each is shown through the HDR gamma.
struct SCompareBuffers {
    const unsigned short* left = nullptr;
    int leftWidth = 0, leftHeight = 0;
    const unsigned short* right = nullptr;
    int rightWidth = 0, rightHeight = 0;
    bool leftGamma = false, rightGamma = false;
    // The post-processing view (merged against post-processed) rather than the merge view.
    bool postProcessing = false;
};
using CompareSource = std::function<SCompareBuffers()>;

class CCompareLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    explicit CCompareLabel(QWidget* parent = nullptr);
    ~CCompareLabel() override;

    void SetSource(CompareSource source) { m_source = std::move(source); }
    // Renders the pictures with the luminance mode (0 .. 3), flipped or not, with the bar's thresholds.
    void Update(unsigned mode, bool flip, const CLuminanceLabel* luminance);
    void SetOrientation(CCompareDivider::EOrientation orientation) { m_pDivider->SetOrientation(orientation); }
    void Reset() { m_pDivider->Reset(); }
    bool IsCompareAvailable() const { return m_pDivider->IsAvailable(); }
    void GetDividerPointsRel(Helper::SRangedPointRel& p1, Helper::SRangedPointRel& p2) const
    {
        m_pDivider->GetDividerPointsRel(p1, p2);
    }
    const CCompareDivider& Divider() const { return *m_pDivider; }
    const unsigned short* GetLeftBuffer(int& width, int& height) const;
    const unsigned short* GetRightBuffer(int& width, int& height) const;
    bool GetLeftShowGamma() const { return buffers().leftGamma; }
    bool GetRightShowGamma() const { return buffers().rightGamma; }

signals:
    void SigUpdate();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    SCompareBuffers buffers() const { return m_source ? m_source() : SCompareBuffers(); }

    std::unique_ptr<CCompareDivider> m_pDivider;
    Helper::CGrowingBuffer<unsigned int> m_buffer;
    CompareSource m_source;
};
