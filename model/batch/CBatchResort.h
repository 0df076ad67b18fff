#pragma once
// CBatchResort: the resort mode of the batch window. Instead of merging, the image files of each checked
// series are copied into the target folder (or a folder per series inside it) under names built from a
// name mask; with "delete originals" a source goes once its copy is in place. Plain file work on values:
// the window walks its series slots and reports each failure this class returns in the run's progress
// window, so nothing fails unnoticed.
//
// Name mask: a text over the letters A to Z in both cases, digits and "-+()_ #&$". Each run of "#" is a
// number field, written in decimal with leading zeros to at least as many digits as the run is long. The
// fields take, in order, the series number, the image number and then 0; a mask without a field gets
// "_<series, 3 digits>_<image, 2 digits>" appended, a mask with one field "_<image, 2 digits>".
//
// A copy never overwrites: it goes to a temporary name in the target's folder (QFile::copy), is checked
// against the source's size and renamed into place, and is removed when any step fails. A source is
// deleted only after its copy exists under the new name with the source's size.
//
// Threading: any one thread; the window runs it on the GUI thread inside the run's progress scope.
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class CBatchResort {
public:
    // "Namensmaske:" of a fresh default.
    static QString DefaultMask() { return QStringLiteral("Name_###_##"); }
    // Every character a mask may hold.
    static QString AllowedCharacters();
    // text with every character outside AllowedCharacters (a surrogate pair counts as one) turned into "_".
    static QString FilterMask(const QString& text);
    // The file name, without extension, of image `image` of series `series` under mask (filtered first).
    // Fields after the sixth show 0.
    static QString NameFromMask(const QString& mask, int series, int image);
    // A series title as one plain folder name: "/", backslashes and control characters become "_", and a
    // name that is empty or only dots becomes as many "_" (at least one), so it never leaves its parent.
    static QString FolderName(const QString& title);

    struct SOptions {
        QString targetFolder;            // "Zielordner:" as typed; backslashes count as "/"
        QString mask;                    // "Namensmaske:"
        bool subfolderPerSeries = true;  // "Unterverzeichnis pro Sequenz anlegen"
        bool deleteOriginals = false;    // "Originaldateien löschen"
    };

    enum class EFailure {
        eFolder,        // the target folder (or the series' folder) is missing, not absolute or cannot be made
        eTargetExists,  // a file of the new name exists already: it stays as it is
        eCopy,          // the copy step failed (source unreadable, folder not writable, disk full)
        eIncomplete,    // the copy does not have the source's size; it was removed
        eRename,        // the finished copy could not take its new name; it was removed
        eDelete,        // the source could not be deleted after its copy was in place
    };
    struct SFailure {
        EFailure kind;
        QString source;
        QString target;  // the new path (eFolder: the folder)
    };
    // One file of a series: the source path and its new path.
    struct SCopy {
        QString source;
        QString target;
    };
    // What one series will do, worked out before anything is copied.
    struct SPlan {
        QString folder;           // where the copies go, ending in "/"
        bool makeFolder = false;  // the series' own folder, made before the first copy
        QVector<SCopy> copies;
        QVector<SFailure> failures;  // files refused by the checks; they are not copied
    };
    struct SResult {
        int copied = 0;
        int deleted = 0;
        QVector<SFailure> failures;
    };
    // Copies source to target and tells whether it did; may leave a partial target behind on failure.
    using CopyStep = std::function<bool(const QString& source, const QString& target)>;

    // copy: the copy step; empty: QFile::copy. Tests put in one that fails part-way.
    explicit CBatchResort(SOptions options, CopyStep copy = {});

    const SOptions& Options() const { return m_options; }
    // The plan of series number `series` titled `title` with its files in order (image numbers 1, 2, ...,
    // counting every file). A target folder that is empty, relative or missing refuses every file.
    SPlan Plan(int series, const QString& title, const QStringList& files) const;
    // Carries the plan out; the plan's own failures come first in the result.
    SResult Run(const SPlan& plan) const;
    SResult CopySeries(int series, const QString& title, const QStringList& files) const
    {
        return Run(Plan(series, title, files));
    }
    // One line for the progress window, translated in the context "CBatchResort".
    static QString Describe(const SFailure& failure);

private:
    // Copies one file; appends its failure when it fails. True when the copy is in place.
    bool copyOne(const SCopy& copy, QVector<SFailure>& failures) const;

    SOptions m_options;
    CopyStep m_copy;
};
