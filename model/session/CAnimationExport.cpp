/*
 * Exports the open series as a web page with an image sequence or as a movie. Both ways build the
 * frames first, ask for a destination, save the frames as numbered JPEG files inside a progress
 * run, and then write the page or the movie from them. Errors are collected as a text and a path
 * during the run and shown after it. The web export keeps its frames as part of the result, while
 * the video export deletes them once the movie writer is done.
 */
#include "CAnimationExport.h"

#include <algorithm>
#include <iostream>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "CAnimationFrames.h"
#include "CDocumentSession.h"
#include "CExposure.h"
#include "CExposureSeries.h"
#include "CMovWriter.h"
#include "CProgress.h"
#include "CResultWriter.h"
#include "CWebAnimationPage.h"
#include "IPrompt.h"
#include "MP_Task.h"

namespace {

constexpr const char* kImageFolder = "ImageSequence";

// Texts are looked up in the HDRMainWindow translation context, so a new text needs its
// translation entry there.
QString windowText(const char* text) { return QCoreApplication::translate("HDRMainWindow", text); }

QString stamp(const QDateTime& when)
{
    // Gives year, month and day as eight digits, an underscore and the time without its colons,
    // which Windows does not allow in file names: 14:07:09 becomes 140709.
    const QDate d = when.date();
    return QString::asprintf("%04d%02d%02d_", d.year(), d.month(), d.day()) +
           when.time().toString(Qt::TextDate).remove(QLatin1Char(':'));
}

// "title - author" when both are given, else the one given.
QString captionText(const QString& title, const QString& author)
{
    if (!title.isEmpty() && !author.isEmpty()) return title + QStringLiteral(" - ") + author;
    return title.isEmpty() ? author : title;
}

// The frames of the open series: its exposures and the shown result at the merged picture's size.
std::unique_ptr<CAnimationFrames> framesOf(const CDocumentSession& session, CAnimationFrames::EKind kind,
                                           int frameWidth)
{
    // Null means there is nothing to export or no memory for it: no series or an empty one, no
    // merged picture, a result of another size, or a failed Allocate. Both exports then end
    // without a message.
    const CExposureSeries* series = session.Series();
    if (!series || series->Count() < 1) return nullptr;
    int width = 0, height = 0, rw = 0, rh = 0;
    if (!session.MergedBuffer(&width, &height)) return nullptr;
    const unsigned short* result = session.ResultBuffer(session.MergeView(), &rw, &rh);
    // The frames take a single width and height for the exposures and the result, so a result of a
    // different size cannot be used.
    if (rw != width || rh != height) return nullptr;
    std::vector<const unsigned short*> exposures;
    for (int i = 0; i < series->Count(); ++i) exposures.push_back(series->GetExposureBuffer(i));
    auto frames = std::make_unique<CAnimationFrames>(kind, frameWidth, std::move(exposures), result, width, height);
    if (!frames->Allocate()) return nullptr;
    return frames;
}

void removeFiles(const QStringList& files, bool report)
{
    for (const QString& file : files) {
        // Files that are already gone are passed over without a report line.
        if (!QFileInfo::exists(file)) continue;
        const bool removed = QFile::remove(file);
        if (report) std::cout << "Removed: " << (removed ? 1 : 0) << " - " << file.toLocal8Bit().constData() << std::endl;
    }
}

}  // namespace

CAnimationExport::CAnimationExport(CDocumentSession& session, IPrompt& prompt, IHost& host,
                                   const ICaptionRaster* caption)
    : m_session(session), m_prompt(prompt), m_host(host), m_pCaption(caption)
{}

int CAnimationExport::QualityOfSlider(int value) { return std::clamp(value, 1, 100); }

QString CAnimationExport::WebFolderName(const QString& programName, const QDateTime& when)
{
    return programName + QStringLiteral("_html_") + stamp(when);
}

QString CAnimationExport::MovieBaseName(const QString& programName, const QDateTime& when)
{
    return programName + QLatin1Char('_') + stamp(when);
}

