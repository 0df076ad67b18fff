/*
 * Limits the number of paths a load takes and counts its progress categories from the load
 * options.
 */
#include "CLoadRequest.h"

#include <QCoreApplication>

#include "CExposureSeries.h"
#include "IPrompt.h"
#include "IWindowSettings.h"

QStringList CLoadRequest::Capped(const QStringList& paths, IPrompt& prompt)
{
    constexpr int kMax = CExposureSeries::kMaxExposures;
    // A list of exactly kMax paths passes unchanged and without a prompt; one more brings up the
    // notice.
    if (paths.size() <= kMax) return paths;
    const auto text = [](const char* s) { return QCoreApplication::translate("HDRMainWindow", s); };
    IPrompt::SQuestion q;
    q.icon = IPrompt::EIcon::eWarning;
    q.title = text("Hinweis");
    q.text = text("Es können maximal %1 Bilder geladen werden.").arg(kMax);
    q.buttons = {text("Ok")};
    q.styleSheet = QStringLiteral("QPushButton{min-width:50px; min-height: 20px}");
    prompt.Ask(q);
    return paths.mid(0, kMax);
}

int CLoadRequest::ProgressCategories(const SLoadOptions& options)
{
    // Example: optimize and deGhost on with alignment off give 3 + 1 + 1 = 5.
    int categories = 3;
    if (options.alignment && (options.alignShift || options.alignRotate || options.alignMicroDetails)) ++categories;
    if (options.optimize) ++categories;
    if (options.deGhost) ++categories;
    return categories;
}
