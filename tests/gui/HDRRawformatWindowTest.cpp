// The camera list offscreen: the table and its producers, the page for all producers and for one,
// the combo, and the page written for the browser through a recording opener, with its failures
// told through the scripted prompt.
#include "HDRRawformatWindow.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "CComboBox.h"
#include "ResourcesInit.h"
#include "ScriptedPrompt.h"

namespace {

// The camera table is a compiled-in resource.
const bool g_resources = [] {
    // The constant exists for its initializer, which runs before main and so before any test asks
    // for the camera table.
    BrelvioInitResources();
    return true;
}();

// One camera window with its own folder, prompt and opener. dir and prompt are declared before
// window because its initializer uses them; opened and opens come later, but the opener is set in
// the constructor body, when all members exist.
struct Window {
    // An empty folder means the temporary one. The screen size is passed in, so the browser's size
    // does not depend on the machine the test runs on.
    explicit Window(const QString& folder = QString())
        : window(nullptr, prompt, QSize(1920, 1080), folder.isEmpty() ? dir.path() + "/" : folder)
    {
        // Records the address before it answers, so a refused page is still seen in opened. The
        // lambda holds this, so a Window has to stay where it was built.
        window.SetUrlOpener([this](const QUrl& url) {
            opened << url;
            return opens;
        });
    }
    QTemporaryDir dir;
    ScriptedPrompt prompt;
    HDRRawformatWindow window;
    QList<QUrl> opened;
    bool opens = true;
};

// The combo has two entries ahead of the producers, so callers add 2. An unknown producer gives
// -1, which would end on entry 1 and not on a producer.
int producerIndex(const QString& producer) { return int(HDRRawformatWindow::Producers().indexOf(producer)); }

}  // namespace

TEST(HDRRawformatWindow, TableHoldsEightHundredNinetyDistinctCamerasOfFiftyEightProducers)
{
    const QStringList& models = HDRRawformatWindow::Models();
    const QStringList& producers = HDRRawformatWindow::Producers();
    ASSERT_EQ(models.size(), 890);
    EXPECT_EQ(models.first(), "AgfaPhoto DC-833m");
    EXPECT_EQ(models.last(), "YUNEEC CGO4");
    ASSERT_EQ(producers.size(), 58);
    EXPECT_EQ(producers.first(), "AgfaPhoto");
    EXPECT_EQ(producers.last(), "YUNEEC");
    EXPECT_TRUE(models.contains("Ricoh GXR, S10 24-72mm F2.5-4.4 VC"));
    // A set drops duplicates, so 890 entries left means every model name is different.
    EXPECT_EQ(QSet<QString>(models.begin(), models.end()).size(), 890);
    QMap<QString, int> counts;
    for (const QString& m : models) {
        // ASSERT stops at the first character outside ASCII, so a damaged table does not flood the
        // output.
        for (QChar c : m) ASSERT_LT(c.unicode(), 128) << m.toStdString();
        EXPECT_FALSE(m.contains("  ") || m.startsWith(' ') || m.endsWith(' ')) << m.toStdString();
        // The first word is the producer: "Ricoh GXR, S10 24-72mm F2.5-4.4 VC" counts for Ricoh.
        ++counts[m.section(' ', 0, 0)];
    }
    EXPECT_EQ(counts["Canon"], 116);
    EXPECT_EQ(counts["Nikon"], 87);
    EXPECT_EQ(counts["Sony"], 72);
    EXPECT_EQ(counts["Olympus"], 66);
    int single = 0, total = 0;
    for (int n : counts) {
        // The comparison adds 1 for a producer with a single camera and 0 otherwise.
        single += n == 1;
        total += n;
    }
    EXPECT_EQ(single, 26);
    EXPECT_EQ(total, 890);
}

