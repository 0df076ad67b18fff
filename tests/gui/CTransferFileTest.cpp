// The host plug-in's transfer file: its elements wherever they stand, its defaults, and the paths
// it may name (inside the folder that holds it).
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "CExposure.h"
#include "CExposureSeries.h"
#include "CHandOverState.h"
#include "CTransferFile.h"
#include "OddFiles.h"

// Stands in the global namespace beside QString, because gtest finds a printer by
// argument-dependent lookup. In the unnamed namespace below it would not be found, and a failed
// comparison would not show the text in quotes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// gtest builds a new fixture object for each test, so files and links made by one test are not
// seen by the next. SetUp leaves two sibling folders: "transfer", which holds the transfer file
// and its "in" folder, and "outside", which "../outside" reaches from there.
class TransferFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Resolved once, because the tests compare paths as text. Where the temporary folder is
        // itself reached through a link, a resolved path and an unresolved one would name the same
        // file and still differ.
        m_root = QDir(m_dir.path()).canonicalPath();
        ASSERT_TRUE(QDir().mkpath(m_root + "/transfer/in"));
        ASSERT_TRUE(QDir().mkpath(m_root + "/outside"));
    }
    // Names the transfer file without creating it. Parse needs just the path, whose folder is the
    // base for relative entries: "in" becomes m_root/transfer/in. Tests that call Read on it write
    // the file first.
    QString Lif() const { return m_root + "/transfer/Data.lif"; }
    CTransferFile Parse(const QString& body) const { return CTransferFile::Parse(body, Lif()); }

    // Removes the folder and its content when the fixture is destroyed, so the tests clean up
    // nothing themselves.
    QTemporaryDir m_dir;
    QString m_root;
};

}  // namespace

TEST_F(TransferFileTest, ReadsEveryElementWhereverItStands)
{
    const QString in = m_root + "/transfer/in";
    QFile f(Lif());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The elements are scattered on purpose: Image0001 sits one level deeper than its neighbours,
    // ExportPath stands outside General, and Other is unknown. ImageCount comes before the images,
    // so a count of 2 admits the indexes 0 and 1.
    f.write(QString("<?xml version=\"1.0\"?><Root><General><SourceApplication>Photo &amp; Co</SourceApplication>"
                    "<PluginType>FILTER</PluginType><ImageCount>2</ImageCount><ImportPath>" +
                    in +
                    "</ImportPath><SourcePath>/docs</SourcePath></General><ImageList><Image0000>a.ppm</Image0000>"
                    "<Deep><Image0001>b &amp;amp; c.ppm</Image0001></Deep><Image0002>c.ppm</Image0002></ImageList>"
                    "<ExportPath>" +
                    in + "</ExportPath><ExportImage>result.ppm</ExportImage><Other>x</Other></Root>")
                .toUtf8());
    // Closing flushes the buffered text to disk; Read opens the file by its path and could
    // otherwise find it incomplete.
    f.close();
    const CTransferFile t = CTransferFile::Read(Lif());
    EXPECT_EQ(t.m_sSourceApplication, "Photo & Co");
    EXPECT_EQ(t.m_sPluginType, "FILTER");
    EXPECT_EQ(t.m_iImageCount, 2);
    EXPECT_EQ(t.m_sImportPath, in);
    EXPECT_EQ(t.m_sExportPath, in);
    // The source path gains a closing slash, whereas the import and export paths above are kept
    // without one.
    EXPECT_EQ(t.m_sSourcePath, "/docs/");
    EXPECT_EQ(t.m_sExportImage, "result.ppm");
    // A file name that holds "&amp;" keeps it: the value is text, decoded once. Image0002 is beyond the count.
    EXPECT_EQ(t.m_slImages, QStringList({in + "/a.ppm", in + "/b &amp; c.ppm"}));
    EXPECT_TRUE(t.m_slRefused.isEmpty());
    EXPECT_FALSE(t.m_bInvalidToken);
}

