#pragma once
// HDRBatchExposureWidget: one found exposure series in the batch window's list: a group box titled
// with the series' output base name, 33 thumbnails of its images (three rows of 15, 15 and 3; the
// first 17 places always shown), the preview of the merged and post-processed result, the context
// menu that edits the grouping, and hover previews of single images in the window's hover label.
// It owns the CExposureSeries of its images and does every computation of one series: the
// preview-size merge and post-processing of its preview, the full-size merge and post-processing of
// a batch run and the 32-bit merge of an HDR-only run.
//
// Everything a computation needs of the program's windows comes as an SBatchMergeInputs taken on
// the GUI thread: the merge kernel name, its 11 x 256 parameter rows and a copy of the chosen preset.
// The full-size runs take it as an argument, so they read no dock and may run on the batch worker;
// the previews ask the provider the window installs (nothing to merge or post-process without one).
//
// Threading: construction, redraw, previews, hover and the menu on the GUI thread; CalculateResult and
// Calculate32BitHDR on one thread at a time while nothing else computes (they switch the process-wide
// preview-buffer flag off for their work and back on before they return).
#include <QGroupBox>
#include <QSize>
#include <QString>
#include <QVarLengthArray>
#include <QVector>
#include <functional>
#include <memory>

#include "CBatchRun.h"
#include "CExposureLabel.h"
#include "CExposureSeries.h"
#include "CPostProcessingBuffers.h"

class CExposureBatch;
class CPostProcessing;
class QAction;
struct FIBITMAP;

