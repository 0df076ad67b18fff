#pragma once
// CPresetImportReport: the rich text that tells the user, after a preset import, which files were
// taken and why the others were not. Five sections in this order, each used only when it got a file:
// imported (heading in "#5fbf5f"), already present, incompatible, faulty and add-on presets (headings
// in "#bf5f5f"). A section is its colour tag, the heading, one "<br/> - <name>" per file (the
// incompatible ones "<br/> -  <name>", two blanks) and "</font>"; "<br/><br/>" stands between two
// used sections. Names are shown escaped, so a file name never becomes markup.
//
// Threading: any thread; the object is not shared.
#include <QString>
#include <QStringList>
#include <array>

class CPresetImportReport {
public:
    // The name shown for a chosen path: the text after its last "/" or "\" (a backslash is a name
    // character on this system, but a name from another one may still carry it as a separator).
    static QString ShownName(const QString& path);

    // A file with its CPresetImportCheck code.
    void Add(int code, const QString& name);
    // An importable file whose copy failed: listed as faulty with the reason.
    void AddFailed(const QString& name, const QString& reason);
    QString Text() const;

private:
    enum ESection { eIMPORTED, ePRESENT, eINCOMPATIBLE, eFAULTY, eADDON, eSECTIONS };
    void append(ESection section, const QString& line);
    std::array<QStringList, eSECTIONS> m_lines;
};
