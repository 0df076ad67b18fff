#pragma once
// CSePa_Painter: the selective painter's painting engine. It holds the tool mode, runs the three
// kinds of edit on the selected mask (brush strokes, picks by colour or luminance, flood fills) as
// blocks between a press and a release, builds the brush stamp and its coloured preview for the
// cursor, commits stamps to the mask, and recalculates the effects into its destination picture.
// After a single committed brush only the brush's area is recalculated; more brushes in a block,
// picks and fills recalculate everything once at the block's end. GUI thread only.
#include <QObject>
#include <QPoint>

#include "CGrowingBuffer.h"
#include "ISePa_ViewPainter.h"
#include "MP_SPEffectData.h"
#include "SSePa_Brush.h"

class ISePa_PainterOwner;

class CSePa_Painter : public QObject, public ISePa_ViewPainter {
    Q_OBJECT
public:
    enum EMode { eINACTIVE = 0, eADD = 1, eADD_CLIP = 2, eSUB = 3, eSUB_CLIP = 4, eSMOOTH = 5, ePICK = 6, eFILL = 7 };

    explicit CSePa_Painter(ISePa_PainterOwner* owner, QObject* parent = nullptr);
    ~CSePa_Painter() override;

    void SetActive(EMode mode) { m_eMode = mode; }
    EMode Mode() const { return m_eMode; }
    bool IsActive() const { return m_eMode != eINACTIVE; }
    bool IsDrawMode() const override { return m_eMode >= eADD && m_eMode <= eSMOOTH; }
    bool IsClipMode() const { return m_eMode == eADD_CLIP || m_eMode == eSUB_CLIP; }
    bool IsPickMode() const override { return m_eMode == ePICK; }
    bool IsFillMode() const override { return m_eMode == eFILL; }

    // On opening: Exit, Reset, then the destination picture seeded from the source picture.
    // Throws CSePa_ExceptionMasksNotAvailable without masks and Helper::CExceptionInvalidParameter
    // for missing, unequal or empty pictures.
    void tInit();
    // On closing: the record prepared for the post-processing step, the pick buffer and both pictures
    // released.
    void Exit();
    void Reset();
    void ResetData() { m_Data.Reset(); }

    const SSePa_Brush& GetBrush() const override { return IsDrawMode() ? m_Brush : m_IdleBrush; }
    Helper::SImageMetric GetDestImage() const override;
    const SSePa_Data& Data() const { return m_Data; }
    int BlockState() const override { return m_iBlockState; }
    unsigned CommittedBrushes() const { return m_uiCommitted; }

    void GenerateBrush(const QPoint& viewPos, const QPoint& imagePos) override;
    void BeginDrawBlock() override;
    bool EndDrawBlock() override;
    void CommitBrush() override;
    void BeginPickBlock() override;
    bool EndPickBlock() override;
    void Pick(const QPoint& imagePos, bool preview) override;
    void BeginFillBlock() override;
    bool EndFillBlock() override;
    void Fill(const QPoint& imagePos) override;
    // Recalculates the effects: around a valid brush only, else the whole picture. A calculation that
    // failed or was cancelled makes the next one take the whole picture, so a half-updated preview
    // never stays. The engine's status.
    int CalcResult(const SSePa_Brush& brush);
    // Fills the window's record (and the painter's own copy): masks, layer images and parameters;
    // for internal use also the pictures and their size.
    void PrepareData(bool internal);

    int MinAddDistance() const;
    bool IsPositionAvailable(const QPoint& imagePos) const;

signals:
    void SigUpdate(quint32 flags);

private:
    bool beginBlock(int state, const char* name);
    bool sourceValid() const;
    bool insideSource(const QPoint& p) const;

    ISePa_PainterOwner* m_pOwner;
    EMode m_eMode = eINACTIVE;
    int m_iBlockState = 0;
    bool m_bMaskDisabled = false;
    unsigned m_uiCommitted = 0;
    QPoint m_LastPos{-1, -1};
    bool m_bWholeNext = false;
    SSePa_Data m_Data;
    SSePa_Brush m_Brush;
    SSePa_Brush m_IdleBrush;
    Helper::CRGB48Buffer m_DestImage;
    Helper::CARGB32Buffer m_Preview;
};