void CAnimationExport::warn(const QString& text, const QString& detail) const
{
    // The single button leaves nothing to choose, so the answer is ignored.
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eWarning;
    q.title = windowText("Warnung");
    q.text = text;
    q.informativeText = detail;
    q.buttons = {windowText("Ok")};
    q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    m_prompt.Ask(q);
}

QString CAnimationExport::master(bool copyMetadata) const
{
    const CExposureSeries* series = m_session.Series();
    // An empty path stands for no metadata source, both when copying is switched off and when the
    // series has no master.
    return copyMetadata && series && series->Master() ? series->Master()->m_sFilePath : QString();
}

// Returns an empty string on success, otherwise the path of the frame that failed, which the
// callers show as the detail of the warning. It stops at the first failure.
QString CAnimationExport::writeFrames(CAnimationFrames& frames, const std::function<QString(int)>& fileOf,
                                      const SRequest& request, int width, int height, const SCropData* crop,
                                      QStringList& written) const
{
    const int count = frames.Count();
    for (int k = 0; k < count; ++k) {
        const QString file = fileOf(k);
        const unsigned short* picture = frames.Frame(k);
        if (!picture || !CResultWriter(m_session.Series(), m_pCaption)
                             .Save(file, picture, request.quality, false, width, height,
                                   master(request.copyMetadata), crop))
            return file;
        // A path is added only after its save succeeded, so the list holds finished frames in
        // playing order.
        written << file;
        // The frames fill the bar up to 0.995 and the callers send the final 1.0 after the page or
        // movie. With 10 frames, the fifth reports 0.4975.
        CProgress::AddMessage(kProgressCategory, float(k + 1) / float(count) * 0.995f);
    }
    return {};
}

QString CAnimationExport::Web(const SRequest& request)
{
    MP_ClearBuffer();
    // Built before any dialog opens, so the user is not asked for a folder when there is nothing
    // to export.
    std::unique_ptr<CAnimationFrames> frames = framesOf(m_session, CAnimationFrames::EKind::eWeb, request.frameWidth);
    if (!frames) return {};

    IPrompt::SFileQuestion question;
    question.mode = IPrompt::EFileMode::eFolder;
    question.title = windowText("Speicherpfad auswählen");
    question.path = m_host.StartFolder();
    // value(0) turns an empty answer into an empty string, so an empty list and an empty path both
    // end the export.
    const QString folder = m_prompt.AskFiles(question).value(0);
    if (folder.isEmpty()) return {};
    const SCropResult crop = m_host.ShowCropWindow();
    if (crop.bCancelled) return {};

    // Counted only after both dialogs were confirmed; a later failure to write still counts.
    m_host.CountUsage(QStringLiteral("m_iWebAnimCreated"));
    // Read once for the folder name; the page gets its own, later reading when it is written.
    const QDateTime now = m_host.Now();
    const CWebAnimationPage::STexts texts = CWebAnimationPage::STexts::Translated();
    const QString target = QDir(folder).filePath(WebFolderName(texts.programName, now));
    const QString images = target + QLatin1Char('/') + QLatin1String(kImageFolder);
    const QString page = target + QLatin1Char('/') + QLatin1String(CWebAnimationPage::kFileName);
    // A caption alone is enough to pass the crop data on, even when no crop area is used.
    const bool useCrop = crop.cropData.bCropUsed || !crop.cropData.strText.isEmpty();
    const CAnimationFrames::SSize size = frames->OutputSize();

    QString failure, detail;
    QStringList written;
    // The work reports through failure, detail and written, captured by reference and read right
    // after the call, so it has to be finished when WithProgress returns.
    m_host.WithProgress(QCoreApplication::translate("ProgressWindowTitle", "Web-Animation"), [&] {
        // The image folder lies inside the target folder, so this one call creates both.
        if (!QDir().mkpath(images)) {
            failure = windowText("Der Bildordner konnte nicht angelegt werden.");
            detail = images;
            return;
        }
        detail = writeFrames(
            *frames, [&](int k) { return images + QString::asprintf("/%04d.jpg", k); }, request, size.width,
            size.height, useCrop ? &crop.cropData : nullptr, written);
        if (!detail.isEmpty()) {
            failure = windowText("Die Einzelbilder der Animation konnten nicht gespeichert werden.");
        } else if (!CWebAnimationPage::Write(page, frames->Count(), request.title, request.author, texts,
                                             m_host.Now())) {
            failure = windowText("Die Web-Animation konnte nicht gespeichert werden.");
            detail = page;
        }
        // Also sent when the frames or the page failed; only the early return for the folder
        // leaves it out.
        CProgress::AddMessage(kProgressCategory, 1.0f);
    });
    if (!failure.isEmpty()) {
        // Nothing half-made stays behind: the frames and the folders this run made (a folder only when empty).
        removeFiles(written, false);
        // The inner folder has to go first, because rmdir removes only empty folders and the
        // target still contains it.
        QDir().rmdir(images);
        QDir().rmdir(target);
        warn(failure, detail);
        return {};
    }
    m_host.Open(page);
    return page;
}

