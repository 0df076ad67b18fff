/*
 * Chooses the user-interface locale at start, loads its translation and remembers the choice. init
 * takes the locale from language.ini or from the system, checks it against LOCALES and loads the
 * translation; if that lacks the probe text, it goes through LOCALES for one that has it.
 * SetLocale then stores the result, so the next start reads it from the file.
 */
#include "COptions.h"

#include <cstdio>

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include "CIniStore.h"
#include "Platform.h"

COptions* COptions::m_pInstance = nullptr;
const QStringList COptions::LOCALES = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES"};

namespace {
// Empty stands for the default folder; SetTranslationFolder fills it.
QString g_translationFolder;

struct SRegionalMap {
    const char* from;
    const char* to;
};
const SRegionalMap kRegional[] = {
    {"de_AT", "de_DE"}, {"de_CH", "de_DE"}, {"de_LU", "de_DE"}, {"de_LI", "de_DE"}, {"en_AU", "en_GB"},
    {"en_BZ", "en_GB"}, {"en_CA", "en_GB"}, {"en_CB", "en_GB"}, {"en_IN", "en_GB"}, {"en_IE", "en_GB"},
    {"en_JM", "en_GB"}, {"en_NZ", "en_GB"}, {"en_PH", "en_GB"}, {"en_ZA", "en_GB"}, {"en_TT", "en_GB"},
    {"fr_BE", "fr_FR"}, {"fr_CA", "fr_FR"}, {"fr_LU", "fr_FR"}, {"fr_CH", "fr_FR"},
};
}  // namespace

COptions* COptions::getInstance()
{
    if (!m_pInstance) m_pInstance = new COptions;
    return m_pInstance;
}

void COptions::destroy()
{
    // Pointers handed out by getInstance dangle after this. The next getInstance builds a new
    // object, whose locale is empty until init or SetLocale.
    delete m_pInstance;
    m_pInstance = nullptr;
}

QString COptions::LanguageFilePath() { return QDir::homePath() + "/" + Platform::kUserFolderName + "/language.ini"; }

QString COptions::TranslationFolder()
{
    if (!g_translationFolder.isEmpty()) return g_translationFolder;
    const QString base = Platform::kBuild.translationsInWorkingFolder
                             ? QDir::currentPath()
                             : QCoreApplication::applicationDirPath() + "/" + Platform::kDataFolderFromExecutable;
    return QDir::cleanPath(base) + Platform::kTranslationsFolder;
}

void COptions::SetTranslationFolder(const QString& folder)
{
    g_translationFolder = folder;
    if (!g_translationFolder.isEmpty() && !g_translationFolder.endsWith('/')) g_translationFolder += '/';
}

bool COptions::CheckValidLocale(const QString& locale) { return LOCALES.contains(locale); }

bool COptions::LoadTranslation(QTranslator& translator, const QString& locale)
{
    // QTranslator also tries shortened names, such as brelvio_de for brelvio_de_DE, so a load can
    // succeed without the exact file.
    return translator.load("brelvio_" + locale, TranslationFolder());
}

bool COptions::IsLocaleAvailable(const QString& locale)
{
    QTranslator translator;
    if (!LoadTranslation(translator, locale)) return false;
    return !translator.translate("Program", "VERSION_NAME").isEmpty();
}

QString COptions::MapRegionalLocale(const QString& systemLocale)
{
    QString locale = systemLocale;
    // Replaces inside the text: de_at becomes de_DE, but de_AT.UTF-8 becomes de_DE.UTF-8, which
    // CheckValidLocale turns down.
    for (const SRegionalMap& m : kRegional) locale.replace(m.from, m.to, Qt::CaseInsensitive);
    return locale;
}

void COptions::init() { init(QLocale::system().name()); }

void COptions::init(const QString& systemLocale)
{
    m_bPreviewBuffer = true;
    m_bRealTime = true;

    QString locale;
    if (CIniStore::Exists(LanguageFilePath())) {
        locale = CIniStore(LanguageFilePath()).String(QStringLiteral("locale"));
    } else {
        locale = MapRegionalLocale(systemLocale);
    }
    // An empty or unknown entry in language.ini ends up here too; the system locale is not
    // consulted in that case.
    if (!CheckValidLocale(locale)) locale = "en_GB";

    LoadTranslation(m_translator, locale);
    if (m_translator.translate("Program", "VERSION_NAME").isEmpty()) {
        for (const QString& candidate : LOCALES) {
            if (IsLocaleAvailable(candidate)) {
                locale = candidate;
                // IsLocaleAvailable loaded the file into a translator of its own, so the member
                // has to load it again. If no candidate fits, the locale stays as it was.
                LoadTranslation(m_translator, locale);
                break;
            }
        }
    }

    std::printf("Selected Locale: %s\n", locale.toUtf8().constData());
    std::fflush(stdout);
    SetLocale(locale);
}

void COptions::SetLocale(const QString& locale)
{
    if (!CheckValidLocale(locale)) return;
    CIniStore ini(LanguageFilePath());
    ini.SetValue(QStringLiteral("locale"), locale);
    ini.Sync();
    m_sLocale = locale;
}
