#pragma once
// IProgramLauncher: starts another program for the user (an image editor, a sibling program, a viewer)
// that runs on by itself. The program is a file path or a name found on the search path; each argument
// reaches it as one argument of its own, never through a shell, so no character of a file name is
// interpreted. The real launcher is CProgramLauncher; tests hand in one that records the starts.
#include <QString>
#include <QStringList>

class IProgramLauncher {
public:
    virtual ~IProgramLauncher() = default;
    // Starts program detached from this process with arguments; true when it started (its exit is not
    // waited for and not reported).
    virtual bool StartDetached(const QString& program, const QStringList& arguments) = 0;
};
