#pragma once
// CWebAnimationPage: the player page "Web.html" of a web animation. The page shows frame 0 of the folder
// "ImageSequence" beside it, preloads every frame ("FP0", "FP1", ...) and, once loaded, shows the next one
// 1000 ms after each was displayed, wrapping from the last frame to the first. Title and author are the
// user's text: they reach the page with "&", "<", ">" and '"' written as entities, so they cannot end an
// element or open a script. The page declares no character set, so every text goes in as ASCII, characters
// beyond it as numeric references: a browser shows them alike whatever encoding it guesses. Headless.
#include <QByteArray>
#include <QDateTime>
#include <QString>

class CWebAnimationPage {
public:
    static constexpr const char* kFileName = "Web.html";
    static constexpr int kDelayMs = 1000;

    // The program's texts the page carries (translations of the main window's start).
    struct STexts {
        QString programName;  // "VERSION_NAME" (context "Program")
        QString edition;      // "VERSION_NORMAL" (context "Program")
        QString homepage;     // "HomepageURL HDR NORMAL", the address behind "http://"
        QString createdWith;  // "Erstellt mit"
        // The texts of the running program's translations.
        static STexts Translated();
    };

    // The page of frames frames (UTF-8, every line ending with a line feed); now: the date and time it
    // names as written.
    static QByteArray Page(int frames, const QString& title, const QString& author, const STexts& texts,
                           const QDateTime& now);
    // Writes the page to path whole or not at all; false when it could not be written.
    static bool Write(const QString& path, int frames, const QString& title, const QString& author,
                      const STexts& texts, const QDateTime& now);
    // text with "&", "<", ">" and '"' as character entities and every character beyond ASCII as "&#N;".
    static QString Escaped(const QString& text);
};
