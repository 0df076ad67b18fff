// Sharing the bracket as an animation: the web folder with its frames and page and the movie, each opened only
// when written whole; the quality the frames get; dialogs that cancel; and the bad cases told to the user with
// nothing opened and no frames left behind. The frames and the movie are read back by identify and ffprobe.
#include <gtest/gtest.h>

#include <iostream>
#include <memory>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTranslator>

#include "BrelvioTestPaths.h"
#include "CAnimationExport.h"
#include "CExposureSeries.h"
#include "CMovWriter.h"
#include "LoadedSession.h"
#include "ScriptedPrompt.h"
#include "TestSupport.h"

namespace {

// The program's texts as resources/translations gives them; every other key shows as it is.
class PinnedTexts : public QTranslator {
public:
    // A null string tells Qt that this translator has no entry, so the lookup can end at the
    // source text and keys appear unchanged. The pinned entries keep names built from them, such
    // as the web folder's, independent of the real translations.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QByteArray c(context), s(source);
        if (c == "Program" && s == "VERSION_NAME") return QStringLiteral("Brelvio 5");
        if (c == "Program" && s == "VERSION_NORMAL") return QStringLiteral("Standard");
        if (c == "HDRMainWindow" && s == "HomepageURL HDR NORMAL") return QStringLiteral("standard");
        return QString();
    }
    // QTranslator reports itself empty until it has loaded a file; this one answers from code, so
    // it has to say otherwise.
    bool isEmpty() const override { return false; }
};

// Plays the window side of the export: it answers from preset fields and records crop windows,
// usage counts, progress titles and opened files, so tests can check them without a window or
// viewer appearing.
struct FakeHost : CAnimationExport::IHost {
    QString StartFolder() const override { return start; }
    SCropResult ShowCropWindow() override
    {
        ++cropShown;
        return crop;
    }
    void CountUsage(const QString& key) override { counted << key; }
    // Runs the work before returning, so its result is complete when the exporter goes on.
    void WithProgress(const QString& title, const std::function<void()>& work) override
    {
        titles << title;
        work();
    }
    bool Open(const QString& file) override
    {
        opened << file;
        return true;
    }
    // A fixed clock makes the time stamp in file and folder names predictable: 20240131_142507.
    QDateTime Now() const override { return QDateTime(QDate(2024, 1, 31), QTime(14, 25, 7)); }

    QString start;
    SCropResult crop = [] {
        SCropResult r;
        r.bCancelled = false;
        return r;
    }();
    int cropShown = 0;
    QStringList counted, titles, opened;
};

// Output of a tool on the path, or a null string when it is not installed.
QString run(const QString& tool, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(tool).isEmpty()) return QString();
    QProcess p;
    p.start(tool, arguments);
    // A tool that cannot start or does not finish within 60 seconds gives the null string as well.
    // Trimming drops the final line break, so callers can compare the text directly.
    if (!p.waitForFinished(60000)) return QString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Gives each test a loaded series of three exposures, an output folder, a scripted prompt and the
// recording host. GoogleTest builds a new fixture for each test, so scripted answers and records
// do not carry over.
class AnimationExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(loaded.Loaded());
        ASSERT_EQ(loaded.Series().Count(), 3);
        QCoreApplication::installTranslator(&texts);
        host.start = out();
    }
    // Runs even when SetUp stopped at an assertion; removing a translator that was not installed
    // does nothing.
    void TearDown() override { QCoreApplication::removeTranslator(&texts); }
    QString out(const std::string& name = {}) const
    {
        return QString::fromStdString((name.empty() ? dir.path() : dir.file(name)).string());
    }
    CAnimationExport exporter() { return CAnimationExport(loaded.Session(), prompt, host); }
    CAnimationExport::SRequest request(int quality = 40) const
    {
        CAnimationExport::SRequest r;
        r.quality = quality;
        r.title = QStringLiteral("Abendlicht");
        r.author = QStringLiteral("Mara Keller");
        return r;
    }
    // Combines the chosen folder, the pinned program name and the fixed clock, so it holds only
    // for exports whose folder dialog answered out().
    QString webFolder() const { return out() + "/Brelvio 5_html_20240131_142507"; }
    // The movie's frames pass through the settings folder, so a JPEG listed here after an export
    // is a leftover.
    QStringList settingsFrames() const
    {
        return QDir(loaded.SettingsPath()).entryList({QStringLiteral("*.jpg")}, QDir::Files);
    }

    ModelTest::LoadedSession loaded{3, 120, 80};
    TestSupport::TempDir dir;
    PinnedTexts texts;
    ScriptedPrompt prompt;
    FakeHost host;
};

