// The exposure series for an outside editor: layer files whose alpha is the weight mask, with the writer's
// metadata, handed on only when written; the synthetic bracket through power curves with its questions, its
// compression per picture and the preview mode restored; the depth map's picture, name and folder rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "CDialogFolders.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "COptions.h"
#include "COptionsStore.h"
#include "CResultWriter.h"
#include "CSeriesExport.h"
#include "FailingAllocations.h"
#include "LoadedSession.h"
#include "MP_Settings.h"
#include "ScriptedPrompt.h"

namespace {

// Records what the commands asked of the windows; its toggle switches the preview setting as the image
// view's button does.
struct FakeHost : CSeriesExport::IHost {
    void EndPaintMode() override { ++paintEnded; }
    // Flips the real option rather than a copy, so a test that counts two toggles and finds the
    // option unchanged at the end has shown that full size was switched on and back again.
    void TogglePreviewMode() override
    {
        ++toggles;
        COptions::getInstance()->m_bPreviewBuffer = !COptions::getInstance()->m_bPreviewBuffer;
    }
    QString FallbackFolder() const override { return fallback; }
    QPoint WindowCentre() const override { return {1000, 600}; }
    // An empty optional is recorded like a value; the bracket test reads it as the last entry,
    // after one value per picture.
    void SetCompression(std::optional<float> sigmoid) override { compressions.push_back(sigmoid); }
    // The placeholder becomes a recognisable colour, which lets a test see that a question's style
    // sheet really went through the host.
    QString StyleSheet(const QString& s) const override { return QString(s).replace("#STYLE_TEXTCOLOR", "#abcdef"); }
    void CountUsage(const char* key) override { counted << key; }
    bool OpenInEditor(const QStringList& files) override
    {
        opened.push_back(files);
        return true;
    }
    // Runs the work at once on the calling thread, so files and errors can be checked as soon as
    // the command returns. The count stays 0 when a command gives up before it starts writing.
    void WithProgress(const std::function<void()>& work) override
    {
        ++scopes;
        work();
    }

    QString fallback;
    int paintEnded = 0, toggles = 0, scopes = 0;
    std::vector<std::optional<float>> compressions;
    QStringList counted;
    std::vector<QStringList> opened;
};

// Lets the tests own a bitmap through a unique_ptr, so an ASSERT that leaves a test early still
// unloads it.
struct FreeBitmap {
    void operator()(FIBITMAP* b) const
    {
        if (b) FreeImage_Unload(b);
    }
};
using Bitmap = std::unique_ptr<FIBITMAP, FreeBitmap>;

// Reads with the TIFF plugin whatever the ending is, so it suits .tif and .tiff files. A file that
// cannot be read gives an empty pointer, which callers assert on before use.
Bitmap load(const QString& file) { return Bitmap(FreeImage_Load(FIF_TIFF, QFile::encodeName(file).constData(), 0)); }

// exiftool's value of one tag ("-s3 -n"), empty when it prints none.
QString exiftool(const QString& file, const char* tag)
{
    // A program that does not start or finish in 30 seconds leaves little or no output, so a
    // caller that needs a value has to check that the text is not empty first.
    QProcess p;
    p.start("exiftool", {"-s3", "-n", QString("-") + tag, file});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

class SeriesExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the tests can use the series
        // without checking it again.
        ASSERT_TRUE(loaded.Loaded());
        host.fallback = folder();
    }
    void TearDown() override
    {
        // The option and the scaling factor are process-wide and several tests change them;
        // without this reset the next test would start in the mode the last one left.
        COptions::getInstance()->m_bPreviewBuffer = preview;
        MP_UI_SetPreviewScalingFactor(scale);
    }
    // Gives a fresh exporter for each call. What has to last between calls lies in the session,
    // the prompt and the host, so their counters add up over a whole test unless it clears them.
    CSeriesExport exporter() { return CSeriesExport(loaded.Session(), prompt, host); }
    QString folder() const { return QString::fromStdString(dir.path().string()); }
    QString out(const QString& name) const
    {
        return QString::fromStdString((dir.path() / name.toStdString()).string());
    }
    CExposureSeries& series() { return loaded.Series(); }
    int width() { return int(series().m_uiWidth); }
    int height() { return int(series().m_uiHeight); }
    // Gives the series a depth map of the given second values; the first and third are noise.
    void giveDepthMap(int w, int h, const std::vector<unsigned short>& depth)
    {
        // Three 16-bit values per pixel, allocated with malloc because the series takes the block
        // over and releases it itself; memory from new would not match that.
        auto* map = static_cast<unsigned short*>(std::malloc(std::size_t(w) * h * 3 * sizeof(unsigned short)));
        for (int i = 0; i < w * h; ++i) {
            // The neighbours differ from the depth values used in the tests, so an export that
            // read the wrong one of the three would show it in the picture.
            map[3 * i] = 111;
            map[3 * i + 1] = depth[std::size_t(i)];
            map[3 * i + 2] = 60000;
        }
        // The old map goes first, since the pointer to it is overwritten next; with no map yet,
        // free of a null pointer does nothing.
        std::free(series().m_pusDepthMap);
        series().m_pusDepthMap = map;  // the series frees it
        series().m_iDepthMapWidth = w;
        series().m_iDepthMapHeight = h;
    }

