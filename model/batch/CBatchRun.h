#pragma once
// CBatchRun: what one batch run works from and the rules it follows, apart from the window and its
// worker thread. The snapshot is taken on the GUI thread before the worker starts: per series slot
// its checked state and title, the target folder, the chosen ending, the luminance slider values,
// the merge operator (kernel name and 11 x 256 rows) and a copy of the chosen preset; the worker
// reads nothing else of the window's controls. The engine steps of one series (luminance weights,
// random seed, animation counter) and the clock go through here, so windows need no engine header.
//
// Threading: the snapshot is built on the GUI thread and read by the worker afterwards only; the
// static helpers run on the caller's thread.
#include <QCoreApplication>
#include <QString>
#include <QVector>
#include <array>
#include <memory>

class CPostProcessing;

// What one series' computations take of the program, read on the GUI thread before they run.
struct SBatchMergeInputs {
    QString kernelName;                             // merge kernel (empty: the series keeps its own)
    QVector<float> parameters;                      // 11 x 256 rows, row after row (empty: zeros)
    std::shared_ptr<const CPostProcessing> preset;  // a copy of the chosen preset; null: no post-processing
};

struct SBatchRunSnapshot {
    struct SSeries {
        bool present = false;  // the slot holds a series widget with images
        bool checked = false;
        QString title;
    };
    QVector<SSeries> series;  // one per series slot, in index order (index 0 at the bottom of the list)
    QString targetFolder;     // without a trailing "/"
    QString ending;           // ".jpg", ".tif32", ...
    int hdrMode = 0;          // 0 normal, 1 32-bit HDR only
    std::array<int, 3> luminance{33, 33, 33};  // the options' luminance sliders, 0..100
    SBatchMergeInputs inputs;

    // Checked series that hold images.
    int CheckedCount() const;
};

// How one series of a run ended.
enum class EBatchOutcome { eWritten, eNotLoaded, eNoMemory, eNotWritten };

struct SBatchSeriesReport {
    int index = -1;
    QString title;
    QString fileName;  // the name written (or meant to be written); empty when none was made
    EBatchOutcome outcome = EBatchOutcome::eNotWritten;
    float animationCount = 0.0f;              // the engine's counter while the series ran
    int randomSeed = 0;                       // the seed drawn for it
    std::array<float, 3> luminance{0, 0, 0};  // the engine's luminance weights while it ran
};

struct SBatchRunReport {
    QVector<SBatchSeriesReport> series;  // in the order processed
    QVector<QString> messages;           // the run's own progress texts, in order
    QVector<int> passed;                 // the slots passed (and handed back to be hidden), in order
    QString targetFolder;                // where the files went, without a trailing "/"
    bool cancelled = false;
    int Written() const;
    int Failed() const;
};

class CBatchRun {
    Q_DECLARE_TR_FUNCTIONS(HDRBatchWindow)

public:
    // The file name for base + ending in folder that names no existing file: base + ending, else
    // "<base>_<i><ending>" for i = 0, 1, ...; the test looks at the path the writer writes (".tif32"
    // is written as ".tif"), so nothing is ever replaced.
    static QString FreeFileName(const QString& folder, const QString& base, const QString& ending);
    // The remaining time after processed of total series took sumMs together.
    static double Estimate(double sumMs, int processed, int total);
    // "%1/%2 abgeschlossen", followed by the estimate's minutes and seconds when it has any.
    static QString ProgressText(int processed, int total, double estimateMs);
    // The end line: written and failed series counted.
    static QString EndText(const SBatchRunReport& report);
    // "<series title>: <path written>" of a written series (the path as the writer writes it: ".tif32" as ".tif").
    static QString WrittenText(const SBatchSeriesReport& series, const QString& folder);
    // The reason a series failed, as the run reports it after the series' title.
    static QString FailureText(EBatchOutcome outcome);

    // The engine steps before one series: the luminance weights from the slider values, a new random
    // seed, the animation counter one higher. The values the series runs with go into report.
    static void BeginSeries(const std::array<int, 3>& luminance, SBatchSeriesReport& report);
    static void ResetAnimationCounter();
    // Wall-clock milliseconds, and those passed since a reading.
    static double Now();
    static double Elapsed(double since);
};