TEST_F(AnimationExport, WebWritesEightFramesAndThePageAndOpensIt)
{
    // One scripted answer for the folder dialog. With none set the dialog counts as cancelled,
    // which the cancel test relies on.
    prompt.files = {{out()}};
    const QString page = exporter().Web(request());
    ASSERT_EQ(page, webFolder() + "/Web.html");
    ASSERT_EQ(prompt.fileAsked.size(), 1u);
    EXPECT_EQ(prompt.fileAsked[0].mode, IPrompt::EFileMode::eFolder);
    EXPECT_EQ(prompt.fileAsked[0].title, "Speicherpfad auswählen");
    EXPECT_EQ(prompt.fileAsked[0].path, out());
    EXPECT_EQ(host.cropShown, 1);
    EXPECT_EQ(host.counted, QStringList{"m_iWebAnimCreated"});
    EXPECT_EQ(host.titles, QStringList{"Web-Animation"});
    EXPECT_EQ(host.opened, QStringList{page});
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_EQ(QDir(webFolder() + "/ImageSequence").entryList(QDir::Files),
              QStringList({"0000.jpg", "0001.jpg", "0002.jpg", "0003.jpg", "0004.jpg", "0005.jpg", "0006.jpg",
                           "0007.jpg"}));
    // Compared byte for byte, so any change to the page, even in white space, needs the same
    // change in the stored reference.
    EXPECT_EQ(bytesOf(page), bytesOf(QString::fromStdString(BRELVIO_TEST_DATA + "/web_animation.html")));
    const QString identify = run("identify", {"-format", "%w %h %Q", webFolder() + "/ImageSequence/0007.jpg"});
    // Skipping only at this point keeps all checks above active on a machine without identify.
    if (identify.isNull()) GTEST_SKIP() << "skipped: identify (imagemagick) is not installed";
    int width = 0, height = 0;
    loaded.Session().MergedBuffer(&width, &height);  // the series' size (it enlarges small pictures)
    EXPECT_EQ(identify, QStringLiteral("%1 %2 40").arg(width).arg(height));
}

TEST_F(AnimationExport, TheSlidersTopTakesTheOptionsQualityAndOtherValuesAreUsedAsGiven)
{
    SOptionsWindowState options;
    // 72 differs from every slider value below, so a frame with this quality must have taken it
    // from the options.
    options.fileFormats.jpgQuality = 72;
    ModelTest::ScopedWindowSettings settings(ModelTest::PlainLoadOptions(), options);
    if (QStandardPaths::findExecutable("identify").isEmpty()) GTEST_SKIP() << "skipped: identify is not installed";
    struct Case {
        int slider;
        const char* quality;
    };
    for (const Case c : {Case{100, "72"}, Case{99, "99"}, Case{10, "10"}}) {
        SCOPED_TRACE(c.slider);
        // The clock is fixed, so exports into one folder would share the same subfolder; each case
        // gets its own target.
        TestSupport::TempDir target;
        prompt.files = {{QString::fromStdString(target.path().string())}};
        const QString page = exporter().Web(request(CAnimationExport::QualityOfSlider(c.slider)));
        ASSERT_FALSE(page.isEmpty());
        EXPECT_EQ(run("identify", {"-format", "%Q", QFileInfo(page).path() + "/ImageSequence/0000.jpg"}),
                  c.quality);
    }
    // Slider values are limited to 1 to 100, so 250 ends at the top, where the options' quality
    // applies.
    EXPECT_EQ(CAnimationExport::QualityOfSlider(0), 1);
    EXPECT_EQ(CAnimationExport::QualityOfSlider(250), 100);
}

