// The sealed text document: rich text whose style sheets, imports, pictures and backgrounds name a FIFO,
// /dev/zero or files outside the given folders is laid out and painted at once and opens nothing; the
// program's embedded pictures and the pictures of its own folders still show.
#include "CSealedTextDocument.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

#include "HostileRichTexts.h"
#include "ResourcesInit.h"

namespace {

// Runs the sealed document against a temporary tree that SetUp builds anew for each test: a
// hostile folder, and beside it a pictures folder, the only one the document is allowed to read.
// One test puts each hostile text into a browser, has it laid out and painted, and requires a
// watch on the hostile folder to report nothing opened. The other asks a document directly for
// single pictures and tells loaded from refused by the image width, 7 for the pictures saved here
// and 1 for a refusal.
class SealedTextDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // The canonical path has its symbolic links resolved, so the allowed folder and the
        // watched one keep a single spelling even where the temporary directory is itself reached
        // through a link.
        const QString root = QDir(m_dir.path()).canonicalPath();
        m_hostile = root + "/hostile";
        m_pictures = root + "/pictures";
        // The folders have to exist before the pictures are saved, since QImage::save creates
        // none.
        ASSERT_TRUE(OddFiles::MakeHostileFolder(Hostile("")) && QDir().mkpath(m_pictures));
        QImage picture(7, 5, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(m_hostile + "/back.png"));
        ASSERT_TRUE(picture.save(m_pictures + "/own.png"));
        // The link's own path lies inside the allowed folder and only its target is outside, so a
        // check of the name alone would let it through.
        ASSERT_TRUE(QFile::link(m_hostile + "/back.png", m_pictures + "/linked.png"));
    }
    std::filesystem::path Hostile(const char* name) const { return (m_hostile + "/" + name).toStdString(); }

    QTemporaryDir m_dir;
    QString m_hostile;
    QString m_pictures;
};

}  // namespace

TEST_F(SealedTextDocumentTest, NamesFromOutsideLoadNothing)
{
    std::vector<OddFiles::SHostileText> cases = OddFiles::HostileRichTexts(Hostile(""));
    const QString Z = m_hostile + "/zero.png";
    cases.insert(cases.end(),
                 {{"relative name leaving the folder", "<img src=\"../hostile/back.png\">"},
                  {"link in the folder leading out of it", "<img src=\"linked.png\">"},
                  {"absolute name inside the folder", "<img src=\"" + m_pictures + "/own.png\">"},
                  {"web address", "<img src=\"http://127.0.0.1:9/x.png\">"},
                  {"a long text", "<p>" + QString("word ").repeated(200000) + "</p><img src=\"" + Z + "\">"}});
    for (const OddFiles::SHostileText& c : cases) {
        SCOPED_TRACE(c.name);
        // The watch starts before the browser exists and is new for each text, so an opening at
        // any stage is charged to the text that caused it.
        OddFiles::OpenWatch watch(Hostile(""), {Hostile("fifo.css")});
        QElapsedTimer clock;
        clock.start();
        QTextBrowser browser;
        // Sealing has to come before setHtml, which fills whatever document the browser holds at
        // that moment.
        CSealedTextDocument* document = CSealedTextDocument::Seal(&browser, {m_pictures});
        ASSERT_EQ(browser.document(), document);
        browser.resize(400, 300);
        browser.setHtml(c.text);
        document->size();  // laid out: every resource the text names has been asked for
        // Rendering into a pixmap runs the paint code without a visible window.
        browser.grab();
        EXPECT_LT(clock.elapsed(), 5000);
        // The streamed name is evaluated only when the check fails, so begin() is not dereferenced
        // on an empty result.
        EXPECT_TRUE(watch.Opened().empty()) << *watch.Opened().begin();
        EXPECT_FALSE(watch.ReleasedAReader()) << "the FIFO was opened";
    }
}

TEST_F(SealedTextDocumentTest, TheProgramsOwnPicturesShow)
{
    BrelvioInitResources();
    struct Case {
        const char* name;
        QString source;
        int width;  // 1: nothing loaded (one transparent pixel)
    };
    // Loaded by Qt directly, the star supplies the width expected below; a null image would make
    // that 0.
    const QImage star(":/images/Star000.png");
    ASSERT_FALSE(star.isNull());
    // The resolved place decides, not the dots in the name: stepping out and back in still loads 7
    // pixels, while back.png, just as real a picture, gives 1.
    const Case cases[] = {
        {"picture of the folder", "own.png", 7},
        {"the same by a step out and back", "../pictures/own.png", 7},
        {"embedded picture", ":/images/Star000.png", star.width()},
        {"embedded picture without the slash", ":images/Star000.png", star.width()},
        {"qrc address", "qrc:/images/Star000.png", star.width()},
        {"missing picture", "none.png", 1},
        {"picture outside the folder", "../hostile/back.png", 1},
    };
    CSealedTextDocument document(nullptr, {m_pictures});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariant resource = document.resource(QTextDocument::ImageResource, QUrl(c.source));
        // A resource may arrive as a decoded image or as the bytes of a picture file; both become
        // a QImage before the widths are compared.
        const QImage image = resource.userType() == QMetaType::QImage ? resource.value<QImage>()
                                                                      : QImage::fromData(resource.toByteArray());
        EXPECT_EQ(image.width(), c.width);
    }
}