    // Members are initialised in the order of their declaration, so these two record the settings
    // before the session below is loaded and could alter them.
    bool preview = COptions::getInstance()->m_bPreviewBuffer;
    float scale = MP_UI_GetPreviewScalingFactor();
    ModelTest::LoadedSession loaded{4, 48, 32};
    TestSupport::TempDir dir;
    ScriptedPrompt prompt;
    FakeHost host;
};

TEST_F(SeriesExport, NumberedNamesKeepTheEndingAndCountFromOne)
{
    // Numbers are padded to two digits and simply grow beyond that: 2 gives _02, 12 gives _12 and
    // 100 gives _100.
    EXPECT_EQ(CSeriesExport::NumberedName("/x/Hall.tiff", 2), "/x/Hall_02.tiff");
    EXPECT_EQ(CSeriesExport::NumberedName("/x/a.b/Hall.tif", 12), "/x/a.b/Hall_12.tif");
    EXPECT_EQ(CSeriesExport::NumberedName("/x/Hall.tif", 100), "/x/Hall_100.tif");
    // A dot in a folder's name is no ending.
    EXPECT_EQ(CSeriesExport::NumberedName("/x/a.b/Hall", 3), "/x/a.b/Hall_03");
    // A file name over 255 bytes is shortened before the number; folder, number and ending stay.
    const QString folder = "/x/" + QString(300, 'f') + "/";
    // The limit is counted for the file name alone: 247 letters, 3 bytes for _07 and 5 for .tiff
    // make 255. The 300 letters of the folder do not count.
    EXPECT_EQ(CSeriesExport::NumberedName(folder + QString(300, 'h') + ".tiff", 7), folder + QString(247, 'h') + "_07.tiff");
}

