// The translation sources and the files compiled from them: every entry of the three sources is one text
// with one translation, and every text the German source lists comes out of the compiled English and French
// files translated. An entry that holds two texts (as a merge of two edits can leave it) loses one of them in
// the compiled file, and that text then shows in German.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

#include "BrelvioTestPaths.h"

namespace {

struct SEntry {
    QString context;
    QString source;
    int sources = 0;
    int translations = 0;
};

std::vector<SEntry> entriesOf(const QString& path)
{
    std::vector<SEntry> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return entries;
    QXmlStreamReader xml(&file);
    QString context;
    bool inName = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("context")) context.clear();
            inName = name == QLatin1String("name");
            if (name == QLatin1String("message")) entries.push_back({context, {}, 0, 0});
            if (name == QLatin1String("source") && !entries.empty()) {
                ++entries.back().sources;
                if (entries.back().source.isEmpty()) entries.back().source = xml.readElementText();
            }
            if (name == QLatin1String("translation") && !entries.empty()) ++entries.back().translations;
        } else if (xml.isCharacters() && inName) {
            context += xml.text();
        } else if (xml.isEndElement()) {
            inName = false;
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

QString sourcePath(const char* locale)
{
    return QString(TestFolders::Source()) + "/resources/translations/brelvio_" + locale + ".ts";
}

}  // namespace

TEST(TranslationFiles, EveryEntryIsOneTextWithOneTranslation)
{
    for (const char* locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        const std::vector<SEntry> entries = entriesOf(sourcePath(locale));
        ASSERT_GT(entries.size(), 1000u);
        for (const SEntry& e : entries) {
            EXPECT_EQ(e.sources, 1) << e.context.toStdString() << ": " << e.source.toStdString();
            EXPECT_EQ(e.translations, 1) << e.context.toStdString() << ": " << e.source.toStdString();
        }
    }
}

TEST(TranslationFiles, EveryGermanTextIsTranslatedInTheCompiledEnglishAndFrench)
{
    const std::vector<SEntry> german = entriesOf(sourcePath("de_DE"));
    ASSERT_GT(german.size(), 1000u);
    for (const char* locale : {"brelvio_en_GB", "brelvio_fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString::fromLatin1(locale), QString(BRELVIO_DATA_DIR) + "/translations/"));
        int missing = 0;
        for (const SEntry& e : german) {
            const QByteArray context = e.context.toUtf8(), source = e.source.toUtf8();
            if (!translator.translate(context.constData(), source.constData()).isEmpty()) continue;
            if (++missing <= 20) ADD_FAILURE() << e.context.toStdString() << ": " << e.source.toStdString();
        }
        EXPECT_EQ(missing, 0);
    }
}

TEST(TranslationFiles, NoToolTipKeyIsShownAsItsOwnText)
{
    // A tool tip is looked up by a key ("tooltip " and a name); a translation that keeps the key shows it.
    const std::vector<SEntry> german = entriesOf(sourcePath("de_DE"));
    ASSERT_GT(german.size(), 1000u);
    for (const char* locale : {"brelvio_de_DE", "brelvio_en_GB", "brelvio_fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString::fromLatin1(locale), QString(BRELVIO_DATA_DIR) + "/translations/"));
        int keys = 0;
        for (const SEntry& e : german) {
            if (!e.source.startsWith(QLatin1String("tooltip "), Qt::CaseInsensitive)) continue;
            ++keys;
            const QByteArray context = e.context.toUtf8(), source = e.source.toUtf8();
            const QString shown = translator.translate(context.constData(), source.constData());
            EXPECT_FALSE(shown.startsWith(QLatin1String("tooltip "), Qt::CaseInsensitive))
                << e.context.toStdString() << ": " << shown.toStdString();
        }
        EXPECT_GT(keys, 100);
    }
}
