/*
 * Holds a fixed set of integer counters, loaded from an ini file at construction, changed by key
 * and written back after each change, and renders a selection of them as an HTML report. The key
 * table and the counter array share one index, so a key's position in the table is also the slot
 * of its value. A change enters through HandleValue, which moves it to the owning thread where
 * necessary; apply then adds or takes the maximum and stores the file. The report follows a second
 * table whose rows name their counters by key, so its layout doesn't depend on the counters'
 * order.
 */
#include "HDRStatistic.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QObject>
#include <QSettings>
#include <QThread>
#include <algorithm>
#include <climits>

namespace {

// clang-format off
constexpr std::array<const char*, HDRStatistic::kCounters> kKeys = {
    "m_iProgramStarted", "m_iExposureSeriesLoaded", "m_iSingleImagesLoaded", "m_iLIFImports", "m_iLIFImagesLoaded",
    "m_iSCPImports", "m_iSCPImagesLoaded", "m_iImagesSaved", "m_iProjectsLoaded", "m_iProjectsSaved", "m_iUndoLoaded",
    "m_iUndoSaved", "m_iImagesExported", "m_iExposureSeriesExported", "m_iPanoramaViewerOpened",
    "m_iHDRPainterOpened", "m_iImageBrowserOpened", "m_iBatchProcessingOpened", "m_iDragDropLoadProject",
    "m_iDragDropLoadImage", "m_iDragDropLoadSeries", "m_iDragDropLoadFolder", "m_iImagesFromPlugin",
    "m_iBenchmarkOpened", "m_iHomepageOpened", "m_iHelpOpened", "m_iUpdatepageOpened", "m_iAboutOpened",
    "m_iOptionsOpened", "m_iWindowsResetted", "m_iHMirrorClicked", "m_iVMirrorClicked", "m_iRotateLeftClicked",
    "m_iRotateRightClicked", "m_iAlignScrollClicked", "m_iAlignRotateClicked", "m_iAlignZoomClicked",
    "m_iAlignDetailClicked", "m_iAlignMikroDetailClicked", "m_iPresetCombinerOpened", "m_iPresetCreated",
    "m_iPresetDeleted", "m_iPresetsImported", "m_iPresetsExported", "m_iExifViewed", "m_iBorderPixelViewed",
    "m_iLuminanceMapViewed", "m_iLargestImageLoaded", "m_iExposureSeriesImagesLoaded", "m_iSeriesHighestImageAmount",
    "m_iAnimModeUsed", "m_iHDRDynamicHighUsed", "m_iHDRDynamicOptimalUsed", "m_iHDRDynamicCompressedUsed",
    "m_iHighestPPCalcTime", "m_iPresetRenamed", "m_iPresetResorted", "m_iRawDevMotiv0", "m_iRawDevMotiv1",
    "m_iRawDevMotiv2", "m_iRawDevMotiv3", "m_iRawDevMotiv4", "m_iRawDevMotiv5", "m_iRawDevMotiv6", "m_iRawDevMotiv7",
    "m_iRawDevMotiv8", "m_iRawDevMotiv9", "m_iWebAnimCreated", "m_iVideoCreated", "m_iVrmlCreated",
    "m_iRawWindowOpened", "m_iStencilWindowOpened", "m_iSelectivePaintWindowOpened", "m_iHistoryBrowserOpened",
    "m_iOriginalImageCropOpened",
};
// clang-format on

int indexOf(const QString& key)
{
    // The position found here indexes kKeys and m_aiCounters alike: "m_iSingleImagesLoaded" gives
    // 2, so its value lives in slot 2. The file stores values by key, not by position, so
    // reordering the table doesn't mix up counters already saved.
    for (int i = 0; i < HDRStatistic::kCounters; ++i)
        if (key == QLatin1String(kKeys[i])) return i;
    // Callers must test for -1 before they index with the result: Value turns it into 0, and apply
    // leaves the counters untouched.
    return -1;
}

// Chooses between maximum and sum in apply. For these keys the amount passed is a measured value,
// not an increment: with 24 held, reports of 18 and then 30 leave 30. The names are spelled out a
// second time here, so renaming one in kKeys without this list would turn its counter into a sum.
bool keepsMaximum(const QString& key)
{
    return key == QLatin1String("m_iLargestImageLoaded") || key == QLatin1String("m_iSeriesHighestImageAmount") ||
           key == QLatin1String("m_iHighestPPCalcTime");
}

// Clamps before the narrowing cast, so that a result outside the int range sticks at the nearer
// end instead of wrapping round: 2,147,483,648 becomes 2,147,483,647.
int held(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// The report's elements, in order. A value line is "label: value"; the three formatted lines
// print a quotient; a break is "<br/>" alone.
enum class EKind { eValue, eHeading, eBreak, eAverage, eMegapixel, eSeconds };
// One row of the report. The label is the German source text and at the same time the lookup key
// for its translation in the context "Statistic", so changing its wording detaches existing
// translations. Breaks have neither label nor key; headings have no key, and neither does the
// average, which fetches its two counters by name in CreateText.
struct SLine {
    EKind kind;
    const char* label;
    const char* key;
};

// clang-format off
constexpr SLine kReport[] = {
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Programmstarts"), "m_iProgramStarted"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eHeading, QT_TRANSLATE_NOOP("Statistic", "Laden & Speichern"), nullptr},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Einzelbilder eingeladen"), "m_iSingleImagesLoaded"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihen eingeladen"), "m_iExposureSeriesLoaded"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Ergebnisbilder gespeichert"), "m_iImagesSaved"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Bestehende Projekte eingeladen"), "m_iProjectsLoaded"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Neue Projekte angelegt"), "m_iProjectsSaved"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "In Belichtungsreihen geladene Bilddateien"), "m_iExposureSeriesImagesLoaded"},
    {EKind::eAverage, QT_TRANSLATE_NOOP("Statistic", "Durchschnittliche Anzahl Bilddateien pro Belichtungsreihe"), nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Höchste Anzahl von Bilddateien in einer Belichtungsreihe"), "m_iSeriesHighestImageAmount"},
    {EKind::eMegapixel, QT_TRANSLATE_NOOP("Statistic", "Größte geladene Bilddatei (in Megapixel)"), "m_iLargestImageLoaded"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Bilddateien"), "m_iImagesExported"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Vom Plugin importierte Bilddateien"), "m_iImagesFromPlugin"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Gesicherte Wiederherstellungspunkte"), "m_iUndoSaved"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Geladene Wiederherstellungspunkte"), "m_iUndoLoaded"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Einzelbilder per Drag & Drop geladen"), "m_iDragDropLoadImage"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihen per Drag & Drop geladen"), "m_iDragDropLoadSeries"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Projekte per Drag & Drop geladen"), "m_iDragDropLoadProject"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Ordner per Drag & Drop geladen"), "m_iDragDropLoadFolder"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eHeading, QT_TRANSLATE_NOOP("Statistic", "Post-Processing & Voreinstellungen"), nullptr},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eSeconds, QT_TRANSLATE_NOOP("Statistic", "Aufwendigste Berechnung (in Sekunden)"), "m_iHighestPPCalcTime"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Echtzeit Animationsmodus"), "m_iAnimModeUsed"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen erzeugt"), "m_iPresetCreated"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen gelöscht"), "m_iPresetDeleted"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen importiert"), "m_iPresetsImported"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen exportiert"), "m_iPresetsExported"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen umbenannt"), "m_iPresetRenamed"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Preset-Combiner"), "m_iPresetCombinerOpened"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eHeading, QT_TRANSLATE_NOOP("Statistic", "Modulnutzung"), nullptr},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Bilddaten-Browser geöffnet"), "m_iImageBrowserOpened"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Stapelverarbeitung geöffnet"), "m_iBatchProcessingOpened"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "HDR-Painter aktiviert"), "m_iHDRPainterOpened"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Panoramaviewer geöffnet"), "m_iPanoramaViewerOpened"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "EXIF-Informationen geöffnet"), "m_iExifViewed"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "RAW-Entwicklung geöffnet"), "m_iRawWindowOpened"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Kratzer & Sensorfehlerkorrektur geöffnet"), "m_iStencilWindowOpened"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "lokale Anpassungen geöffnet"), "m_iSelectivePaintWindowOpened"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Verlaufs-Browser geöffnet"), "m_iHistoryBrowserOpened"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "HDR Dynamik Automatik 'Hochkontrast'"), "m_iHDRDynamicHighUsed"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "HDR Dynamik Automatik 'Optimal'"), "m_iHDRDynamicOptimalUsed"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "HDR Dynamik Automatik 'Komprimiert'"), "m_iHDRDynamicCompressedUsed"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Grenzpixelanzeige angesehen"), "m_iBorderPixelViewed"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Einstellungen geöffnet"), "m_iOptionsOpened"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Benchmark geöffnet"), "m_iBenchmarkOpened"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Hilfe geöffnet"), "m_iHelpOpened"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Homepage aufgerufen"), "m_iHomepageOpened"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Updatepage aufgerufen"), "m_iUpdatepageOpened"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "About Fenster angezeigt"), "m_iAboutOpened"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Fenster zurückgesetzt"), "m_iWindowsResetted"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eHeading, QT_TRANSLATE_NOOP("Statistic", "Zusatzfunktionen"), nullptr},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Eingangsbilddaten zugeschnitten"), "m_iOriginalImageCropOpened"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe horizontal gespiegelt"), "m_iHMirrorClicked"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe vertikal gespiegelt"), "m_iVMirrorClicked"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach links rotiert"), "m_iRotateLeftClicked"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach rechts rotiert"), "m_iRotateRightClicked"},
    {EKind::eBreak, nullptr, nullptr},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Verschiebungen nachträglich ausgerichtet"), "m_iAlignScrollClicked"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Rotation nachträglich ausgerichtet"), "m_iAlignRotateClicked"},
    {EKind::eValue, QT_TRANSLATE_NOOP("Statistic", "Zoom nachträglich ausgerichtet"), "m_iAlignZoomClicked"},
};
// clang-format on

