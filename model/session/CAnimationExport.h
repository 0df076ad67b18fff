#pragma once
// CAnimationExport: the open series shared as an animation (the frames of CAnimationFrames). The web animation
// asks for a folder P, shows the crop window and writes P/<name>_html_YYYYMMDD_hhmmss/ImageSequence/0000.jpg ...
// and the player page "Web.html" beside them; the video asks for a movie file, writes the frames letterboxed to
// 800 x 600 as "%04d.jpg" into the settings folder, packs them into the movie (CMovWriter) and removes them. Each
// frame goes through the result writer. The result is opened for the user only when it was written whole;
// anything that stops a run halfway is told to the user, and the frames of a failed run are removed.
//
// What it needs of the windows comes through IHost; every question goes through the prompt. GUI thread (the
// engine's task pool runs the rows).
#include <functional>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "SCropData.h"

class CAnimationFrames;
class CDocumentSession;
class ICaptionRaster;
class IPrompt;

class CAnimationExport {
public:
    static constexpr int kProgressCategory = 14;

    class IHost {
    public:
        virtual ~IHost() = default;
        // The folder the dialogs start in: the configured results folder, else the remembered one.
        virtual QString StartFolder() const = 0;
        virtual SCropResult ShowCropWindow() = 0;
        virtual void CountUsage(const QString& key) = 0;
        // Runs work inside the progress window titled title.
        virtual void WithProgress(const QString& title, const std::function<void()>& work) = 0;
        // Hands file to the desktop's default application; false when that could not be started.
        virtual bool Open(const QString& file) = 0;
        // The clock of the names and of the page.
        virtual QDateTime Now() const = 0;
    };

    // The arguments of both operations (the web-animation panel passes no metadata and the automatic size).
    struct SRequest {
        bool copyMetadata = false;  // every frame takes the master exposure's metadata
        int quality = 80;           // 1..99 the JPEG quality, any other value the options'
        int frameWidth = 0;         // 0 or less: the automatic size
        QString author;
        QString title;
    };

    // caption: paints the frames' captions (none: captions are left out).
    CAnimationExport(CDocumentSession& session, IPrompt& prompt, IHost& host, const ICaptionRaster* caption = nullptr);

    // The web animation; the page's path when it was written and handed to the desktop, else empty.
    QString Web(const SRequest& request);
    // The video; the movie's path when it was written and handed to the desktop, else empty.
    QString Video(const SRequest& request);

    // The quality the panel's slider value (10..100) stands for: clamped to 1..100.
    static int QualityOfSlider(int value);
    // "<programName>_html_YYYYMMDD_hhmmss" and "<programName>_YYYYMMDD_hhmmss".
    static QString WebFolderName(const QString& programName, const QDateTime& when);
    static QString MovieBaseName(const QString& programName, const QDateTime& when);

private:
    void warn(const QString& text, const QString& detail) const;
    QString master(bool copyMetadata) const;
    // Writes every frame to fileOf(k) through the result writer (width x height, crop may be null), the files
    // written into written, progress in category 14. The first file that could not be written, else empty.
    QString writeFrames(CAnimationFrames& frames, const std::function<QString(int)>& fileOf, const SRequest& request,
                        int width, int height, const SCropData* crop, QStringList& written) const;

    CDocumentSession& m_session;
    IPrompt& m_prompt;
    IHost& m_host;
    const ICaptionRaster* m_pCaption;
};