TEST_F(SeriesExport, EveryExposureBecomesALayerWhoseAlphaIsItsWeightMask)
{
    // Layer 1's first three pixels carry the weights of the table; layer 0 is opaque whatever it holds.
    CExposure* second = series().At(1);
    // The mask is the sum of both weights, held within 0 to 65535: 1000 - 3000 gives 0, 65000 +
    // 2000 gives 65535, and 40000 + 0 stays 40000.
    const unsigned short autoW[] = {1000, 65000, 40000};
    const short manualW[] = {-3000, 2000, 0};
    for (int i = 0; i < 3; ++i) {
        second->m_pusAutoWeight[i] = autoW[i];
        second->m_psManualWeight[i] = manualW[i];
        series().At(0)->m_pusAutoWeight[i] = 0;
        // These weights would add up to a fully transparent pixel, so the opaque alpha expected
        // below cannot come from them by chance.
        series().At(0)->m_psManualWeight[i] = -5000;
    }
    struct Case {
        const char* ending;
        unsigned bpp;
        int alpha[3];
    };
    // The ending picks the depth: .tif has four channels of 8 bits, .tiff four of 16. The 8-bit
    // alpha is the high byte of the 16-bit one, so 40000 becomes 40000 / 256 = 156.
    const Case cases[] = {{"tif", 32, {0, 255, 156}}, {"tiff", 64, {0, 65535, 40000}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        // Cleared for each ending so that the size check below sees one hand-over; the usage and
        // paint counters are left to add up over both runs.
        host.opened.clear();
        const QString target = out(QString("Hall.%1").arg(c.ending));
        const QStringList written = exporter().ExportLayers(target);
        QStringList expected;
        for (int n = 1; n <= 4; ++n) expected << out(QString("Hall_0%1.%2").arg(n).arg(c.ending));
        EXPECT_EQ(written, expected);
        ASSERT_EQ(host.opened.size(), 1u);
        EXPECT_EQ(host.opened[0], expected);  // in order, every written file
        for (int n = 0; n < 4; ++n) {
            SCOPED_TRACE(n);
            Bitmap b = load(expected[n]);
            ASSERT_TRUE(b);
            ASSERT_EQ(FreeImage_GetBPP(b.get()), c.bpp);
            ASSERT_EQ(int(FreeImage_GetWidth(b.get())), width());
            ASSERT_EQ(int(FreeImage_GetHeight(b.get())), height());
            const CExposure* e = series().At(n);
            // The colours of the picture's first row (its top) and the alpha of every pixel of it.
            for (int x = 0; x < width(); ++x) {
                const BYTE* line = FreeImage_GetScanLine(b.get(), height() - 1);
                const unsigned short* rgb = e->m_pusBuffer + 3 * x;
                int alpha = 0;
                if (c.bpp == 32) {
                    const BYTE* p = line + 4 * x;
                    // The position of a colour in an 8-bit pixel depends on the platform, hence
                    // the FreeImage index constants. The 16-bit pixel below is a struct with named
                    // channels and needs none.
                    ASSERT_EQ(p[FI_RGBA_RED], rgb[0] >> 8);
                    ASSERT_EQ(p[FI_RGBA_GREEN], rgb[1] >> 8);
                    ASSERT_EQ(p[FI_RGBA_BLUE], rgb[2] >> 8);
                    alpha = p[FI_RGBA_ALPHA];
                } else {
                    const FIRGBA16* p = reinterpret_cast<const FIRGBA16*>(line) + x;
                    ASSERT_EQ(p->red, rgb[0]);
                    ASSERT_EQ(p->green, rgb[1]);
                    ASSERT_EQ(p->blue, rgb[2]);
                    alpha = p->alpha;
                }
                const int max = c.bpp == 32 ? 255 : 65535;
                if (n == 0) {
                    ASSERT_EQ(alpha, max) << x;
                } else if (n == 1 && x < 3) {
                    EXPECT_EQ(alpha, c.alpha[x]) << x;
                }
            }
        }
    }
    // One count per export and not per layer: two runs of four layers give two entries.
    EXPECT_EQ(host.counted, (QStringList{"m_iExposureSeriesExported", "m_iExposureSeriesExported"}));
    EXPECT_EQ(host.paintEnded, 2);
    EXPECT_TRUE(prompt.asked.empty());
}

TEST_F(SeriesExport, InPreviewModeASeriesOfPreviewSizeGivesTheWeightsOfItsPreviewMerge)
{
    // A series no larger than the preview is merged at preview size while preview mode is on: the merge's
    // weights lie in the preview maps and the full-size maps may hold none (the export switches nothing).
    COptions::getInstance()->m_bPreviewBuffer = true;
    // A factor of 1 makes preview and full size equal, which the two assertions below confirm; the
    // case tested here depends on it.
    MP_UI_SetPreviewScalingFactor(1.0f);
    ASSERT_EQ(series().m_uiPreviewWidth, series().m_uiWidth);
    ASSERT_EQ(series().m_uiPreviewHeight, series().m_uiHeight);
    const std::size_t pixels = std::size_t(width()) * height();
    CExposure* second = series().At(1);
    // The two sets of maps are told apart by their sums: the full-size maps would give alpha 0,
    // the preview maps give 30000 + 2000 = 32000.
    std::fill_n(second->m_pusAutoWeight, pixels, 0);
    std::fill_n(second->m_psManualWeight, pixels, 0);
    std::fill_n(second->m_pusAutoWeightPreview, pixels, 30000);
    std::fill_n(second->m_psManualWeightPreview, pixels, 2000);
    const QStringList written = exporter().ExportLayers(out("Hall.tiff"));
    ASSERT_EQ(written.size(), 4);
    EXPECT_EQ(host.toggles, 0);
    Bitmap b = load(written[1]);
    ASSERT_TRUE(b);
    ASSERT_EQ(FreeImage_GetBPP(b.get()), 64u);
    // The weights are the same for all pixels, so the bottom-up order of the scan lines does not
    // matter here.
    for (int y = 0; y < height(); ++y) {
        const auto* line = reinterpret_cast<const FIRGBA16*>(FreeImage_GetScanLine(b.get(), y));
        for (int x = 0; x < width(); ++x) ASSERT_EQ(line[x].alpha, 32000) << x << "," << y;
    }
}

TEST_F(SeriesExport, LayersCarryTheMetadataTheResultWriterGives)
{
    // Set before the export and the reference are written, so that both take the resolution from
    // the same master.
    series().Master()->m_uiDestDPIValue = 240;
    ASSERT_EQ(exporter().ExportLayers(out("m.tiff")).size(), 4u);
    // The same master through the result writer, as a reference.
    const std::vector<unsigned short> picture(std::size_t(width()) * height() * 3, 30000);
    ASSERT_TRUE(CResultWriter(&series()).Save(out("ref.tiff"), picture.data(), 100, false, width(), height(),
                                              series().Master()->m_sFilePath, nullptr));
    for (const char* tag : {"IPTC:OriginatingProgram", "IPTC:ProgramVersion", "XResolution", "YResolution"}) {
        SCOPED_TRACE(tag);
        const QString reference = exiftool(out("ref.tiff"), tag);
        // Guards the comparison: two empty texts would be equal and prove nothing.
        ASSERT_FALSE(reference.isEmpty());
        EXPECT_EQ(exiftool(out("m_03.tiff"), tag), reference);
    }
    // The tolerance leaves room for a resolution rounded to whole dots per metre: 240 dpi is about
    // 9448.8, and 9449 read back gives 240.005.
    EXPECT_NEAR(exiftool(out("m_01.tiff"), "XResolution").toDouble(), 240.0, 0.05);
    EXPECT_EQ(exiftool(out("m_01.tiff"), "Compression"), "1");  // uncompressed
}

TEST_F(SeriesExport, UnusableEndingsAndUnwritableFoldersWriteNothingAndHandNothingOn)
{
    // Has to exist before the exports run, as it collects the messages that the locked folder
    // causes further down.
    ModelTest::RecordingProgress progress;
    // The ending is compared with its case: .TIF is turned down just like .png, although .tif is
    // accepted.
    for (const char* name : {"Hall.TIF", "Hall.png"}) {
        SCOPED_TRACE(name);
        prompt.asked.clear();
        EXPECT_TRUE(exporter().ExportLayers(out(name)).isEmpty());
        ASSERT_EQ(prompt.asked.size(), 1u);
        EXPECT_TRUE(prompt.asked[0].text.contains(QDir::toNativeSeparators(out(name))))
            << prompt.asked[0].text.toStdString();
        // The refusal comes before the progress scope is opened, so no layer has been started.
        EXPECT_EQ(host.scopes, 0);
    }
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());

    const std::filesystem::path locked = dir.path() / "locked";
    std::filesystem::create_directory(locked);
    TestSupport::LockedFolder lock(locked);
    // Some accounts, such as the super-user, can write despite the folder's permissions. The test
    // then ends here, with the checks of the endings already done.
    if (!lock.Locked()) GTEST_SKIP() << "skipped: the folder cannot be locked here";
    EXPECT_TRUE(exporter().ExportLayers(out("locked/Hall.tiff")).isEmpty());
    EXPECT_TRUE(host.opened.empty());  // the editor is not started
    EXPECT_TRUE(std::filesystem::is_empty(locked));
    int errors = 0;
    for (const QString& t : progress.Texts(2)) errors += t.startsWith("Dateifehler:") ? 1 : 0;
    // Four layers give four file errors: a layer that fails does not stop the ones after it from
    // being tried.
    EXPECT_EQ(errors, 4);
}