QString statisticText(const char* source) { return QCoreApplication::translate("Statistic", source); }

}  // namespace

// The order of the last three calls matters: the path must be set before anything touches the
// file, and reading must come before writing, because the array starts with zeros and writing
// first would overwrite the stored counters with them.
HDRStatistic::HDRStatistic(const QString& folder)
{
    // The helper object exists only to give queued calls a thread to run on. It is moved to the
    // application object's thread, which makes that the owning thread even if this constructor
    // runs elsewhere. Without an application object there is no helper, and HandleValue applies
    // each call directly on its caller's thread.
    if (QCoreApplication::instance()) {
        m_pOwnerThread = std::make_unique<QObject>();
        m_pOwnerThread->moveToThread(QCoreApplication::instance()->thread());
    }
    SetIniPath(folder);
    FromSettings();
    ToSettings();
}

// Defined here because the header only forward-declares QObject, and deleting the helper through
// unique_ptr needs the complete type. Destroying the helper on its own thread also discards calls
// still queued to it, so their lambdas don't run with a dangling this.
HDRStatistic::~HDRStatistic() = default;

const std::array<const char*, HDRStatistic::kCounters>& HDRStatistic::Keys() { return kKeys; }

int HDRStatistic::Value(const QString& key) const
{
    const int i = indexOf(key);
    return i < 0 ? 0 : m_aiCounters[std::size_t(i)];
}