QString CAnimationExport::Video(const SRequest& request)
{
    MP_ClearBuffer();
    const QDateTime now = m_host.Now();
    std::unique_ptr<CAnimationFrames> frames =
        framesOf(m_session, CAnimationFrames::EKind::eVideo, request.frameWidth);
    if (!frames) return {};

    const QString programName = CWebAnimationPage::STexts::Translated().programName;
    IPrompt::SFileQuestion question;
    question.mode = IPrompt::EFileMode::eSaveFile;
    question.title = windowText("Video speichern");
    // The stamped name is only a proposal; the movie path below is derived from what the user
    // picks.
    question.path = m_host.StartFolder() + QLatin1Char('/') + MovieBaseName(programName, now);
    question.filter = QStringLiteral(";;Quicktime (*.mov)");
    const QString chosen = m_prompt.AskFiles(question).value(0);
    if (chosen.isEmpty()) return {};
    m_host.CountUsage(QStringLiteral("m_iVideoCreated"));

    // The video has no crop dialog. This record is filled by hand to put title and author as text
    // with a background at the bottom of each frame.
    SCropData caption;
    caption.bCropUsed = true;
    caption.bTextBottom = true;
    caption.bTextBackground = true;
    caption.iTextSize = 0;
    caption.strText = captionText(request.title, request.author);

    const QString movie = CMovWriter::MovieName(chosen);
    const QString settings = m_session.SettingsPath();
    QString failure, detail;
    QStringList written;
    m_host.WithProgress(QCoreApplication::translate("ProgressWindowTitle", "Video"), [&] {
        // The settings folder is the working place for the frames, so it must exist before the
        // first save; it is not removed afterwards.
        if (!QDir().mkpath(settings)) {
            failure = windowText("Der Bildordner konnte nicht angelegt werden.");
            detail = settings;
            return;
        }
        // Video frames are saved at the fixed canvas size, unlike the web frames, which use the
        // size the frames object reports.
        detail = writeFrames(
            *frames, [&](int k) { return QDir(settings).filePath(QString::asprintf("%04d.jpg", k)); }, request,
            CAnimationFrames::kCanvasWidth, CAnimationFrames::kCanvasHeight, &caption, written);
        if (!detail.isEmpty()) {
            failure = windowText("Die Einzelbilder der Animation konnten nicht gespeichert werden.");
        } else if (!CMovWriter::Write(movie, written)) {
            failure = windowText("Das Video konnte nicht gespeichert werden.");
            detail = movie;
        }
        // Must come after the movie writer, which takes these files as its input. It runs after a
        // failure too, so the saved frames do not pile up in the settings folder.
        removeFiles(written, true);
        CProgress::AddMessage(kProgressCategory, 1.0f);
    });
    if (!failure.isEmpty()) {
        warn(failure, detail);
        return {};
    }
    // Reached only when the movie was written; an empty return value tells the caller that there
    // is none.
    m_host.Open(movie);
    return movie;
}