TEST_F(SeriesExport, TheTargetIsAskedInTheResultsFolderRuleAndACancelDoesNothing)
{
    CDialogFolders& folders = loaded.Session().DialogFolders();
    folders.SetValue(CDialogFolders::kDialogKey, out("remembered"), false);
    COptions::getInstance()->m_bPreviewBuffer = true;
    // At half size the preview no longer matches the full picture, unlike the test with factor 1,
    // so an export that goes ahead has to switch to full size.
    MP_UI_SetPreviewScalingFactor(0.5f);
    // An empty list of files is how the scripted prompt plays a cancelled dialog.
    prompt.files = {QStringList{}};  // cancelled
    EXPECT_TRUE(exporter().ExportLayers().isEmpty());
    ASSERT_EQ(prompt.fileAsked.size(), 1u);
    const IPrompt::SFileQuestion& q = prompt.fileAsked[0];
    EXPECT_EQ(q.title, "Belichtungsreihe exportieren");
    EXPECT_TRUE(q.path.startsWith(out("remembered") + "/")) << q.path.toStdString();
    EXPECT_EQ(q.filter, "TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)");
    EXPECT_EQ(q.selectedFilter, "TIFF 16-Bit (*.tiff)");
    // The question comes before the switch to full size, so a cancel has nothing to undo.
    EXPECT_EQ(host.toggles, 0);
    EXPECT_TRUE(host.opened.empty());

    // Chosen: the folder is remembered, the full-size switch toggled there and back.
    prompt.files = {QStringList{out("chosen.tif")}};
    EXPECT_EQ(exporter().ExportLayers().size(), 4u);
    EXPECT_EQ(folders.Value(CDialogFolders::kDialogKey), folder());
    // One toggle to full size and one back; the cancelled call before added none.
    EXPECT_EQ(host.toggles, 2);
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewBuffer);
}