void HDRStatistic::FromSettings()
{
    if (!QFileInfo::exists(FilePath())) return;
    QSettings ini(FilePath(), QSettings::IniFormat);
    for (int i = 0; i < kCounters; ++i) {
        const QString key = QLatin1String(kKeys[std::size_t(i)]);
        // The presence of the key is checked first because a missing one would read as 0 and wipe
        // the value held in memory. That lets a file with fewer keys load without resetting the
        // other counters.
        if (ini.contains(key)) m_aiCounters[std::size_t(i)] = ini.value(key).toInt();
    }
}

void HDRStatistic::ToSettings() const
{
    QSettings ini(FilePath(), QSettings::IniFormat);
    // These header entries are constants written anew at every store, so they describe the program
    // that last wrote the file, not the one that created it. FromSettings doesn't read them back.
    ini.setValue(QStringLiteral("Title"), QStringLiteral("This values are generated for support and debug purposes."));
    ini.setValue(QStringLiteral("VERSION_FAMILY"), QStringLiteral("Brelvio"));
    ini.setValue(QStringLiteral("VERSION"), 200);
    ini.setValue(QStringLiteral("VERSION_MAJOR"), 5);
    ini.setValue(QStringLiteral("VERSION_MINOR"), 52);
    ini.setValue(QStringLiteral("VERSION_BUILD"), 2653);
    for (int i = 0; i < kCounters; ++i)
        ini.setValue(QLatin1String(kKeys[std::size_t(i)]), m_aiCounters[std::size_t(i)]);
    // Pushes the changes to disk at this point, instead of leaving that to the destructor of ini.
    ini.sync();
}

