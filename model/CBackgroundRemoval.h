#pragma once
// Folder trees a save has set aside, removed on threads of their own so the save does not wait for
// the disk to free them. Removal never follows a link (CProjectFile::RemoveDir); a path already
// being removed is not started twice. Every removal is joined when the program ends; Wait joins
// those started so far.
//
// Threading: Start and Wait from any thread.
#include <QString>

class CBackgroundRemoval {
public:
    // Removes the folder tree at path on a thread of its own, unless it is being removed already.
    static void Start(const QString& path);
    // Returns when every removal started so far has finished.
    static void Wait();
};