TEST_F(SeriesExport, PowerCurvesKeepTheEndsAndMapTheMiddleByTheExponent)
{
    struct Case {
        double exponent;
        int in, out;
    };
    // Values are scaled to 0..1, raised to the exponent and scaled back: 32768 is about 0.5, so
    // exponent 4 gives 0.0625 * 65535, about 4096, and 0.25 gives 0.8409 * 65535, about 55108.
    // Exponents above 1 darken, those below 1 brighten, and 0 and 65535 stay where they are.
    const Case cases[] = {{4, 32768, 4096},  {1, 32768, 32768}, {0.25, 32768, 55108}, {4, 0, 0},
                          {4, 65535, 65535}, {0.25, 0, 0},      {0.25, 65535, 65535}, {16, 65535, 65535}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exponent << " " << c.in);
        EXPECT_EQ(CSeriesExport::PowerTable(c.exponent)[std::size_t(c.in)], c.out);
    }
}

TEST_F(SeriesExport, TheCountQuestionChoosesTheBracketAndCancelsCleanly)
{
    COptions::getInstance()->m_bPreviewBuffer = true;
    MP_UI_SetPreviewScalingFactor(0.5f);
    // Cancelled at the count question, then at the save dialog.
    prompt.Script({3});
    EXPECT_TRUE(exporter().CreateBracket().isEmpty());
    ASSERT_EQ(prompt.asked.size(), 1u);
    const IPrompt::SQuestion& q = prompt.asked[0];
    EXPECT_EQ(q.text, "Belichtungsreihe erzeugen");
    EXPECT_EQ(q.informativeText, "Wie viele Belichtungen soll die Belichtungsreihe beinhalten?");
    EXPECT_EQ(q.buttons,
              (QStringList{"Drei (-2, 0 EV, +2)", "Fünf (-2 .. 0 EV .. +2)", "Neun (-4 .. 0 EV .. +4)", "Abbrechen"}));
    EXPECT_EQ(q.escapeButton, 3);
    ASSERT_TRUE(q.topLeft.has_value());
    // The question is placed relative to the window centre the host reports, 340 to the left and
    // 50 up.
    EXPECT_EQ(*q.topLeft, QPoint(1000 - 340, 600 - 50));
    EXPECT_TRUE(q.styleSheet.contains("QLabel { color: #abcdef; }")) << q.styleSheet.toStdString();
    EXPECT_TRUE(prompt.fileAsked.empty());
    prompt.Script({1});
    prompt.files = {QStringList{}};
    EXPECT_TRUE(exporter().CreateBracket().isEmpty());
    EXPECT_EQ(prompt.fileAsked.size(), 1u);
    EXPECT_EQ(prompt.fileAsked[0].title, "Belichtungsreihe exportieren");
    EXPECT_EQ(host.toggles, 0);
    // Neither cancel may leave a trace: no toggle, no compression change and no file, since all of
    // these come after the last question before writing.
    EXPECT_TRUE(host.compressions.empty());
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());

    // Five and nine pictures, given a target: numbered files, one compression per picture, then the dock's.
    struct Case {
        int answer, images;
    };
    for (const Case& c : {Case{1, 5}, Case{2, 9}}) {
        SCOPED_TRACE(c.images);
        host.compressions.clear();
        prompt.asked.clear();
        // The first answer picks the number of pictures, the second is "Nein" to opening them.
        // With a target given, no file dialog comes in between.
        prompt.Script({c.answer, 1});
        const QStringList written = exporter().CreateBracket(out(QString("n%1.tif").arg(c.images)));
        ASSERT_EQ(written.size(), c.images);
        EXPECT_EQ(written.last(), out(QString("n%1_0%2.tif").arg(c.images).arg(c.images)));
        // One entry more than there are pictures: the last, empty one hands the compression back
        // once the series is done.
        ASSERT_EQ(host.compressions.size(), std::size_t(c.images) + 1);
        // The values run evenly from 0 to 1: 0, 0.25, 0.5, 0.75, 1 for five pictures, and steps of
        // 0.125 for nine.
        for (int i = 0; i < c.images; ++i) EXPECT_FLOAT_EQ(*host.compressions[i], float(i) / float(c.images - 1));
        EXPECT_FALSE(host.compressions.back().has_value());
    }
    EXPECT_EQ(host.toggles, 4);  // to full size and back, each run
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewBuffer);
}

