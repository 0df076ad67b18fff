#pragma once
// Folder trees a save has set aside, removed on threads of their own so the save does not wait for
// the disk to free them, and the removal of a folder tree now (RemoveDir). Removal never follows a
// link; a path already being removed is not started twice. Every removal is joined when the program ends; Wait returns
// once none is running (at once on a removal's own thread). CProjectFile's CopyDir and RemoveDir
// wait first, so no tree is listed while a folder inside it is being removed.
//
// Threading: Start and Wait from any thread.
#include <QString>

class CBackgroundRemoval {
public:
    // Removes the folder tree at path on a thread of its own, unless it is being removed already.
    static void Start(const QString& path);
    // Returns when no removal is running; on a removal's own thread at once.
    static void Wait();
    // Waits (Wait), then removes the folder tree at path: a link is removed, never what it points at; a
    // path that is a link or not a folder is refused (false), a missing one is removed already (true).
    static bool RemoveDir(const QString& path);
};
