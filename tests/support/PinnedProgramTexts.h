// A translator that gives the program's name and edition fixed texts ("Brelvio 5", "Pro"); every other
// text shows as it is.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTranslator>

class PinnedProgramTexts : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) == "Program" && QByteArray(source) == "VERSION_NAME") return "Brelvio 5";
        if (QByteArray(context) == "Program" && QByteArray(source) == "VERSION_NORMAL") return "Pro";
        return QString();
    }
    bool isEmpty() const override { return false; }
};