TEST_F(SeriesExport, ThreePicturesFollowThePowerCurvesAndAreOpenedOnlyWhenWanted)
{
    int w = 0, h = 0;
    const unsigned short* result = loaded.Session().ResultBuffer(loaded.Session().MergeView(), &w, &h);
    ASSERT_NE(result, nullptr);
    // A copy, because the buffer belongs to the session: it serves as the source for the expected
    // values and shows afterwards that the export left the result alone.
    const std::vector<unsigned short> before(result, result + std::size_t(w) * h * 3);
    prompt.Script({0, 1});  // three, then "Nein"
    const QStringList written = exporter().CreateBracket(out("b.tiff"));
    ASSERT_EQ(written, (QStringList{out("b_01.tiff"), out("b_02.tiff"), out("b_03.tiff")}));
    ASSERT_EQ(prompt.asked.size(), 2u);
    const IPrompt::SQuestion& open = prompt.asked[1];
    EXPECT_EQ(open.title, "Automatisch öffnen");
    EXPECT_EQ(open.text, "Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?");
    EXPECT_EQ(open.buttons, (QStringList{"Ja", "Nein"}));
    EXPECT_EQ(open.defaultButton, 1);
    EXPECT_TRUE(host.opened.empty());
    // Usage is counted with the hand-over to the editor, so a bracket that is merely written
    // leaves no entry.
    EXPECT_TRUE(host.counted.isEmpty());

    // The order of the files: the darkest picture is number 01, the unchanged one 02 and the
    // brightest 03.
    const double exponents[] = {4, 1, 0.25};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Bitmap b = load(written[i]);
        ASSERT_TRUE(b);
        // Bracket pictures have three channels and no alpha, unlike the layers of ExportLayers.
        ASSERT_EQ(FreeImage_GetImageType(b.get()), FIT_RGB16);
        int worst = 0;
        for (int y = 0; y < h; ++y) {
            // Turned upside down for FreeImage: row y of the result is scan line h - 1 - y.
            const auto* line = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b.get(), h - 1 - y));
            for (int x = 0; x < w; ++x) {
                const unsigned short* v = &before[(std::size_t(y) * w + x) * 3];
                const int got[] = {line[x].red, line[x].green, line[x].blue};
                for (int k = 0; k < 3; ++k) {
                    const int want = int(std::pow(v[k] / 65535.0, exponents[i]) * 65535.0);
                    worst = std::max(worst, std::abs(got[k] - want));
                }
            }
        }
        // One step of difference is allowed, since the expected value is cut off here and a table
        // may round the same power differently.
        EXPECT_LE(worst, 1);
    }
    EXPECT_TRUE(std::equal(before.begin(), before.end(), result));  // the result itself is untouched

    prompt.Script({0, 0});  // "Ja": counted and handed on
    const QStringList again = exporter().CreateBracket(out("c.tif"));
    ASSERT_EQ(host.opened.size(), 1u);
    EXPECT_EQ(host.opened[0], again);
    EXPECT_EQ(host.counted, QStringList{"m_iExposureSeriesExported"});
}

