#pragma once
// The progress scope as the document model sees it: categories, a title and messages of three
// levels, handed to whatever the progress window installs as sink. Without a sink every call is
// dropped, so the model runs headless.
#include <QString>

// Implemented by the progress window. Messages may arrive from worker threads: an implementation
// passes them on to the GUI thread itself.
class IProgressSink {
public:
    virtual ~IProgressSink() = default;
    virtual void OpenCategory(int category, bool lock) = 0;
    virtual void SetTitle(const QString& title) = 0;
    // level 0 information, 1 notice or warning, 2 error; progress 0..1, or negative to leave the
    // category's progress unchanged.
    virtual void AddMessage(int category, const QString& text, int level, float progress) = 0;
    // Sets the category's progress only.
    virtual void SetProgress(int category, float progress) = 0;
};

class CProgress {
public:
    CProgress() = delete;
    // Installs the sink (null: drop everything); returns the previous one.
    static IProgressSink* SetSink(IProgressSink* sink);

    static void OpenCategory(int category, bool lock = false);
    static void SetTitle(const QString& title);
    static void AddMessage(int category, const QString& text, int level);
    static void AddMessage(int category, const QString& text, int level, float progress);
    static void AddMessage(int category, float progress);
};
