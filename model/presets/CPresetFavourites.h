#pragma once
// CPresetFavourites: the favourite presets, kept in "favourites.ini" of the per-user folder. Despite
// its name a plain UTF-8 text file: one preset file path per line, each ended by "\n", stored exactly
// as the presets dock holds the paths (full paths). A file that cannot be read is an empty list.
// The file is replaced whole (CSafeFile): a failed write leaves the previous list in place.
//
// Threading: GUI thread only.
#include <QString>
#include <QStringList>

class CPresetFavourites {
public:
    // userFolder: the per-user folder with its trailing "/".
    explicit CPresetFavourites(const QString& userFolder);

    QString FilePath() const { return m_sFilePath; }
    // The listed paths in file order.
    QStringList Paths() const;
    // Whether a line equals path, letter case ignored.
    bool Contains(const QString& path) const;
    // Appends path unless a line equals it with letter case ignored, then writes the list.
    // False when the file could not be written.
    bool Add(const QString& path);
    // Removes every line that equals path exactly (letter case counts), then writes the list.
    // False when the file could not be written.
    bool Remove(const QString& path);

private:
    bool write(const QStringList& paths) const;

    QString m_sFilePath;
};