TEST_F(SeriesExport, WithoutADepthMapTheUserIsToldAndNothingIsAsked)
{
    EXPECT_FALSE(exporter().SaveDepthMap());
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_TRUE(prompt.asked[0].text.contains("keine Tiefenkarte")) << prompt.asked[0].text.toStdString();
    EXPECT_TRUE(prompt.fileAsked.empty());
    EXPECT_EQ(host.scopes, 0);
}

TEST_F(SeriesExport, TheDepthMapIsAGreyPictureOfItsSecondValues)
{
    ModelTest::RecordingProgress progress;
    // Holds both ends of the range and two values between, all different, so swapped rows or
    // columns would be noticed.
    giveDepthMap(2, 2, {0, 65535, 20000, 40000});
    const QString file = out("d.tiff");
    prompt.files = {QStringList{file}};
    ASSERT_TRUE(exporter().SaveDepthMap());
    ASSERT_EQ(prompt.fileAsked.size(), 1u);
    EXPECT_EQ(prompt.fileAsked[0].filter,
              "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)");
    EXPECT_EQ(prompt.fileAsked[0].selectedFilter, "TIFF 16-Bit (*.tiff)");
    Bitmap b = load(file);
    ASSERT_TRUE(b);
    ASSERT_EQ(FreeImage_GetImageType(b.get()), FIT_RGB16);
    const unsigned short want[] = {0, 65535, 20000, 40000};
    for (int i = 0; i < 4; ++i) {
        const auto* p = reinterpret_cast<const FIRGB16*>(FreeImage_GetScanLine(b.get(), 1 - i / 2)) + i % 2;
        EXPECT_EQ(p->red, want[i]);
        EXPECT_EQ(p->green, want[i]);
        EXPECT_EQ(p->blue, want[i]);
    }
    // No metadata source: no program tags from a master.
    EXPECT_TRUE(exiftool(file, "IPTC:OriginatingProgram").isEmpty());
    EXPECT_TRUE(progress.Texts(2).empty());
}