// A thumbnail: scaled contents, its picture drawn fitted and centred with fast scaling.
class _HDRExposureLabel : public CExposureLabel {
    Q_OBJECT
public:
    explicit _HDRExposureLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The series' result preview: a double click is told as SigDoubleClicked first.
class HDRPreviewLabel : public _HDRExposureLabel {
    Q_OBJECT
public:
    explicit HDRPreviewLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

signals:
    void SigDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class HDRBatchExposureWidget : public QGroupBox {
    Q_OBJECT
public:
    static constexpr int kThumbnails = 33;
    static constexpr int kAlwaysShown = 17;
    static constexpr int kMaxPasteTarget = 19;  // a series holding this many images takes no pasted one
    static constexpr int kTitleLength = 30;
    // Progress category of the batch run.
    static constexpr unsigned kProgressCategory = 11;

    using InputsProvider = std::function<SBatchMergeInputs()>;

    // windowMode: 0 batch processing (the box is checkable), 1 series browser (thumbnails are).
    explicit HDRBatchExposureWidget(int windowMode, InputsProvider inputs = {});
    ~HDRBatchExposureWidget() override;

    void DeleteExposureSeries();
    // The label itself when it is one of the first n thumbnails (n images) or the preview; else null.
    CExposureLabel* FindExposureLabel(CExposureLabel* label) const;
    bool ExposureLabelIsChecked(int i) const;
    float CalculateMatch(CExposureBatch* exposure);
    // Adds the image; true (and a redraw that is not forced) when the series grew.
    bool AddExposureBatch(CExposureBatch* exposure);
    // Takes the label's image out of the series (even the master); the image when it was not
    // deleted, else null (also for a label showing no image).
    CExposure* RemoveExposureBatch(CExposureLabel* label, bool destroy);
    // Thumbnails, preview and title; without force a growing series of more than 9 images is redrawn
    // only at every step-th image count (RedrawStep) and otherwise only retitled.
    void RefreshExposureSeries(bool force);
    // The image counts between redraws of a growing series of n images (1: every count).
    static int RedrawStep(int n);
    void GenerateFileName();
    // The files of the series' images, and its title, for a later full-size run.
    void RememberFilePaths();

    // Merges the series with the inputs' operator; what CExposureSeries::HDR returns.
    bool CalculateHDR(const SBatchMergeInputs& inputs);
    // Post-processes the merged result with the inputs' preset at the preview-buffer flag's size into
    // the widget's work buffers. False without a preset, a merged picture or a finished run.
    bool CalculatePP(const SBatchMergeInputs& inputs);
    // The same into buffers; eWritten when it gave a picture, eNotLoaded without a merged picture,
    // eNoMemory when the work buffer could not be had or the run did not finish.
    EBatchOutcome CalculatePP(const SBatchMergeInputs& inputs, CPostProcessingBuffers& buffers);
    // The preview from the installed provider's inputs, when the widget is visible and holds images.
    void CalculatePreview(bool recalculateHDR);
    // Full-size run: a new series from the remembered files, merged and post-processed; the picture
    // (interleaved 16-bit RGB of ResultSize(), valid until the widget's next post-processing) or null.
    const unsigned short* CalculateResult(const SBatchMergeInputs& inputs);
    QSize ResultSize() const;
    // The same on buffers of the caller's (a batch run's own; the picture has buffers.Size(false));
    // outcome, when given, tells why there is none: the files did not load, or memory could not be had.
    const unsigned short* CalculateResult(const SBatchMergeInputs& inputs, CPostProcessingBuffers& buffers,
                                          EBatchOutcome* outcome);
    // Full-size 32-bit merge of the remembered files (sigmoid 0.5) into an RGBF bitmap the caller
    // frees; null when nothing loaded or the bitmap could not be had (outcome, when given, says which).
    FIBITMAP* Calculate32BitHDR(const SBatchMergeInputs& inputs, EBatchOutcome* outcome = nullptr);
    // The title the files were remembered with (the run's messages name it).
    const QString& RememberedTitle() const { return m_sRememberedTitle; }

    // The hand-over's import application, which orders the names of the title.
    void SetImportApplication(const QString& application) { m_sImportApplication = application; }

    // The parts, for the window and for tests.
    CExposureSeries* Series() const { return m_pExposureSeries; }
    CExposureLabel* Thumbnail(int i) const { return m_arrExposureLabels[i]; }
    HDRPreviewLabel* SeriesPreviewLabel() const { return m_pSeriesPreviewLabel; }
    const QVector<SExposure>& RememberedFiles() const { return m_vecExposures; }
    int WindowMode() const { return m_iWindowMode; }
    QAction* OpenAsProjectAction() const { return m_pOpenAsProjectAction; }
    QAction* DeactivateSeriesAction() const { return m_pDeactivateSeriesAction; }
    QAction* RemoveSeriesAction() const { return m_pRemoveSeriesAction; }
    QAction* MoveToNewSeriesAction() const { return m_pMoveToNewSeriesAction; }
    QAction* CutImageAction() const { return m_pCutImageAction; }
    QAction* PasteImageAction() const { return m_pPasteImageAction; }
    QAction* RemoveImageAction() const { return m_pRemoveImageAction; }
    // Sets the context label and the enabled state of every entry as the menu at pos (widget
    // coordinates) shows them; the menu's entries in order (null: a separator).
    QList<QAction*> PrepareContextMenu(const QPoint& pos);
    CExposureLabel* ContextLabel() const { return m_pContextLabel; }

    bool m_bLoadingFinished = false;

signals:
    void openSeriesAsProject();
    void removeSeries();
    void createNewSeries(CExposureLabel* pExposureLabel);
    void cutExposure(CExposureLabel* pExposureLabel);
    void pasteExposure();
    void removeExposure(CExposureLabel* pExposureLabel);

public slots:
    void contextMenuClicked();
    void labelEntered();
    void labelLeft();
    void OnPreviewDoubleClicked();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The full-size series of the remembered files, merged with the inputs' operator; false when no image loaded.
    bool buildFullSizeSeries(const SBatchMergeInputs& inputs);
    void showHoverPreview(CExposureLabel* label);
    void clearHoverPreview();

    QVarLengthArray<CExposureLabel*, 256> m_arrExposureLabels;
    HDRPreviewLabel* m_pSeriesPreviewLabel = nullptr;
    CExposureSeries* m_pExposureSeries = nullptr;  // owned
    QVector<SExposure> m_vecExposures;
    QAction* m_pOpenAsProjectAction = nullptr;
    QAction* m_pDeactivateSeriesAction = nullptr;
    QAction* m_pRemoveSeriesAction = nullptr;
    QAction* m_pMoveToNewSeriesAction = nullptr;
    QAction* m_pCutImageAction = nullptr;
    QAction* m_pPasteImageAction = nullptr;
    QAction* m_pRemoveImageAction = nullptr;
    CExposureLabel* m_pContextLabel = nullptr;
    int m_iWindowMode;
    InputsProvider m_inputs;
    QString m_sImportApplication;
    QString m_sRememberedTitle;        // the title when the files were remembered: the run's messages name it
    CPostProcessingBuffers m_buffers;  // the post-processed picture of the last run
};
