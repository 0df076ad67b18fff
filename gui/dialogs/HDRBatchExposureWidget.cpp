/*
 * Shows one exposure series as a row of thumbnails with a merged preview, and computes its results
 * at preview or full size. Adding or removing an exposure leads to RefreshExposureSeries, which
 * redraws the labels and merges again; CalculatePreview runs post-processing on that merge. The
 * full-size calls instead discard the series and load it anew from the paths saved by
 * RememberFilePaths, which must therefore have run before. The hover label, the open-menu flag and
 * the cut image are statics of HDRBatchWindow, so the widgets share them.
 */
#include "HDRBatchExposureWidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "CDisplayPicture.h"
#include "CExposureBatch.h"
#include "COptions.h"
#include "CPostProcessing.h"
#include "CResultNames.h"
#include "CResultWriter.h"
#include "CStyleSheetCodes.h"
#include "HDRBatchWindow.h"
#include "HDRInfoDialog.h"
#include "HDRPixmapCreator.h"
#include "HDRProgressThread.h"

namespace {

constexpr int kThumbWidth = 44;
constexpr int kThumbHeight = 34;
constexpr int kPreviewWidth = 84;
constexpr int kPreviewHeight = 68;
// 33 labels in all; exposures beyond that get no thumbnail but still belong to the series.
constexpr int kRowLengths[3] = {15, 15, 3};
// The first row is visible from the start, even while it is empty.
constexpr int kFirstShown = 15;
constexpr float kFloatSigmoid = 0.5f;

// Looks the key up in this fixed context, the same one the QT_TRANSLATE_NOOP marks below use.
QString text(const char* key) { return QCoreApplication::translate("HDRBatchExposureWidget", key); }

// Needs two passes: arg() fills in the background colour, then CStyleSheetCodes::Replace resolves
// the STYLE_ codes.
const char* const kThumbnailStyle =
    "QLabel { border: 2px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: rgb(%1, %2, %3); } "
    "QLabel:hover { border-color: #STYLE_MAINCOLOR+1;  background: #STYLE_MAINCOLOR-2; } "
    "QLabel:disabled { border-color: #STYLE_BORDERCOLOR+3; }";
const char* const kPreviewStyle =
    "QLabel { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; background: #STYLE_BACKGROUND; "
    "} "
    "QLabel:hover { border-color: #STYLE_MAINCOLOR+1; background: #STYLE_MAINCOLOR-2; }";

// The preview-buffer switch off for one full-size computation and on again afterwards, however it ends.
class FullSizeScope {
public:
    FullSizeScope() { COptions::getInstance()->m_bPreviewBuffer = false; }
    // Sets the switch to true whatever it was before, so scopes must not be nested: the end of an
    // inner one would turn preview buffers on for the rest of the outer one.
    ~FullSizeScope() { COptions::getInstance()->m_bPreviewBuffer = true; }
    // The destructor of a copy would turn the switch on too early.
    FullSizeScope(const FullSizeScope&) = delete;
    FullSizeScope& operator=(const FullSizeScope&) = delete;
};

// A null picture becomes a null pixmap, which callers test before they replace what a label shows.
QPixmap pixmapOf(const CDisplayPicture& picture)
{
    return picture.IsNull() ? QPixmap() : HDRPixmapCreator::FromPicture(picture);
}

bool hasSize(unsigned width, unsigned height)
{
    return width > 0 && height > 0 && width != IExposure::kUnknownSize && height != IExposure::kUnknownSize;
}

}  // namespace

// ----- Labels ------------------------------------------------------------------------------------

_HDRExposureLabel::_HDRExposureLabel(QWidget* parent, Qt::WindowFlags flags) : CExposureLabel(parent, flags)
{
    setScaledContents(true);
}

// Fits the picture into the label less two pixels and centres it. In a 44 x 34 label a 150 x 100
// picture becomes 42 x 28 and is drawn at (1, 3).
void _HDRExposureLabel::paintEvent(QPaintEvent*)
{
    const QPixmap picture = pixmap();
    if (picture.isNull()) return;
    const QPixmap scaled = picture.scaled(width() - 2, height() - 2, Qt::KeepAspectRatio, Qt::FastTransformation);
    QPainter painter(this);
    painter.drawPixmap((width() - scaled.width()) / 2, (height() - scaled.height()) / 2, scaled);
}

