#pragma once
// IRunSteps: what the document session tells a window of the runs it conducts (a merge, a merge
// followed by the shown preset's post-processing, a preset's post-processing, a geometry command, a
// RAW development, a project read, the restore points' writing and deletion), so the window can
// show their progress. What a run reports inside its steps goes through CProgress as before. The main window implements it with its progress windows; without one the
// session runs silently (headless).
//
// Every run opens with RunOpened and closes with RunClosed, also when the opening was refused; runs
// do not nest. Steps of a run: one for its merge, three for its post-processing.
//
// Threading: GUI thread only, called from inside the session's runs.
#include <QString>

class IRunSteps {
public:
    virtual ~IRunSteps() = default;
    // A run of steps steps begins; title names it in its progress (empty: the progress's own name).
    // False: the run must not touch the engine now (another operation holds it and pumps events); the
    // session then skips it.
    virtual bool RunOpened(int steps, const QString& title) = 0;
    // The run's post-processing step begins; its merge step, if any, is done.
    virtual void PostProcessingStarted() = 0;
    // The run ended (done, failed or skipped).
    virtual void RunClosed() = 0;
};