TEST_F(TransferFileTest, DefaultsAndCounts)
{
    struct Case {
        const char* name;
        QString body;
        int count;
        QStringList images;
        QString sourcePath;
    };
    const QString in = m_root + "/transfer/in";
    // The count in force when an image element is met decides whether it is taken. In the second
    // case Image0001 passes under the default of 19, then the count drops to 1 and Image0002 is
    // left out. A count of "many" reads as 0, so even Image0000 is dropped. Image12345 is a valid
    // name because %04d prints five digits for 12345, while index 1 must be written 0001, which
    // rules out both Image00001 and Image1.
    const Case cases[] = {
        {"missing file", QString(), 19, {}, QString()},
        {"entries before the count use the default of 19",
         "<L><ImportPath>in</ImportPath><Image0000>a.jpg</Image0000><Image0001>b.jpg</Image0001>"
         "<ImageCount>1</ImageCount><Image0002>c.jpg</Image0002><SourcePath>NA</SourcePath></L>",
         1,
         {in + "/a.jpg", in + "/b.jpg"},
         QString()},
        {"count that is no number",
         "<L><ImageCount>many</ImageCount><Image0000>a.jpg</Image0000></L>",
         0,
         {},
         QString()},
        {"huge count",
         "<L><ImageCount>2000000000</ImageCount><Image12345>a.jpg</Image12345></L>",
         2000000000,
         {m_root + "/transfer/a.jpg"},
         QString()},
        {"name not in the %04d form", "<L><Image00001>a.jpg</Image00001><Image1>b.jpg</Image1></L>", 19, {}, QString()},
        {"damaged text keeps what came before",
         "<L><ImageCount>1</ImageCount><Image0000>a.jpg</Image0000><<",
         1,
         {m_root + "/transfer/a.jpg"},
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A default-constructed QString is null, which marks the case that reads a path where no
        // file exists. A body that was merely empty would go to Parse instead.
        const CTransferFile t = c.body.isNull() ? CTransferFile::Read(m_root + "/none.lif") : Parse(c.body);
        EXPECT_EQ(t.m_iImageCount, c.count);
        EXPECT_EQ(t.m_slImages, c.images);
        EXPECT_EQ(t.m_sSourcePath, c.sourcePath);
    }
}

TEST_F(TransferFileTest, PathsLeavingTheTransferFolderAreRefused)
{
    // This link's target exists, so the path looks like an ordinary folder inside "in" until the
    // link is resolved.
    ASSERT_TRUE(QFile::link(m_root + "/outside", m_root + "/transfer/in/link"));
    // Links that lead nowhere yet: writing through them would create the file wherever they point.
    ASSERT_TRUE(QFile::link(m_root + "/outside/later.tif", m_root + "/transfer/dangling"));
    ASSERT_TRUE(QFile::link(m_root + "/outside/gone", m_root + "/transfer/in/gone"));
    struct Case {
        const char* name;
        QString body;
        QStringList images;
        QString importPath;
        QString exportPath;
        QString exportImage;
        // The number of entries expected in m_slRefused, counted over folders and images together.
        int refused;
    };
    const QString in = m_root + "/transfer/in";
    // A refused folder leaves its field empty and the rest is still read: with the import folder
    // outside, a.jpg is looked up in the transfer folder itself. Backslashes separate folders as
    // slashes do, so both dot-dot names climb from transfer/in to m_root/outside. An export image
    // is cut down to its file name, which is no refusal: "../r.tif" gives "r.tif", and the single
    // refusal in that case is the export folder. "in/.." has ".." as its last part, which names no
    // file and is refused.
    const Case cases[] = {
        {"relative folders inside",
         "<L><ImportPath>in</ImportPath><ExportPath>in</ExportPath><ExportImage>r.tif</ExportImage>"
         "<Image0000>a.jpg</Image0000></L>",
         {in + "/a.jpg"},
         in,
         in,
         "r.tif",
         0},
        {"import folder outside",
         "<L><ImportPath>" + m_root + "/outside</ImportPath><Image0000>a.jpg</Image0000></L>",
         {m_root + "/transfer/a.jpg"},
         QString(),
         QString(),
         QString(),
         1},
        {"dot-dot image names",
         "<L><ImportPath>in</ImportPath><Image0000>../../outside/a.jpg</Image0000>"
         "<Image0001>..\\..\\outside\\b.jpg</Image0001><Image0002>c.jpg</Image0002></L>",
         {in + "/c.jpg"},
         in,
         QString(),
         QString(),
         2},
        {"absolute image name",
         "<L><ImportPath>in</ImportPath><Image0000>/etc/passwd</Image0000></L>",
         {},
         in,
         QString(),
         QString(),
         1},
        {"link out of the import folder",
         "<L><ImportPath>in</ImportPath><Image0000>link/a.jpg</Image0000></L>",
         {},
         in,
         QString(),
         QString(),
         1},
        {"dangling link as export image",
         "<L><ExportImage>dangling</ExportImage></L>",
         {},
         QString(),
         QString(),
         QString(),
         1},
        {"dangling link on the way of an image",
         "<L><ImportPath>in</ImportPath><Image0000>gone/a.jpg</Image0000><Image0001>b.jpg</Image0001></L>",
         {in + "/b.jpg"},
         in,
         QString(),
         QString(),
         1},
        {"export folder outside, export image with a folder part: its file name",
         "<L><ExportPath>../outside</ExportPath><ImportPath>in</ImportPath><ExportImage>../r.tif</ExportImage></L>",
         {},
         in,
         QString(),
         "r.tif",
         1},
        {"absolute export image: its file name in the export folder",
         "<L><ExportPath>in</ExportPath><ExportImage>" + m_root + "/outside/r.tif</ExportImage></L>",
         {},
         QString(),
         in,
         "r.tif",
         0},
        {"export image naming a folder",
         "<L><ExportPath>in</ExportPath><ExportImage>in/..</ExportImage></L>",
         {},
         QString(),
         in,
         QString(),
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CTransferFile t = Parse(c.body);
        EXPECT_EQ(t.m_slImages, c.images);
        EXPECT_EQ(t.m_sImportPath, c.importPath);
        EXPECT_EQ(t.m_sExportPath, c.exportPath);
        EXPECT_EQ(t.m_sExportImage, c.exportImage);
        EXPECT_EQ(t.m_slRefused.size(), c.refused);
        // The log names every refused path.
        const QStringList lines = t.Description();
        for (const QString& refused : t.m_slRefused)
            EXPECT_TRUE(lines.contains("Refused path outside the transfer folder: " + refused));
    }
}

TEST_F(TransferFileTest, TheSourceFolderMustBeAbsolute)
{
    // The path is kept as written apart from the added slash; its ".." is not folded away.
    EXPECT_EQ(Parse("<L><SourcePath>/docs/../photos</SourcePath></L>").m_sSourcePath, "/docs/../photos/");
    for (const char* relative : {"docs", "../outside", "..\\..\\outside", ""}) {
        SCOPED_TRACE(relative);
        const CTransferFile t = Parse(QString("<L><SourcePath>%1</SourcePath></L>").arg(relative));
        EXPECT_TRUE(t.m_sSourcePath.isEmpty());
        // The empty value counts as refused too, and is recorded as one entry holding an empty
        // string.
        EXPECT_EQ(t.m_slRefused, QStringList{relative});
    }
}

// Transfer files naming "../", absolute paths, links and empty names: every file a send of the handed-over
// pictures writes, in filter mode and beside the host's document, lies inside the folder it was meant for.
TEST_F(TransferFileTest, EverySendOfAHandOverWritesInsideItsFolder)
{
    const QString in = m_root + "/transfer/in", outside = m_root + "/outside", docs = m_root + "/docs";
    ASSERT_TRUE(QDir().mkpath(docs));
    ASSERT_TRUE(QFile::link(outside, in + "/out"));
    // Creates an empty file and closes it at once, as the temporary QFile ends with the statement.
    // It gives linked.tif an existing target, unlike the dangling links of the test above.
    QFile(outside + "/r.tif").open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(outside + "/r.tif", in + "/linked.tif"));
    const QStringList names = {
        "../../outside/r.tif", "..\\..\\outside\\r.tif", outside + "/r.tif", "out/r.tif", "linked.tif", "", ".."};
    // A fixed time keeps the targets independent of the clock.
    const QDateTime now(QDate(2026, 12, 19), QTime(9, 1, 2));
    for (const QString& name : names) {
        for (const QString& source : {docs, QString("../docs"), QString()}) {
            SCOPED_TRACE(("export image \"" + name + "\", source folder \"" + source + "\"").toStdString());
            // Each name serves both as export image and as Image0000, so every round tries it on
            // both ways through the parser. The two-argument arg() fills the placeholders in one
            // pass.
            const CTransferFile t = Parse(QString("<L><PluginType>FILTER</PluginType><ImportPath>in</ImportPath>"
                                                  "<ExportPath>in</ExportPath><ExportImage>%1</ExportImage>"
                                                  "<SourcePath>%2</SourcePath><Image0000>%1</Image0000></L>")
                                              .arg(name, source));
            for (const QString& image : t.m_slImages) EXPECT_TRUE(image.startsWith(in + "/")) << image.toStdString();
            CExposureSeries series(false);
            auto* e = new CExposure;
            // Where the image was refused the list is empty, and in/a.jpg takes its place, so the
            // series has a master with a path inside "in" in every round.
            e->SetFilePath(t.m_slImages.value(0, in + "/a.jpg"));
            series.AddExposure(e);
            series.SetMaster(e);
            CHandOverState state;
            state.Take(t.Transfer());
            const CSendTo::STarget filter = state.ExportTarget(series, {}, ".tif", now, m_root + "/temp/");
            if (filter.write) {
                EXPECT_TRUE(filter.path.startsWith(in + "/")) << filter.path.toStdString();
                // The prefix check alone would accept in/linked.tif, whose text lies inside the
                // folder while opening it would write to outside/r.tif. The link check must come
                // before the file is opened.
                EXPECT_FALSE(QFileInfo(filter.path).isSymLink());
                QFile written(filter.path);
                // The file is really created, so a target that led elsewhere would show up in the
                // listing of "outside" at the end. Files stay between rounds, so later rounds also
                // meet names that exist already.
                EXPECT_TRUE(written.open(QIODevice::WriteOnly));
            }
            // The same state is switched from FILTER to EXPORT, so the second target is the one
            // beside the document, worked out from the same handed-over paths.
            state.SetPluginType("EXPORT");
            const CSendTo::STarget beside = state.ExportTarget(series, {true, "", ""}, ".tif", now, m_root + "/temp/");
            if (!beside.path.isEmpty()) {
                // An absolute source folder is where the file goes. "../docs" is refused by the
                // parser and an empty one names nothing, so for both the file belongs in "in",
                // where the exposure lies.
                EXPECT_TRUE(beside.path.startsWith(source.startsWith('/') ? docs + "/" : in + "/"))
                    << beside.path.toStdString();
                QFile written(beside.path);
                EXPECT_TRUE(written.open(QIODevice::WriteOnly));
            }
        }
    }
    EXPECT_EQ(QDir(outside).entryList(QDir::Files), QStringList{"r.tif"}) << "nothing was written outside";
    EXPECT_EQ(QFile(outside + "/r.tif").size(), 0);
}

TEST_F(TransferFileTest, TheDocumentKeepsEachElementInItsPlace)
{
    const QString in = m_root + "/transfer/in", out = m_root + "/transfer/out";
    ASSERT_TRUE(QDir().mkpath(out));
    // Each element has a value of its own, and the import and export folders differ, so two fields
    // swapped on the way through Transfer() and Take() would fail a comparison.
    const CTransferFile t =
        Parse("<Root><SourceApplication>Lightroom</SourceApplication><PluginType>EXPORT</PluginType><ImportPath>" + in +
              "</ImportPath><ExportPath>" + out +
              "</ExportPath><ExportImage>back.tif</ExportImage><SourcePath>/docs</SourcePath></Root>");
    CHandOverState state;
    state.Take(t.Transfer());
    EXPECT_EQ(state.ImportApplication(), "Lightroom");
    EXPECT_EQ(state.PluginType(), "EXPORT");
    EXPECT_EQ(state.ImportPath(), in);
    EXPECT_EQ(state.ExportPath(), out);
    EXPECT_EQ(state.ExportImage(), "back.tif");
    EXPECT_EQ(state.SourcePath(), "/docs/");
}

TEST_F(TransferFileTest, OnlyAFilterTransferFileStartsAFilterRun)
{
    // Returns void because ASSERT_TRUE leaves the enclosing function with a plain return. A
    // failure therefore ends this lambda and not the whole test.
    const auto write = [](const QString& path, const QByteArray& type) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<Data><General><PluginType>" + type + "</PluginType></General></Data>");
    };
    write(Lif(), "FILTER");
    write(m_root + "/transfer/export.lif", "EXPORT");
    write(m_root + "/transfer/filter.txt", "FILTER");
    struct Case {
        const char* name;
        QString message;
        bool filterRun;
    };
    // Both conditions are needed: export.lif has the ending but the wrong type, and filter.txt has
    // the type but the wrong ending. The message is the whole argument text, as the two pictures
    // joined by a space show.
    const Case cases[] = {
        {"a filter transfer file", Lif(), true},
        {"an export transfer file", m_root + "/transfer/export.lif", false},
        {"a filter text of another ending", m_root + "/transfer/filter.txt", false},
        {"a transfer file that is missing", m_root + "/transfer/missing.lif", false},
        {"pictures", m_root + "/a.jpg " + m_root + "/b.jpg", false},
        {"no arguments", QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CTransferFile::StartsFilterRun(c.message), c.filterRun);
    }
}

