// The category table against the shipped presets: every shipped preset carries a category key, every
// category button but "Alle", "Benutzer" and "Favouriten" finds a shipped preset, and names,
// categories and search tags of the shipped presets are translated for every language.
#include <gtest/gtest.h>

#include <QDir>
#include <QTranslator>

#include "BrelvioTestPaths.h"
#include "CPostProcessing.h"
#include "CPresetCategories.h"

namespace {

// Reads the pp_v2_ preset files of the data folder from disk through CPostProcessing and holds
// their category, display name and search tag against the category table and the translation
// files. Each test builds its own list with shippedPresets, so no state is shared and the tests
// can run in any order. A new preset file is picked up by its name alone and has to meet both
// tests.
QVector<CPostProcessing> shippedPresets()
{
    QVector<CPostProcessing> presets;
    const QDir settings(QString(BRELVIO_DATA_DIR) + "/settings");
    for (const QString& file : settings.entryList({"pp_v2_*.ini"}, QDir::Files)) {
        CPostProcessing p;
        // FromSettings takes no path, so the file has to be set on the preset first.
        p.SetSettingsPath(settings.filePath(file));
        p.FromSettings();
        presets.append(p);
    }
    return presets;
}

}  // namespace

TEST(PresetCategories, ShippedPresetsCoverEveryCategoryKey)
{
    const QVector<CPostProcessing> presets = shippedPresets();
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(presets.isEmpty());
    for (const CPostProcessing& p : presets) {
        SCOPED_TRACE(p.m_sSettingsPath.toStdString());
        EXPECT_TRUE(CPresetCategories::IsKey(p.m_sCategory)) << p.m_sCategory.toStdString();
        // The table has a "user" entry as well, so being a key is not enough for a shipped preset.
        EXPECT_NE(p.m_sCategory, "user");
    }
    const auto& table = CPresetCategories::Table();
    // These three entries are checked by position because the loop below leaves them out and uses
    // two of them as its bounds.
    EXPECT_STREQ(table[CPresetCategories::kAll].key, "");
    EXPECT_STREQ(table[CPresetCategories::kUser].key, "user");
    EXPECT_STREQ(table[CPresetCategories::kFavourites].key, "favourites");
    // Only entries strictly between kUser and kFavourites are required to have a preset, so the
    // order of the table matters: a category placed after kFavourites would not be checked.
    for (int i = CPresetCategories::kUser + 1; i < CPresetCategories::kFavourites; ++i) {
        const QString key = QString::fromLatin1(table[std::size_t(i)].key);
        SCOPED_TRACE(key.toStdString());
        EXPECT_TRUE(std::any_of(presets.begin(), presets.end(),
                                [&](const CPostProcessing& p) { return p.m_sCategory == key; }));
    }
    EXPECT_FALSE(CPresetCategories::IsKey("Natur"));
    EXPECT_FALSE(CPresetCategories::IsKey("Natural")) << "keys compare exactly";
}

TEST(PresetCategories, ShippedPresetTextsAreTranslated)
{
    const QVector<CPostProcessing> presets = shippedPresets();
    for (const char* locale : {"de_DE", "en_GB", "fr_FR"}) {
        SCOPED_TRACE(locale);
        QTranslator translator;
        ASSERT_TRUE(translator.load(QString("brelvio_") + locale, QString(BRELVIO_DATA_DIR) + "/translations/"));
        for (const CPostProcessing& p : presets) {
            SCOPED_TRACE(p.m_sDisplayName.toStdString());
            // Asks this translator directly, without installing it in an application. QTranslator
            // returns an empty string for a text it does not know, so the isEmpty checks find
            // missing entries.
            const auto translated = [&](const char* context, const QString& text) {
                return translator.translate(context, text.toUtf8().constData());
            };
            EXPECT_FALSE(translated("PPPresetCategory", p.m_sCategory).isEmpty());
            EXPECT_NE(translated("PPPresetCategory", p.m_sCategory), p.m_sCategory) << "a key gets a real text";
            EXPECT_FALSE(translated("PPPreset", p.m_sDisplayName).isEmpty());
            EXPECT_FALSE(translated("PPPresetCategory", p.m_sSearchTag).isEmpty());
            // Names and tags may read the same in German, so only the other languages must differ
            // from the source text. The category above must differ in German too, because its
            // source is a key.
            if (QString(locale) != "de_DE") {
                EXPECT_NE(translated("PPPreset", p.m_sDisplayName), p.m_sDisplayName);
                EXPECT_NE(translated("PPPresetCategory", p.m_sSearchTag), p.m_sSearchTag);
            }
        }
        for (const CPresetCategories::SCategory& c : CPresetCategories::Table())
            EXPECT_FALSE(translator.translate("HDRPresetsDockWidget", c.caption).isEmpty()) << c.caption;
    }
}