TEST_F(SeriesExport, ADepthMapPictureWithoutMemoryIsAnErrorAndWritesNothing)
{
    ModelTest::RecordingProgress progress;
    // Made before the failing scope opens, since the map itself takes 6,000,000 bytes and must
    // still be allocated.
    giveDepthMap(1000, 1000, std::vector<unsigned short>(1000000, 5));
    prompt.files = {QStringList{out("d.tiff")}};
    {
        // The limit of 5,242,880 bytes lies below the picture's 1000 * 1000 * 3 * 2 = 6,000,000.
        // The inner block ends the scope, so the checks after it allocate normally.
        const ScopedFailingAllocations fail(5u << 20);  // the grey picture's 6 MB
        EXPECT_FALSE(exporter().SaveDepthMap());
    }
    EXPECT_FALSE(QFile::exists(out("d.tiff")));
    const std::vector<QString> errors = progress.Texts(2);
    EXPECT_NE(std::find(errors.begin(), errors.end(), "Nicht genug RAM zum Speichern verfügbar."), errors.end());
}

TEST_F(SeriesExport, TheDepthMapNameAndItsFolderRule)
{
    giveDepthMap(1, 1, {1000});
    CDialogFolders& folders = loaded.Session().DialogFolders();
    COptionsStore& options = loaded.Session().Options();
    // Taken from the session instead of being spelled out, so the test follows whatever name the
    // hand-over builds for this series.
    const QString merged = loaded.Session().HandOver().MergedName(&series(), false);
    ASSERT_FALSE(merged.isEmpty());

    // A results folder: the dialog starts there and the choice is not remembered.
    std::filesystem::create_directory(dir.path() / "results");
    options.m_asPath[COptionsStore::ePATH_RESULTS] = out("results");
    prompt.files = {QStringList{out("elsewhere.tif")}};
    EXPECT_TRUE(exporter().SaveDepthMap());
    // The proposed path carries no ending; the depth of the file follows from the ending of the
    // name that is chosen.
    EXPECT_EQ(prompt.fileAsked.back().path, out("results") + "/" + merged + "_depthmap");
    EXPECT_TRUE(folders.Value(CDialogFolders::kDialogKey).isEmpty());

    // None: the remembered folder, and the choice remembered; no merged name proposes "MyImage".
    options.m_asPath[COptionsStore::ePATH_RESULTS].clear();
    // Without paths and names there is nothing to build a merged name from. The series belongs to
    // this test's own fixture, so other tests do not see the change.
    for (int i = 0; i < series().Count(); ++i) {
        series().At(i)->m_sFilePath.clear();
        series().At(i)->m_sFileName.clear();
    }
    prompt.files = {QStringList{out("e.png")}};
    EXPECT_TRUE(exporter().SaveDepthMap());
    // Nothing was remembered by the first save, so the folder expected here is the one the fake
    // host offers as its fallback.
    EXPECT_EQ(prompt.fileAsked.back().path, folder() + "/MyImage_depthmap");
    EXPECT_EQ(folders.Value(CDialogFolders::kDialogKey), folder());
    EXPECT_TRUE(QFile::exists(out("e.png")));
}

}  // namespace
