#pragma once
// CSealedTextDocument: the text document of every rich-text view that shows values from files, packages or
// servers. Qt's own document fetches whatever a text names (style-sheet links, "@import", pictures,
// backgrounds) from the disk, so a name such as /dev/zero or a FIFO would make the view read without end or
// wait for ever. This one loads nothing but the program's embedded resources (":/", "qrc:") and regular files
// inside the folders it is given, named relatively (the program's own pictures); every other name gives an
// empty resource, and a picture one transparent pixel (the text layout would read a picture without data from
// the disk by its name).
#include <QStringList>
#include <QTextDocument>

class QTextEdit;

class CSealedTextDocument : public QTextDocument {
    Q_OBJECT
public:
    // folders: where relative names may lead (absolute paths); none for embedded resources only.
    explicit CSealedTextDocument(QObject* parent = nullptr, const QStringList& folders = {});

    // Gives edit a sealed document (a child of edit, with edit's font) in place of its own, before any text
    // is set; returns it.
    static CSealedTextDocument* Seal(QTextEdit* edit, const QStringList& folders = {});

    const QStringList& Folders() const { return m_slFolders; }
    void SetFolders(const QStringList& folders) { m_slFolders = folders; }
    // The sealed document of edit; null when it has none.
    static CSealedTextDocument* Of(const QTextEdit* edit);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    // The embedded resource or the regular file inside the folders that name gives; invalid for any other.
    QVariant loadAllowed(const QUrl& name) const;

    QStringList m_slFolders;
};
