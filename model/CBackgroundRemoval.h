#pragma once
// Folder trees a save has set aside, removed on threads of their own so the save does not wait for
// the disk to free them. Removal never follows a link (CProjectFile::RemoveDir). Wait joins every
// removal started so far: the next save of a project calls it before it looks at its folders, and
// it runs once more when the program ends.
//
// Threading: Start and Wait from any thread.
#include <QString>

class CBackgroundRemoval {
public:
    // Removes the folder tree at path on a thread of its own.
    static void Start(const QString& path);
    // Returns when every removal started so far has finished.
    static void Wait();
};
