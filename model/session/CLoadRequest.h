#pragma once
// CLoadRequest: the files one load command brings into a new document: at most
// CExposureSeries::kMaxExposures of them (a notice through the prompt says the rest is left out),
// and the progress categories the load opens with the current load options (decode, previews and
// merge, plus alignment, optimisation and de-ghosting when they are on).
#include <QStringList>

class IPrompt;
struct SLoadOptions;

class CLoadRequest {
public:
    // paths cut to the first kMaxExposures; prompt hears of the cut.
    static QStringList Capped(const QStringList& paths, IPrompt& prompt);
    static int ProgressCategories(const SLoadOptions& options);
};
