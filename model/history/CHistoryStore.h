#pragma once
// The history store: one folder of small INI files that remembers every set of images loaded into
// a new document and every project saved, with a thumbnail of the result, so that the work can be
// found and opened again. "index.ini" holds the number of the last entry (key "Index"); entry n is
// "hist_%09d.ini" with its thumbnail "image_%09d.png" beside it. All keys stand in the General
// section. At most 100 valid project entries and 250 valid image entries are kept, oldest removed
// first; entries whose project or images have gone from the disk are invalid, never listed and
// never counted.
#include <QString>
#include <QStringList>

class CExposureSeries;

class CHistoryStore {
public:
    static constexpr int kMaxProjectEntries = 100;
    static constexpr int kMaxImageEntries = 250;

    // folder: the store's folder with a trailing "/".
    explicit CHistoryStore(const QString& folder) : m_sFolder(folder) {}
    const QString& Folder() const { return m_sFolder; }

    int GetIndex() const;  // 0 when the file or the key is missing
    void SetIndex(int n);
    QString EntryPath(int n) const;
    // The thumbnail beside an entry file: "hist_" -> "image_", ".ini" -> ".png".
    static QString ThumbnailPath(const QString& entryPath);
    // Thumbnail size of a w x h result: s = sqrt(w * h / 50000) in single precision,
    // trunc(w / s) x trunc(h / s); about 50,000 pixels with the aspect kept (small results grow). Each
    // side lies within 1 .. 50,000 (results far from square lose their aspect); 1 x 1 for a side below 1.
    static void ThumbnailSize(int w, int h, int& tw, int& th);

    // Adds entry GetIndex() + 1 and returns its number: IsProject, ProjectPath (projects), Date,
    // Time, NumberOfDay, ProductFamily 0; with a series one ImagePath_%05d per exposure that is not
    // synthetic and Images; with a master CameraData, Width and Height. The thumbnail is written
    // from the 16-bit RGB result (w x h) when one is given. Then older duplicates of the entry go
    // and the limits are applied.
    int CreateEntry(bool isProject, const QString& projectPath, const CExposureSeries* series,
                    const unsigned short* result, int w, int h);

    bool IsEntryValid(int n) const;
    bool IsEntryValid(const QString& entryPath) const;
    bool IsEntryProject(int n) const;
    // Appends the paths of the valid entries 1..GetIndex(), oldest first, to the lists asked for.
    // With showProgress the loop reports on progress category 27 every 64 entries and at the end.
    void CreateLists(QStringList* projects, QStringList* images, bool wantProjects, bool wantImages,
                     bool showProgress) const;
    void Cleanup() const;
    // Deletes the entry files (not the thumbnails) of the other entries equal to entry n: the same
    // IsProject, Images, ProjectPath and image paths.
    void RemoveDoubleEntriesByIndex(int n) const;
    // Deletes the store's own files (index.ini, the entry files and their thumbnails); other files of
    // the folder stay. Nothing without a folder name.
    void ClearAll() const;

    // Accessors of one entry file, with the defaults of a missing key.
    static int GetEntryImages(const QString& entryPath);          // 1
    static int GetEntryWidth(const QString& entryPath);           // -1
    static int GetEntryHeight(const QString& entryPath);          // -1
    static unsigned GetEntryJulianDay(const QString& entryPath);  // 134217727
    static QString GetEntryCameraData(const QString& entryPath);
    static QString GetEntryProjectPath(const QString& entryPath);
    static QString GetEntryTimeDate(const QString& entryPath);       // Date + ", " + Time
    static QStringList GetEntryFilePaths(const QString& entryPath);  // empty without Images
    static bool IsEntryFileProject(const QString& entryPath);

private:
    bool writeThumbnail(const QString& path, const unsigned short* result, int w, int h) const;
    QString m_sFolder;
};