HDRPreviewLabel::HDRPreviewLabel(QWidget* parent, Qt::WindowFlags flags) : _HDRExposureLabel(parent, flags) {}

void HDRPreviewLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    emit SigDoubleClicked();
    _HDRExposureLabel::mouseDoubleClickEvent(event);
}

// ----- The widget --------------------------------------------------------------------------------

HDRBatchExposureWidget::HDRBatchExposureWidget(int windowMode, InputsProvider inputs)
    : QGroupBox(nullptr), m_iWindowMode(windowMode), m_inputs(std::move(inputs))
{
    // Mode 0 lets the user switch whole series on and off; mode 1 makes the single thumbnails
    // checkable instead, see RefreshExposureSeries.
    setCheckable(windowMode == 0);
    setChecked(true);
    setToolTip(HDRInfoDialog::ToolTipFrame(
        text(windowMode == 0 ? "gefundene Belichtungsreihe" : "gefundene Belichtungsreihe Browser")));

    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(4, 2, 4, 4);
    auto* rows = new QVBoxLayout;
    rows->setSpacing(0);
    outer->addLayout(rows);
    int index = 0;
    for (int length : kRowLengths) {
        auto* row = new QHBoxLayout;
        row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->setSpacing(0);
        rows->addLayout(row);
        // index runs on across the rows, so label i stands for exposure i of the series. Removing,
        // finding and hit-testing all depend on this order.
        for (int i = 0; i < length; ++i, ++index) {
            auto* label = new _HDRExposureLabel(this);
            label->setFixedSize(kThumbWidth, kThumbHeight);
            label->setLineWidth(0);
            label->m_bCheckable = false;
            label->setVisible(index < kFirstShown);
            // The slots find the label through sender(), so one pair serves all thumbnails and the
            // series preview.
            connect(label, &CExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered, Qt::DirectConnection);
            connect(label, &CExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft, Qt::DirectConnection);
            row->addWidget(label);
            m_arrExposureLabels.append(label);
        }
    }
    outer->addSpacing(15);
    m_pSeriesPreviewLabel = new HDRPreviewLabel(this);
    m_pSeriesPreviewLabel->setFixedSize(kPreviewWidth, kPreviewHeight);
    m_pSeriesPreviewLabel->m_bCheckable = false;
    m_pSeriesPreviewLabel->setStyleSheet(GUI::CStyleSheetCodes::Replace(QString::fromLatin1(kPreviewStyle)));
    connect(m_pSeriesPreviewLabel, &CExposureLabel::entered, this, &HDRBatchExposureWidget::labelEntered);
    connect(m_pSeriesPreviewLabel, &CExposureLabel::left, this, &HDRBatchExposureWidget::labelLeft);
    connect(m_pSeriesPreviewLabel, &HDRPreviewLabel::SigDoubleClicked, this,
            &HDRBatchExposureWidget::OnPreviewDoubleClicked);
    outer->addWidget(m_pSeriesPreviewLabel);

    // The actions are children of the widget and are reused by each menu. They share one slot,
    // which tells them apart by sender().
    auto action = [this](const char* icon, const char* label) {
        auto* a = new QAction(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()), text(label), this);
        connect(a, &QAction::triggered, this, &HDRBatchExposureWidget::contextMenuClicked);
        return a;
    };
    m_pOpenAsProjectAction =
        action("BatchSeriesLoad", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Als Projekt öffnen"));
    m_pDeactivateSeriesAction =
        action("BatchSeriesDeactivate", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Belichtungsreihe deaktivieren"));
    m_pRemoveSeriesAction =
        action("BatchSeriesDelete", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Belichtungsreihe entfernen"));
    m_pMoveToNewSeriesAction =
        action("BatchSeriesNew", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bild in neue Reihe verschieben"));
    m_pCutImageAction = action("BatchImageCut", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bild ausschneiden"));
    m_pPasteImageAction = action("BatchImagePaste", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bild einfügen"));
    m_pRemoveImageAction = action("BatchImageDelete", QT_TRANSLATE_NOOP("HDRBatchExposureWidget", "Bild entfernen"));

    // The widget owns the series and frees it in DeleteExposureSeries.
    m_pExposureSeries = new CExposureSeries(false);
}

// Clears the shared pointers that lead to this widget's labels, since other series windows would
// go on reading them. This has to happen before the series is deleted: FindExposureLabel goes by
// the series count and would no longer recognise a thumbnail.
HDRBatchExposureWidget::~HDRBatchExposureWidget()
{
    if (HDRBatchWindow::s_pCurrentExposureLabel && FindExposureLabel(HDRBatchWindow::s_pCurrentExposureLabel))
        HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
    if (HDRBatchWindow::s_pCurrentlyCutBatchExposure == this) {
        HDRBatchWindow::s_pCurrentlyCutBatchExposure = nullptr;
        HDRBatchWindow::s_pCurrentlyCutExposureLabel = nullptr;
    }
    DeleteExposureSeries();
}

void HDRBatchExposureWidget::DeleteExposureSeries()
{
    delete m_pExposureSeries;
    // The other methods test for null, and a second call then does nothing.
    m_pExposureSeries = nullptr;
}

// Returns the label if it is the series preview or a thumbnail that currently stands for an
// exposure, otherwise null. Unused thumbnails at the end of the rows therefore do not react to
// hovering.
CExposureLabel* HDRBatchExposureWidget::FindExposureLabel(CExposureLabel* label) const
{
    if (!label) return nullptr;
    if (label == m_pSeriesPreviewLabel) return label;
    const int n = m_pExposureSeries ? std::min<int>(m_pExposureSeries->Count(), m_arrExposureLabels.size()) : 0;
    for (int i = 0; i < n; ++i)
        if (m_arrExposureLabels[i] == label) return label;
    return nullptr;
}

bool HDRBatchExposureWidget::ExposureLabelIsChecked(int i) const
{
    return i >= 0 && i < m_arrExposureLabels.size() && m_arrExposureLabels[i]->m_bChecked;
}

float HDRBatchExposureWidget::CalculateMatch(CExposureBatch* exposure)
{
    return m_pExposureSeries && exposure ? m_pExposureSeries->CalcCongruence(exposure) : 0.0f;
}

bool HDRBatchExposureWidget::AddExposureBatch(CExposureBatch* exposure)
{
    if (!m_pExposureSeries || !exposure) return false;
    const int before = m_pExposureSeries->Count();
    m_pExposureSeries->AddExposure(exposure);
    // An unchanged count means that the series did not take the exposure; the caller learns it
    // from false.
    if (m_pExposureSeries->Count() == before) return false;
    RefreshExposureSeries(false);
    return true;
}

// Finds the exposure by the position of its label. With destroy false the removed exposure is
// returned for the caller to pass on; with destroy true the result is null even on success, so
// null alone does not signal a failure.
CExposure* HDRBatchExposureWidget::RemoveExposureBatch(CExposureLabel* label, bool destroy)
{
    if (!m_pExposureSeries || m_pExposureSeries->Count() == 0) return nullptr;
    const int n = std::min<int>(m_pExposureSeries->Count(), m_arrExposureLabels.size());
    for (int i = 0; i < n; ++i) {
        if (m_arrExposureLabels[i] != label) continue;
        CExposure* exposure = m_pExposureSeries->At(i);
        m_pExposureSeries->Remove(exposure, destroy, true);
        RefreshExposureSeries(false);
        return destroy ? nullptr : exposure;
    }
    return nullptr;
}

// Gives the spacing of redraws for a series of n images. The table runs from large to small and
// the first match wins: 12 gives 3, 40 gives 6, and below 10 it is 1.
int HDRBatchExposureWidget::RedrawStep(int n)
{
    struct Step {
        int from;
        int step;
    };
    static constexpr Step kSteps[] = {{150, 50}, {100, 25}, {75, 15}, {50, 10}, {36, 6}, {25, 5}, {16, 4}, {10, 3}};
    for (const Step& s : kSteps)
        if (n >= s.from) return s.step;
    return 1;
}

// Redraws the thumbnails, merges again and renews the title. From 10 images on, an unforced call
// does so only at multiples of RedrawStep, which saves merges while a long series is loading: 12
// images redraw, 13 just update the title. A caller that needs the final state on screen must pass
// force.
void HDRBatchExposureWidget::RefreshExposureSeries(bool force)
{
    const int n = m_pExposureSeries ? m_pExposureSeries->Count() : 0;
    if (n > 9 && !force && n % RedrawStep(n) != 0) {
        GenerateFileName();
        return;
    }
    // All labels are emptied first, because the series may have become shorter or changed its
    // order.
    for (int i = 0; i < m_arrExposureLabels.size(); ++i) {
        CExposureLabel* label = m_arrExposureLabels[i];
        label->setStyleSheet(QString());
        label->clear();
        label->setLineWidth(0);
        label->m_bCheckable = false;
        label->setVisible(i < kAlwaysShown);
    }
    const QString style = GUI::CStyleSheetCodes::Replace(QString::fromLatin1(kThumbnailStyle).arg(46).arg(46).arg(46));
    for (int j = 0; j < std::min<int>(n, m_arrExposureLabels.size()); ++j) {
        const CExposure* exposure = m_pExposureSeries->At(j);
        CExposureLabel* label = m_arrExposureLabels[j];
        label->setPixmap(pixmapOf(
            CDisplayPicture::Colour(*exposure, int(exposure->m_uiPreviewWidth), int(exposure->m_uiPreviewHeight))));
        label->setStyleSheet(style);
        label->setLineWidth(2);
        label->setVisible(true);
        // Each redraw also clears the check marks, as a label may now stand for another exposure.
        if (m_iWindowMode == 1) {
            label->m_bCheckable = true;
            label->SetChecked(false);
        }
    }
    if (n > 0) {
        // Without an inputs provider no merge runs here, and the preview is drawn from what the
        // series already holds.
        if (m_inputs) CalculateHDR(m_inputs());
        const QPixmap merged = pixmapOf(CDisplayPicture::Colour(
            *m_pExposureSeries, int(m_pExposureSeries->m_uiPreviewWidth), int(m_pExposureSeries->m_uiPreviewHeight)));
        // If there is no merged picture, the previous one stays.
        if (!merged.isNull()) m_pSeriesPreviewLabel->setPixmap(merged);
        GenerateFileName();
    }
}

// Builds the title from the merged name and, when s_uiNumExposuresPerSeries is 0, adds the
// extension of the first image: a.b.tif contributes "_tif". A name without a dot adds just the
// underscore.
void HDRBatchExposureWidget::GenerateFileName()
{
    if (!m_pExposureSeries || m_pExposureSeries->Count() == 0) return;
    const QString name = m_pExposureSeries->At(0)->m_sFileName;
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot >= 0 ? name.mid(dot + 1) : QString();
    const QString base = CResultNames::GetMergedFilename(m_pExposureSeries, kTitleLength, false, m_sImportApplication);
    setTitle(HDRBatchWindow::s_uiNumExposuresPerSeries == 0 ? base + QLatin1Char('_') + extension : base);
}

// Saves the paths and the title, because the full-size run deletes the series they come from.
// Without a series the list ends up empty and the old title is kept.
void HDRBatchExposureWidget::RememberFilePaths()
{
    m_vecExposures.clear();
    if (!m_pExposureSeries) return;
    for (int i = 0; i < m_pExposureSeries->Count(); ++i) {
        SExposure entry;
        entry.m_sFilePath = m_pExposureSeries->At(i)->m_sFilePath;
        m_vecExposures.append(entry);
    }
    m_sRememberedTitle = title();
}

// Merges the series with the given operator and parameters. An empty kernel name in the inputs
// keeps the one set earlier; if there is none either, nothing is merged and the result is false.
bool HDRBatchExposureWidget::CalculateHDR(const SBatchMergeInputs& inputs)
{
    if (!m_pExposureSeries || m_pExposureSeries->Count() == 0) return false;
    if (!inputs.kernelName.isEmpty()) m_pExposureSeries->m_sKernelName = inputs.kernelName;
    if (m_pExposureSeries->m_sKernelName.isEmpty()) return false;  // no operator to merge with
    float* rows = &m_pExposureSeries->m_afParameters[0][0];
    const int count = CExposureSeries::kParameterRows * CExposureSeries::kParameterColumns;
    // The table is handled as one flat array. Clearing it first gives zeros where the input list
    // is shorter; a longer list is cut at the table's end.
    std::fill(rows, rows + count, 0.0f);
    std::copy_n(inputs.parameters.cbegin(), std::min<int>(count, inputs.parameters.size()), rows);
    return m_pExposureSeries->HDR(false, true);
}

bool HDRBatchExposureWidget::CalculatePP(const SBatchMergeInputs& inputs)
{
    return CalculatePP(inputs, m_buffers) == EBatchOutcome::eWritten;
}

// Runs post-processing on the merged buffer of the series. The outcome tells the cases apart:
// eNotWritten for a missing preset or series, eNotLoaded for a missing buffer or unknown size,
// eNoMemory when Init or Process fails.
EBatchOutcome HDRBatchExposureWidget::CalculatePP(const SBatchMergeInputs& inputs, CPostProcessingBuffers& buffers)
{
    if (!inputs.preset || !m_pExposureSeries) return EBatchOutcome::eNotWritten;
    // This switch selects the buffers, so a full-size caller must hold a FullSizeScope around the
    // call.
    const bool preview = COptions::getInstance()->m_bPreviewBuffer;
    CExposureSeries& series = *m_pExposureSeries;
    const unsigned width = preview ? series.m_uiPreviewWidth : series.m_uiWidth;
    const unsigned height = preview ? series.m_uiPreviewHeight : series.m_uiHeight;
    const unsigned short* merged = preview ? series.m_pusPreviewBuffer : series.m_pusBuffer;
    if (!merged || !hasSize(width, height)) return EBatchOutcome::eNotLoaded;
    // A copy of the copy: the run changes its preset's bookkeeping, and the window's copy may be shared.
    CPostProcessing preset = *inputs.preset;
    preset.SetAccordingExposureSeries(&series);
    const QSize size{int(width), int(height)};
    if (!buffers.Init(merged, size, size, preview)) return EBatchOutcome::eNoMemory;
    // Process gets the full image size even for a preview, alongside buffers of preview size.
    return preset.Process(buffers, series.m_uiWidth, series.m_uiHeight, preview) ? EBatchOutcome::eWritten
                                                                                 : EBatchOutcome::eNoMemory;
}

void HDRBatchExposureWidget::CalculatePreview(bool recalculateHDR)
{
    // A hidden widget is skipped, so no time goes into previews that nobody sees.
    if (!m_pExposureSeries || m_pExposureSeries->Count() == 0 || !isVisible() || !m_inputs) return;
    const SBatchMergeInputs inputs = m_inputs();
    if (recalculateHDR) CalculateHDR(inputs);
    // A missing preset ends here too, which is why it can be dereferenced below.
    if (!CalculatePP(inputs)) return;
    const QPixmap picture =
        pixmapOf(inputs.preset->CreatePixmap(m_buffers, false, COptions::getInstance()->m_bPreviewBuffer));
    if (!picture.isNull()) m_pSeriesPreviewLabel->setPixmap(picture);
}

// Replaces the series by a new one loaded from the remembered files, with operator and parameters
// set before loading. Both callers hold a FullSizeScope. It succeeds as soon as one exposure is in
// the series; on failure an empty series remains and a message goes to the progress window.
bool HDRBatchExposureWidget::buildFullSizeSeries(const SBatchMergeInputs& inputs)
{
    DeleteExposureSeries();
    m_pExposureSeries = new CExposureSeries(false);
    m_pExposureSeries->m_sKernelName = inputs.kernelName;
    const int count = CExposureSeries::kParameterRows * CExposureSeries::kParameterColumns;
    std::copy_n(inputs.parameters.cbegin(), std::min<int>(count, inputs.parameters.size()),
                &m_pExposureSeries->m_afParameters[0][0]);
    HDRProgressThread::AddMessage(kProgressCategory, text("HDR Berechnung") + QStringLiteral(": ") + m_sRememberedTitle,
                                  0);
    // AddSeries works on a copy, so the remembered list serves a later run unchanged.
    QVector<SExposure> files = m_vecExposures;
    m_pExposureSeries->AddSeries(files);
    if (m_pExposureSeries->Count() > 0) return true;
    HDRProgressThread::AddMessage(kProgressCategory, text("Belichtungsreihe konnte nicht geladen werden."), 1);
    return false;
}

const unsigned short* HDRBatchExposureWidget::CalculateResult(const SBatchMergeInputs& inputs)
{
    return CalculateResult(inputs, m_buffers, nullptr);
}

// Loads, merges and post-processes at full size. The returned pointer comes from the buffers
// passed in, so they must be neither reused nor destroyed while it is read. Null means that no
// result was produced, and outcome, if given, says why.
const unsigned short* HDRBatchExposureWidget::CalculateResult(const SBatchMergeInputs& inputs,
                                                              CPostProcessingBuffers& buffers, EBatchOutcome* outcome)
{
    // Declared first so that it covers both the loading and the post-processing.
    const FullSizeScope fullSize;
    EBatchOutcome result = EBatchOutcome::eNotLoaded;
    if (buildFullSizeSeries(inputs)) {
        HDRProgressThread::AddMessage(kProgressCategory,
                                      text("Post Processing") + QStringLiteral(": ") + m_sRememberedTitle, 0);
        result = CalculatePP(inputs, buffers);
    }
    if (outcome) *outcome = result;
    return result == EBatchOutcome::eWritten ? buffers.Buffer(false) : nullptr;
}

// Reads the widget's own buffers, so it matches the CalculateResult overload without a buffers
// argument, not a run with buffers of the caller.
QSize HDRBatchExposureWidget::ResultSize() const { return m_buffers.Size(false); }

// Merges to a float bitmap and skips post-processing, so the preset in the inputs is not used. The
// widget keeps no pointer to the bitmap; it passes to the caller.
FIBITMAP* HDRBatchExposureWidget::Calculate32BitHDR(const SBatchMergeInputs& inputs, EBatchOutcome* outcome)
{
    const FullSizeScope fullSize;
    if (!buildFullSizeSeries(inputs)) {
        if (outcome) *outcome = EBatchOutcome::eNotLoaded;
        return nullptr;
    }
    FIBITMAP* bitmap = CResultWriter::MergeFloatBitmap(*m_pExposureSeries, kFloatSigmoid);
    // A null bitmap is reported as eNoMemory.
    if (outcome) *outcome = bitmap ? EBatchOutcome::eWritten : EBatchOutcome::eNoMemory;
    return bitmap;
}

// ----- Hover previews ------------------------------------------------------------------------------

void HDRBatchExposureWidget::showHoverPreview(CExposureLabel* label)
{
    // One label serves the hover previews of all series, so showing a picture replaces the one
    // before.
    QLabel* preview = HDRBatchWindow::s_pPreviewLabel;
    if (!preview) return;
    const QPixmap picture = label->pixmap();
    if (picture.isNull()) {
        // A label without a picture (a series whose merge gave none) shows nothing.
        clearHoverPreview();
        return;
    }
    preview->setPixmap(picture);
    preview->setFixedSize(picture.size());
    // Centres the picture above the label with a gap of 10 pixels. For a 44 wide label at (400,
    // 500) on the screen and a 300 x 200 picture, it lands at (272, 290).
    const QPoint top = label->mapToGlobal(QPoint(label->width() / 2, 0));
    preview->move(top.x() - picture.width() / 2, top.y() - picture.height() - 10);
    preview->show();
    // Lets labelEntered ignore a repeated entry and labelLeft recognise the label whose preview is
    // open.
    HDRBatchWindow::s_pCurrentExposureLabel = label;
}

void HDRBatchExposureWidget::clearHoverPreview()
{
    if (QLabel* preview = HDRBatchWindow::s_pPreviewLabel) {
        preview->clear();
        preview->hide();
    }
    HDRBatchWindow::s_pCurrentExposureLabel = nullptr;
}

void HDRBatchExposureWidget::labelEntered()
{
    // While loading runs the series may still change, and an open menu must not be covered by a
    // preview.
    if (!m_bLoadingFinished || HDRBatchWindow::s_bContextMenuOpen) return;
    CExposureLabel* label = FindExposureLabel(qobject_cast<CExposureLabel*>(sender()));
    if (!label || label == HDRBatchWindow::s_pCurrentExposureLabel) return;
    showHoverPreview(label);
}

void HDRBatchExposureWidget::labelLeft()
{
    if (!m_bLoadingFinished || HDRBatchWindow::s_bContextMenuOpen) return;
    CExposureLabel* label = FindExposureLabel(qobject_cast<CExposureLabel*>(sender()));
    // If another label has already taken over the preview, a late leave from the old one must not
    // close it.
    if (label && label == HDRBatchWindow::s_pCurrentExposureLabel) clearHoverPreview();
}

void HDRBatchExposureWidget::OnPreviewDoubleClicked()
{
    if (m_bLoadingFinished) emit openSeriesAsProject();
}

// ----- Context menu --------------------------------------------------------------------------------

QList<QAction*> HDRBatchExposureWidget::PrepareContextMenu(const QPoint& pos)
{
    // A null entry stands for a separator; contextMenuEvent translates it.
    QList<QAction*> entries;
    if (!m_bLoadingFinished) {
        m_pContextLabel = nullptr;
        // While images are loading, switching the series off is the sole entry, and mode 1 gets an
        // empty list.
        if (m_iWindowMode == 0) entries << m_pDeactivateSeriesAction;
        return entries;
    }
    const int n = m_pExposureSeries ? std::min<int>(m_pExposureSeries->Count(), m_arrExposureLabels.size()) : 0;
    m_pContextLabel = nullptr;
    // The labels are direct children of this widget, so their geometry and pos share the same
    // coordinates.
    for (int i = 0; i < n && !m_pContextLabel; ++i)
        if (m_arrExposureLabels[i]->isVisible() && m_arrExposureLabels[i]->geometry().contains(pos))
            m_pContextLabel = m_arrExposureLabels[i];

    const bool label = m_pContextLabel != nullptr;
    // Moving out the sole image would just leave an empty series behind, so at least two are
    // required.
    m_pMoveToNewSeriesAction->setEnabled(label && n > 1);
    m_pCutImageAction->setEnabled(label);
    m_pRemoveImageAction->setEnabled(label);
    const HDRBatchExposureWidget* cutFrom = HDRBatchWindow::s_pCurrentlyCutBatchExposure;
    const CExposureSeries* cutSeries = cutFrom ? cutFrom->Series() : nullptr;
    // Pasting needs an image cut from another series, room below kMaxPasteTarget and equal
    // full-size dimensions, since the images are merged together.
    const bool paste = cutFrom && HDRBatchWindow::s_pCurrentlyCutExposureLabel && cutFrom != this && cutSeries &&
                       m_pExposureSeries && m_pExposureSeries->Count() < kMaxPasteTarget &&
                       cutSeries->m_uiWidth == m_pExposureSeries->m_uiWidth &&
                       cutSeries->m_uiHeight == m_pExposureSeries->m_uiHeight;
    m_pPasteImageAction->setEnabled(paste);

    // In mode 1 two separators meet here; QMenu shows neighbouring ones as one.
    entries << m_pOpenAsProjectAction << nullptr;
    if (m_iWindowMode == 0) entries << m_pDeactivateSeriesAction << m_pRemoveSeriesAction;
    entries << nullptr << m_pMoveToNewSeriesAction << nullptr << m_pCutImageAction << m_pPasteImageAction
            << m_pRemoveImageAction;
    return entries;
}

void HDRBatchExposureWidget::contextMenuEvent(QContextMenuEvent* event)
{
    // The hover preview closes with the menu's opening: with no current label, no later leave would close it.
    clearHoverPreview();
    // Stays set while exec blocks, so labelEntered and labelLeft do nothing until the menu has
    // closed.
    HDRBatchWindow::s_bContextMenuOpen = true;
    if (isCheckable()) setChecked(true);  // right-clicking a series activates it
    QMenu menu(this);
    for (QAction* entry : PrepareContextMenu(event->pos())) {
        if (entry)
            menu.addAction(entry);
        else
            menu.addSeparator();
    }
    menu.exec(event->globalPos());
    HDRBatchWindow::s_bContextMenuOpen = false;
    QGroupBox::contextMenuEvent(event);
}

// Turns the chosen action into a signal, or unchecks the box for deactivation; the series
// themselves are not changed here. The image entries pass m_pContextLabel, which
// PrepareContextMenu set when the menu opened. Pasting passes no label, because its source is kept
// in the HDRBatchWindow statics.
void HDRBatchExposureWidget::contextMenuClicked()
{
    QObject* s = sender();
    if (s == m_pOpenAsProjectAction)
        emit openSeriesAsProject();
    else if (s == m_pDeactivateSeriesAction)
        setChecked(false);
    else if (s == m_pRemoveSeriesAction)
        emit removeSeries();
    else if (s == m_pMoveToNewSeriesAction)
        emit createNewSeries(m_pContextLabel);
    else if (s == m_pCutImageAction)
        emit cutExposure(m_pContextLabel);
    else if (s == m_pPasteImageAction)
        emit pasteExposure();
    else if (s == m_pRemoveImageAction)
        emit removeExposure(m_pContextLabel);
}
