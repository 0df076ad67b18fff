// The program's translations of one language ("de_DE", "en_GB", "fr_FR"), installed in the
// application for the life of the object, as the program installs them at its start.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include "BrelvioTestPaths.h"

class ProgramLanguage {
public:
    explicit ProgramLanguage(const QString& locale)
        : m_bLoaded(m_translator.load(QStringLiteral("brelvio_%1").arg(locale),
                                      QString(BRELVIO_DATA_DIR) + "/translations/"))
    {
        if (m_bLoaded) QCoreApplication::installTranslator(&m_translator);
    }
    ~ProgramLanguage() { QCoreApplication::removeTranslator(&m_translator); }
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    bool Loaded() const { return m_bLoaded; }

private:
    QTranslator m_translator;
    bool m_bLoaded;
};