void HDRStatistic::HandleValue(const QString& key, long long n)
{
    // A post-processing run of a batch worker reports here too: the counters and the file are the
    // owning thread's, so such a call is applied there, after the calls queued before it.
    if (m_pOwnerThread && QThread::currentThread() != m_pOwnerThread->thread()) {
        // The lambda copies key and n because the caller has returned by the time it runs. It
        // holds a plain this, so the object must still exist then, and the owning thread needs a
        // running event loop for the call to be delivered.
        QMetaObject::invokeMethod(
            m_pOwnerThread.get(), [this, key, n] { apply(key, n); }, Qt::QueuedConnection);
        // The caller doesn't wait, so a Value read straight afterwards may not show the change
        // yet.
        return;
    }
    // Reached on the owning thread, or on any thread if there is no helper. The change takes
    // effect before HandleValue returns, even ahead of calls from other threads that are still
    // queued.
    apply(key, n);
}

// Does the actual change and relies on HandleValue having chosen the thread: it takes no lock on
// the counters or the file.
void HDRStatistic::apply(const QString& key, long long n)
{
    const int i = indexOf(key);
    if (i >= 0) {
        int& counter = m_aiCounters[std::size_t(i)];
        // The sum is formed after widening the counter to 64 bits, since an int addition could
        // overflow before held sees it. A counter at 2,147,483,000 plus 1,000 gives 2,147,484,000,
        // which is stored as 2,147,483,647. A negative n lowers a summed counter but can't lower
        // one that keeps its maximum.
        if (keepsMaximum(key))
            counter = std::max(counter, held(n));
        else
            counter = held(static_cast<long long>(counter) + n);
    }
    // The store is synchronous, so each reported value costs the owning thread a file write;
    // callers in tight loops do better to add up first and report once.
    ToSettings();
}

// Returns a reference to m_strText, which the next call overwrites; a caller that wants to keep a
// report has to copy it.
const QString& HDRStatistic::CreateText()
{
    const auto value = [this](const char* key) { return Value(QLatin1String(key)); };
    QString t = QStringLiteral("<center><font size=\"5\">");
    // The version in this title is a literal of its own. The numbers 5, 52 and 2653 also appear in
    // ToSettings, so a version change has to be made in both places.
    t += QCoreApplication::translate("Program", "VERSION_NAME") + " " +
         QCoreApplication::translate("Program", "VERSION_NORMAL") + " - V5.52.02653 - " +
         statisticText(QT_TRANSLATE_NOOP("Statistic", "Statistik")) + "<br/><br/>";
    t += QStringLiteral("</font><font size=\"4\">");
    for (const SLine& line : kReport) {
        // The switch names each EKind and has no default, which lets a compiler warn when a new
        // kind is added without a case here.
        switch (line.kind) {
        case EKind::eValue: t += statisticText(line.label) + ": " + QString::number(value(line.key)) + "<br/>"; break;
        case EKind::eHeading: t += "<b>" + statisticText(line.label) + "</b><br/>"; break;
        case EKind::eBreak: t += QStringLiteral("<br/>"); break;
        case EKind::eAverage: {
            const int series = value("m_iExposureSeriesLoaded");
            // With no series loaded there is nothing to divide by. This break leaves only the
            // switch, so the average row is omitted and the loop goes on with the next one.
            if (series <= 0) break;
            // Converted to float before dividing to keep the fraction: 7 images in 2 series give
            // 3.50, where integer division would give 3.
            const float average = float(value("m_iExposureSeriesImagesLoaded")) / float(series);
            t += statisticText(line.label) + QString::asprintf("%6.2f", double(average)) + "<br/>";
            break;
        }
        // The counter holds single pixels, and the division by a million happens only for display:
        // 24,000,000 prints as 24.00.
        case EKind::eMegapixel:
            t += statisticText(line.label) + QString::asprintf(": %6.2f", double(float(value(line.key)) / 1000000.0f)) +
                 "<br/>";
            break;
        // The counter holds milliseconds: 1,500 prints as 1.50.
        case EKind::eSeconds:
            t += statisticText(line.label) + QString::asprintf(": %.2f", double(float(value(line.key)) / 1000.0f)) +
                 "<br/>";
            break;
        }
    }
    t += QStringLiteral("</font></center>");
    m_strText = t;
    return m_strText;
}
