#pragma once
// CRawModuleLabel: the base of the RAW adjust dialog's large preview and exposure thumbnails. It
// turns the dialog's record and an exposure of the series into a picture: it picks the source
// pixels, sizes the calculation buffer, hands the calculation to the dialog's one runner, shows a
// spinner while its request is pending, and converts the result into its pixmap when the runner
// reports the end.
//
// States: idle; pending (NeedsCalc, waiting for the runner); calculating (its request runs). A
// request that cannot start (another calculation runs, the dialog's input is already blocked) stays
// pending and starts at a later refresh; every end of a calculation sends SigUpdate(4), whose
// refresh starts the next pending label.
#include <QPainter>
#include <QTimer>

#include "CBaseLabel.h"
#include "CGrowingBuffer.h"
#include "SRawModuleCalcThreadParam.h"

class CRawModule;

class CRawModuleLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    enum EShown { eSHOWN_NOTHING = 0, eSHOWN_SOURCE = 1, eSHOWN_CALC = 2 };

    // thumbnail: an exposure thumbnail (a scaled copy, the small spinner) or the large preview.
    CRawModuleLabel(CRawModule& dialog, QWidget* parent, bool thumbnail);

    // Back to idle with nothing shown (the timers stop by themselves).
    void Init();
    bool NeedsCalc() const { return m_bNeedsCalc; }
    // b: the request becomes pending and the spinner starts 100 ms later; false ends it.
    void SetNeedsCalc(bool b);
    bool IsCalculating() const { return m_bCalculating; }
    bool ShowsProgress() const { return m_bShowProgress; }
    int ProgressStep() const { return m_iProgressStep; }
    int ShownImage() const { return m_iShownImage; }
    const SRawModuleImageParam& SourceParam() const { return m_SourceParam; }
    const SRawModuleImageParam& CalcParam() const { return m_CalcParam; }

    // Prepares and starts the calculation of the series' exposure at index with data; nothing while
    // a calculation runs, without a series, for an index beyond it or an empty entry.
    void StartCalc(unsigned int index, const SRawModuleData& data);
    // Starts the runner when it is free and the dialog lets this label block its input.
    void StartCalcThread(const SRawModuleCalcThreadParam& param);
    void ShowImageBuffer(const SRawModuleImageParam& picture);
    void ShowSourceImage();
    // The calculated picture, unless a request is pending or running.
    void ShowCalcImage();

    // The spinner over contents: 16 dots (radius 24, dot 3 on thumbnails; 40 and 5 on the large
    // preview) with the white one at step, counted counter-clockwise from three o'clock; nothing when
    // the contents are too small for it. With ring (the large preview while calculating) the engine's
    // progress 0..1 as a white sector clockwise from twelve o'clock inside a black ring of radius 30,
    // from a progress of 2/360 on.
    static void DrawSpinner(QPainter& painter, const QRect& contents, bool thumbnail, int step, bool ring,
                            float progress);

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnProgressTimeout();
    void OnCalcFinished(QObject* requester, bool calculated);

protected:
    virtual Helper::CGrowingBuffer<unsigned short>* GetCalcBuffer() = 0;
    // After a new picture became the pixmap, with the picture shown.
    virtual void SpecialUpdate(const SRawModuleImageParam& picture) = 0;
    // The spinner on top of what the derived class painted.
    void paintEvent(QPaintEvent* event) override;

    CRawModule& m_Dialog;

private:
    static void DrawInnerProgress(QPainter& painter, const QRect& contents, int radius, float progress);

    bool m_bThumbnail;
    bool m_bNeedsCalc = false;
    bool m_bCalculating = false;
    bool m_bShowProgress = false;
    int m_iProgressStep = 0;
    int m_iShownImage = eSHOWN_NOTHING;
    SRawModuleImageParam m_SourceParam;
    SRawModuleImageParam m_CalcParam;
    QTimer* m_pDelayTimer;
    QTimer* m_pProgressTimer;
};
