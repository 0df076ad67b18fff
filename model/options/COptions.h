#pragma once
// COptions: the process-wide run-time switches (work on preview-size buffers, recalculate at
// once) and the user-interface locale with its translator. language.ini in the per-user folder
// holds the locale ("locale" in the general section); it is read and written here, by the
// "-InitializeAndExit" start and by the host plug-in.
//
// Threading: created and changed on the GUI thread; worker code only reads the two switches.
#include <QString>
#include <QStringList>
#include <QTranslator>

class COptions {
public:
    // The accepted locales, in the order of preference used when a translation is missing.
    static const QStringList LOCALES;

    // The one instance, created with the start values on first use.
    static COptions* getInstance();
    // Deletes the instance; harmless when there is none.
    static void destroy();

    // Resets both switches to true and chooses the locale: language.ini when it exists, else the
    // system locale with regional variants mapped to an accepted one (others become "en_GB");
    // falls back to the first accepted locale with a translation; loads the translation, prints
    // "Selected Locale: <locale>" and writes the locale back to language.ini.
    void init();
    // The same with a given system locale name in place of the system's.
    void init(const QString& systemLocale);

    // True when the text is exactly one of LOCALES.
    static bool CheckValidLocale(const QString& locale);
    // True when the locale's translation file loads and translates "VERSION_NAME" of the context
    // "Program" to a non-empty text. The instance is not changed.
    static bool IsLocaleAvailable(const QString& locale);
    // Stores a valid locale in language.ini and m_sLocale; an invalid one is ignored. The
    // translator is not reloaded: the language changes with the next start.
    void SetLocale(const QString& locale);

    // The system locale name with regional variants replaced by accepted locales (case ignored).
    static QString MapRegionalLocale(const QString& systemLocale);

    // Where language.ini lives: "<home>/Brelvio 5/language.ini".
    static QString LanguageFilePath();
    // Folder of the translation files "brelvio_<locale>.qm" (with a trailing "/"): the data
    // folder's "translations" folder; tests may set another one (empty restores the default).
    static QString TranslationFolder();
    static void SetTranslationFolder(const QString& folder);

    QTranslator& GetTranslator() { return m_translator; }
    const QString& GetLocale() const { return m_sLocale; }

    // Work on the preview-size buffers (true) or the full-size ones.
    bool m_bPreviewBuffer = true;
    // Recalculate results after every change.
    bool m_bRealTime = true;

private:
    COptions() = default;
    ~COptions() = default;
    COptions(const COptions&) = delete;
    COptions& operator=(const COptions&) = delete;

    static bool LoadTranslation(QTranslator& translator, const QString& locale);

    QString m_sLocale;
    QTranslator m_translator;

    static COptions* m_pInstance;
};