TEST_F(AnimationExport, ACancelledDialogOrCropWindowWritesNothing)
{
    // The folder is asked for first: without an answer the crop window is not reached.
    EXPECT_TRUE(exporter().Web(request()).isEmpty());  // no folder chosen
    EXPECT_EQ(host.cropShown, 0);
    prompt.files = {{out()}};
    host.crop.bCancelled = true;
    EXPECT_TRUE(exporter().Web(request()).isEmpty());
    EXPECT_EQ(host.cropShown, 1);
    EXPECT_TRUE(exporter().Video(request()).isEmpty());  // no movie named
    // Usage is counted only once the dialogs are accepted, so none of the three cancelled exports
    // leaves an entry.
    EXPECT_TRUE(host.counted.isEmpty());
    EXPECT_TRUE(host.opened.isEmpty());
    EXPECT_TRUE(QDir(out()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(AnimationExport, WebFailuresAreToldAndLeaveNoFramesBehind)
{
    struct Case {
        const char* name;
        std::function<bool()> prepare;  // false: the case cannot be set up here
        const char* told;
    };
    // Declared outside the table because the third case's lock has to outlive its prepare call and
    // hold during the export.
    std::unique_ptr<TestSupport::LockedFolder> lock;
    // Each case blocks the export differently. A file in place of the animation's folder stops
    // that folder from being made; a folder named Web.html leaves room for the frames but cannot
    // be opened as the page, which tests the cleanup; the lock keeps new entries out of the target
    // folder.
    const Case cases[] = {
        {"the image folder cannot be made",
         [&] {
             QFile f(webFolder());  // a file where the animation's folder goes
             return f.open(QIODevice::WriteOnly);
         },
         "Der Bildordner konnte nicht angelegt werden."},
        {"the page cannot be written", [&] { return QDir().mkpath(webFolder() + "/Web.html"); },
         "Die Web-Animation konnte nicht gespeichert werden."},
        {"the target folder is read-only",
         [&] {
             lock = std::make_unique<TestSupport::LockedFolder>(dir.path());
             return lock->Locked();
         },
         "Der Bildordner konnte nicht angelegt werden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixed clock gives every case the same folder name, so what the case before left
        // there, a plain file or a folder tree, has to go first.
        QFile::remove(webFolder());
        QDir(webFolder()).removeRecursively();
        if (!c.prepare()) {
            std::cout << "skipped case: " << c.name << " (the folder cannot be locked here)" << std::endl;
            continue;
        }
        prompt.asked.clear();
        host.opened.clear();
        prompt.files = {{out()}};
        EXPECT_TRUE(exporter().Web(request()).isEmpty());
        EXPECT_EQ(prompt.AskedTexts(), QStringList{QString::fromUtf8(c.told)});
        EXPECT_TRUE(host.opened.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(webFolder() + "/ImageSequence"));
        // Releases the lock so that the next round and the removal of the temporary folder can
        // write there again; without a lock this does nothing.
        lock.reset();
    }
}

TEST_F(AnimationExport, VideoWritesAMovieOfEightSecondsAndRemovesItsFrames)
{
    prompt.files = {{out("clip")}};
    // The removal of each frame is reported on standard output, so the capture starts before the
    // export and ends before the text is searched.
    TestSupport::StdoutCapture capture;
    const QString movie = exporter().Video(request());
    const std::string printed = capture.finish();
    ASSERT_EQ(movie, out("clip.mov"));
    ASSERT_EQ(prompt.fileAsked.size(), 1u);
    EXPECT_EQ(prompt.fileAsked[0].title, "Video speichern");
    EXPECT_EQ(prompt.fileAsked[0].path, out() + "/Brelvio 5_20240131_142507");
    EXPECT_EQ(prompt.fileAsked[0].filter, ";;Quicktime (*.mov)");
    EXPECT_EQ(host.counted, QStringList{"m_iVideoCreated"});
    EXPECT_EQ(host.titles, QStringList{"Video"});
    EXPECT_EQ(host.opened, QStringList{movie});
    EXPECT_TRUE(settingsFrames().isEmpty());
    for (int k = 0; k < 8; ++k) {
        const std::string line = "Removed: 1 - " + QDir(loaded.SettingsPath()).filePath(QString::asprintf("%04d.jpg", k)).toStdString();
        EXPECT_NE(printed.find(line + "\n"), std::string::npos) << line;
    }
    const QByteArray file = bytesOf(movie);
    ASSERT_GT(file.size(), 712);
    // A QuickTime atom starts with four bytes of size and four of type, so the type is read at
    // offset 4. Finding moov here means that the movie's index closes the file.
    EXPECT_EQ(file.right(712).mid(4, 4), "moov");
    const QString probe = run("ffprobe", {"-v", "error", "-show_entries",
                                          "stream=codec_name,width,height,nb_frames,duration:format=duration", "-of",
                                          "default=noprint_wrappers=1", movie});
    if (probe.isNull()) GTEST_SKIP() << "skipped: ffprobe (ffmpeg) is not installed";
    const QStringList lines = probe.split('\n');
    EXPECT_TRUE(lines.contains("codec_name=mjpeg")) << probe.toStdString();
    EXPECT_TRUE(lines.contains("width=800"));
    EXPECT_TRUE(lines.contains("height=600"));
    EXPECT_TRUE(lines.contains("nb_frames=8"));
    EXPECT_EQ(lines.count("duration=8.000000"), 2) << probe.toStdString();  // the stream's and the container's
    // nb_frames above comes from the movie's own tables; this call counts the frames by reading
    // them, so tables and content must agree.
    EXPECT_EQ(run("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v", "-show_entries",
                              "stream=nb_read_frames", "-of", "csv=p=0", movie}),
              "8");
}

TEST_F(AnimationExport, AMovieNameKeepsItsEndingInAnyCase)
{
    prompt.files = {{out("clip.MOV")}};
    EXPECT_EQ(exporter().Video(request()), out("clip.MOV"));
    EXPECT_TRUE(QFileInfo::exists(out("clip.MOV")));
    EXPECT_FALSE(QFileInfo::exists(out("clip.MOV.mov")));
}

TEST_F(AnimationExport, AMovieThatCannotBeWrittenIsToldAndNotOpened)
{
    // The parent folder does not exist, and the export must not create it, as the last check
    // confirms.
    prompt.files = {{out("missing/clip.mov")}};
    TestSupport::StdoutCapture capture;
    EXPECT_TRUE(exporter().Video(request()).isEmpty());
    capture.finish();
    EXPECT_EQ(prompt.AskedTexts(), QStringList{"Das Video konnte nicht gespeichert werden."});
    EXPECT_TRUE(host.opened.isEmpty());
    // The frames must be gone after a failed movie as well, not only after a finished one.
    EXPECT_TRUE(settingsFrames().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(out("missing")));
}

}  // namespace