// Values that a markup reader would take as links, style sheets and pictures naming a FIFO, /dev/zero, a file of the
// folder, and a value of 50 MB: each one is read as the text it is, at once, and no file but the transfer file
// itself is opened.
TEST_F(TransferFileTest, ValuesAreTextThatOpensNothing)
{
    const std::filesystem::path hostile = (m_root + "/transfer/hostile").toStdString();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(hostile.string())));
    // Opening a FIFO to read normally blocks until a writer comes, and /dev/zero never ends, so
    // following either would hang or run on without limit. The third is an ordinary file, whose
    // opening would pass unnoticed without the watch.
    const std::filesystem::path fifo = hostile / "fifo.css", zero = hostile / "zero.png", file = hostile / "back.png";
    ASSERT_TRUE(OddFiles::MakeFifo(fifo));
    ASSERT_TRUE(OddFiles::LinkToDevZero(zero));
    QFile(QString::fromStdString(file.string())).open(QIODevice::WriteOnly);
    const QString F = QString::fromStdString(fifo.string()), Z = QString::fromStdString(zero.string()),
                  T = QString::fromStdString(file.string());
    struct Case {
        const char* name;
        QString value;
    };
    const Case cases[] = {
        {"style-sheet link to /dev/zero", "<link rel=\"stylesheet\" type=\"text/css\" href=\"/dev/zero\">x"},
        {"style-sheet link to a FIFO", "<link rel=\"stylesheet\" type=\"text/css\" href=\"" + F + "\">x"},
        {"@import of a FIFO", "<style>@import url(\"" + F + "\");</style>x"},
        {"picture by a link to /dev/zero", "<img src=\"" + Z + "\">"},
        {"picture of the folder", "<img src=" + T + ">"},
        {"file:// background", "<body background=\"file://" + T + "\">x</body>"},
        {"table background of a FIFO", "<table background=\"" + F + "\"><tr><td>x</td></tr></table>"},
        {"style background", "<div style=\"background-image: url(" + F + ")\">x</div>"},
        {"entities", "&amp; &lt;b&gt; &nbsp; &#65;"},
        {"50 MB", QString(50 << 20, QLatin1Char('a')) + "<img src=\"" + Z + "\">"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // As the plug-in writes it: "&", "<" and ">" as character references.
        QString written = c.value;
        // "&" must be replaced first. Done last, it would also hit the references just written,
        // and "<" would end up as "&amp;lt;" and be read back as "&lt;".
        written.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
        QFile lif(Lif());
        ASSERT_TRUE(lif.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The value of 50 MB as the application only.
        const QString other = c.value.size() > 1000 ? QString("x") : written;
        lif.write(("<?xml version=\"1.0\"?>\n<Data><General><SourceApplication>" + written +
                   "</SourceApplication>\n<PluginType>" + other +
                   "</PluginType>\n<ImageCount>1</ImageCount>\n"
                   "<Image0000>" +
                   other + "</Image0000></General></Data>\n")
                      .toUtf8());
        lif.close();
        // Set up before Read so that it covers the whole call. The transfer file lies one folder
        // above the watched one, so its own opening is not counted.
        OddFiles::OpenWatch watch(hostile, {fifo});
        QElapsedTimer clock;
        clock.start();
        const CTransferFile t = CTransferFile::Read(Lif());
        EXPECT_LT(clock.elapsed(), 5000);
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both operands on failure, 50 MB
        // each in the last case.
        EXPECT_TRUE(t.m_sSourceApplication == c.value) << "read as markup";
        if (c.value.size() <= 1000) EXPECT_TRUE(t.m_sPluginType == c.value);
        EXPECT_TRUE(t.Description().contains("SourceApplication: " + c.value));
        // The streamed part is evaluated on failure alone, so begin() is dereferenced just when
        // the set has an element.
        EXPECT_TRUE(watch.Opened().empty()) << *watch.Opened().begin();
        EXPECT_FALSE(watch.ReleasedAReader());
    }
}

TEST_F(TransferFileTest, OnlyARegularFileIsRead)
{
    const std::filesystem::path folder = (m_root + "/transfer").toStdString();
    ASSERT_TRUE(OddFiles::MakeFifo(folder / "fifo.lif"));
    ASSERT_TRUE(OddFiles::LinkToDevZero(folder / "zero.lif"));
    OddFiles::BoundSocket socket(folder / "socket.lif");
    ASSERT_TRUE(socket.Bound());
    // All three names end in .lif, so the ending cannot be what rules them out.
    for (const char* name : {"fifo.lif", "zero.lif", "socket.lif"}) {
        SCOPED_TRACE(name);
        OddFiles::OpenWatch watch(folder, {folder / "fifo.lif"});
        QElapsedTimer clock;
        clock.start();
        const QString path = m_root + "/transfer/" + name;
        const CTransferFile t = CTransferFile::Read(path);
        EXPECT_FALSE(CTransferFile::StartsFilterRun(path));
        EXPECT_LT(clock.elapsed(), 5000);
        // The result is the same as for a missing file: the default count of 19 and no images.
        EXPECT_EQ(t.m_iImageCount, 19);
        EXPECT_TRUE(t.m_slImages.isEmpty());
        EXPECT_FALSE(watch.ReleasedAReader());
    }
}
