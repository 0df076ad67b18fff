// collapsibles.ini: the stored open states read back, the forms of a file that give nothing, the rewrite of a
// damaged file and the reported failure to write.
#include "CCollapsiblesFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

}  // namespace

TEST(CCollapsiblesFile, ReadsWhatItWroteAndNothingFromFilesWithoutStates)
{
    QTemporaryDir dir;
    const CCollapsiblesFile file(dir.path() + "/");
    EXPECT_EQ(file.Path(), dir.path() + "/collapsibles.ini");
    using S = CCollapsiblesFile::States;
    EXPECT_EQ(file.Read(), S{});  // no file yet

    ASSERT_TRUE(file.Write({true, false, false}));
    EXPECT_EQ(file.Read(), (S{true, false, false}));
    QFile written(file.Path());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("[PostProcessingDock]")) << text.constData();
    EXPECT_TRUE(text.contains("ToneMapping=true") && text.contains("PostProcess=false") && text.contains("Radar=false"))
        << text.constData();

    struct Case {
        const char* name;
        QByteArray text;
        S expected;
    };
    const Case cases[] = {
        {"one key", "[PostProcessingDock]\nRadar=false\n", S{std::nullopt, std::nullopt, false}},
        {"values that are no states", "[PostProcessingDock]\nToneMapping=0\nPostProcess=yes\nRadar=\n", S{}},
        {"keys of another group", "[Other]\nRadar=false\n", S{}},
        {"damaged", "[PostProcessingDock\nRadar=false\n\x01\x02[\n", S{}},
        {"empty", "", S{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeText(file.Path(), c.text);
        EXPECT_EQ(file.Read(), c.expected);
        // Whatever the file held, closing writes all three states.
        ASSERT_TRUE(file.Write({false, true, true}));
        EXPECT_EQ(file.Read(), (S{false, true, true}));
    }
}

TEST(CCollapsiblesFile, AFileThatCannotBeWrittenIsReported)
{
    QTemporaryDir dir;
    const CCollapsiblesFile file(dir.path() + "/");
    // A folder in the file's place can be neither read nor written, whoever runs the test.
    ASSERT_TRUE(QDir(dir.path()).mkdir("collapsibles.ini"));
    EXPECT_EQ(file.Read(), CCollapsiblesFile::States{});
    testing::internal::CaptureStdout();
    EXPECT_FALSE(file.Write({true, true, true}));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("collapsibles.ini: " + file.Path().toStdString() + " could not be written"), std::string::npos)
        << out;
}