TEST(HDRRawformatWindow, PageListsAllProducersOrTheChosenOne)
{
    Window w;
    auto* combo = w.window.ProducerComboBox();
    ASSERT_EQ(combo->count(), 2 + 58);
    EXPECT_EQ(combo->itemText(0), "alle Hersteller");
    EXPECT_EQ(combo->itemText(2), "AgfaPhoto");
    EXPECT_TRUE(w.window.Text().isEmpty());  // filling the combo built nothing

    w.window.show();
    // Showing the window builds the page. It is copied, because Text() changes with the next
    // choice in the combo.
    QString page = w.window.Text();
    EXPECT_TRUE(
        page.startsWith("<center><p><font size=6><b>Rawformat Title (890)</b></font></p></center>"
                        "<center><p><font size=5>VERSION_NAME VERSION_NORMAL - V5.52.02653</font></p>"));
    EXPECT_FALSE(page.contains("Suchfilter"));
    EXPECT_FALSE(page.contains("KEY_MODEL_"));
    // Each producer's heading is the one underlined text of its block, so the count gives the
    // number of producers on the page.
    EXPECT_EQ(page.count("<u>"), 58);
    EXPECT_TRUE(page.contains("<u>Canon (116)</u>"));
    EXPECT_LT(page.indexOf("<u>AgfaPhoto (1)</u>"), page.indexOf("<u>Canon (116)</u>"));
    EXPECT_LT(page.indexOf("<u>SVS (1)</u>"), page.indexOf("<u>YUNEEC (1)</u>"));
    EXPECT_TRUE(
        page.contains("<u>Digital (2)</u></font></p></center><center><font size=5><p>Bolex D16</p>"
                      "<p>Bolex D16M</p></font></center>"));
    // The producer's name is cut from the front of its models: "Digital Bolex D16" is listed as
    // "Bolex D16", while "SVS625CL" keeps its leading letters because they belong to the model.
    EXPECT_TRUE(page.contains("<u>SVS (1)</u></font></p></center><center><font size=5><p>SVS625CL</p>"));

    combo->setCurrentIndex(producerIndex("Nikon") + 2);
    page = w.window.Text();
    // The title keeps the full 890 under a filter; only the heading below counts the chosen
    // producer's 87.
    EXPECT_TRUE(page.contains("Rawformat Title (890)"));
    EXPECT_TRUE(page.contains("<i>Suchfilter: Nikon</i>"));
    EXPECT_EQ(page.count("<u>"), 1);
    EXPECT_TRUE(page.contains("<u>Nikon (87)</u>"));
    EXPECT_EQ(page.count("<p>"), 2 + 1 + 1 + 87);  // title, version, filter line, heading, the models

    // The choice survives closing and reopening.
    w.window.close();
    w.window.show();
    EXPECT_EQ(combo->currentIndex(), producerIndex("Nikon") + 2);
    EXPECT_EQ(w.window.Text(), page);
    // For the 1920 x 1080 screen given above, the width is 70 percent of 1920 and the height half
    // of that width.
    EXPECT_EQ(w.window.TextBrowser()->size(), QSize(1344, 672));
}

TEST(HDRRawformatWindow, BrowserGetsTheChosenPageAndFailuresAreTold)
{
    Window w;
    w.window.show();
    w.window.ProducerComboBox()->setCurrentIndex(producerIndex("Leica") + 2);
    w.window.BrowserButton()->click();
    ASSERT_EQ(w.opened.size(), 1);
    EXPECT_EQ(w.opened[0], QUrl::fromLocalFile(w.window.HtmlFilePath()));
    QFile page(w.window.HtmlFilePath());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    // The file is compared byte by byte: the three bytes of the UTF-8 mark, the font tag, the page
    // and one line end.
    EXPECT_EQ(page.readAll(), "\xEF\xBB\xBF<font face=Arial,Verdana>" + w.window.Text().toUtf8() + "\n");
    EXPECT_TRUE(w.prompt.asked.empty());

    w.opens = false;  // the system cannot open it
    // A new script with a single answer. Assigning it also drops the old record, and the window
    // goes on using the same prompt object.
    w.prompt = ScriptedPrompt({0});
    w.window.BrowserButton()->click();
    ASSERT_EQ(w.prompt.asked.size(), 1u);
    EXPECT_TRUE(w.prompt.asked[0].text.contains("rawformat.html"));

    // The folder does not exist, so writing the page fails. The opener would accept here, so an
    // empty opened list can only mean that it was never asked.
    Window unwritable(QStringLiteral("/nonexistent-folder/"));
    unwritable.prompt = ScriptedPrompt({0});
    unwritable.window.show();
    unwritable.window.BrowserButton()->click();
    EXPECT_TRUE(unwritable.opened.empty());
    // One message for the failed write, and none for the opening that did not take place.
    EXPECT_EQ(unwritable.prompt.asked.size(), 1u);
}
