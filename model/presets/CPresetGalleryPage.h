#pragma once
// CPresetGalleryPage: the names and the HTML page of a preset gallery: the dated gallery folder, the
// image folder "images/<C>/" and the image names built from sanitised texts (no "/", "\", "..", or
// control characters, so no file lands outside that folder), and the page that shows the images in
// tables of four with links to the full pictures. Every text on the page is HTML-escaped and every
// link percent-encoded: preset names, the category and the camera model come from files and pictures.
#include <QDateTime>
#include <QString>
#include <QStringList>

class CPresetGalleryPage {
public:
    struct SContent {
        QString title;        // program name and version
        QString galleryWord;  // the translated "Gallery"
        QString category;     // C, already sanitised (ImageFolderName)
        QString cameraWord;   // the translated "Kamera"
        QString cameraModel;  // shown when longer than one character
        QString isoWord;      // the translated "ISO"
        int iso = 0;          // shown when above 0
        QStringList imageNames;  // file names in page order, the HDR image first
        QString createdWith;     // the translated "created with"
        QString webAddress;      // the product's page in the footer link
        QString version;         // the build shown in the footer
        QString date;            // the footer's date text
        bool charset = true;     // writes the UTF-8 declaration (all builds but Windows)
    };

    CPresetGalleryPage() = delete;

    // text with "/", "\" and control characters replaced by "_" and every ".." by "_"; "_" when empty.
    static QString SafeName(const QString& text);
    // The image folder's name C: the sanitised category caption, or "gallery" when it has fewer than
    // two characters.
    static QString CategoryName(const QString& caption);
    // "<program> Gallery YYYYMMDD_HHMMSS".
    static QString FolderName(const QString& programName, const QDateTime& now);
    // "%03d_" + the sanitised name + ".jpg".
    static QString ImageName(int number, const QString& name);
    // The name without ".jpg" and without its "NNN_".
    static QString Caption(const QString& imageName);
    // The page relative to the gallery folder: "images/<C>/".
    static QString RelativeFolder(const QString& category) { return QStringLiteral("images/") + category + '/'; }

    static QString Html(const SContent& content);
    // Writes Html(content) to path as UTF-8, replacing an older file; false when it could not be written.
    static bool Write(const QString& path, const SContent& content);
};
