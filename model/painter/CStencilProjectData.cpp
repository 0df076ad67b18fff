/*
 * Saves stencil records to the project settings and reads them back with every number checked. The
 * stored count decides how many groups are read, so groups left over from a longer list are
 * ignored. Damaged positions drop a single stencil, while a damaged count drops them all.
 */
#include "CStencilProjectData.h"

#include <QSettings>
#include <QString>
#include <algorithm>
#include <cmath>
#include <optional>

#include "CIniFloatVariants.h"

namespace {

const QString kAmountKey = QStringLiteral("PostProcessingDock/StencilAmount");
// Counts above this are not a project's: the file is damaged or made up, and nothing is read.
constexpr long long kAbsurdAmount = 100000;

// Index 3 with field "srcx" gives "PostProcessingDock/Stencil3/srcx".
QString groupKey(int index, const char* field)
{
    return QStringLiteral("PostProcessingDock/Stencil%1/%2").arg(index).arg(QLatin1String(field));
}

std::optional<double> number(const QSettings& settings, const QString& key)
{
    if (!settings.contains(key)) return std::nullopt;
    bool ok = false;
    const double v = settings.value(key).toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

}  // namespace

void CStencilProjectData::Write(QSettings& settings, const std::vector<SStencilData>& stencils)
{
    const int count = static_cast<int>(std::min<std::size_t>(stencils.size(), kMaxStencils));
    settings.setValue(kAmountKey, count);
    for (int i = 0; i < count; ++i) {
        const SStencilData& d = stencils[static_cast<std::size_t>(i)];
        settings.setValue(groupKey(i, "srcx"), d.dSrcX);
        settings.setValue(groupKey(i, "srcy"), d.dSrcY);
        CIniFloatVariants::Set(settings, groupKey(i, "radius"), d.fRadius);
        CIniFloatVariants::Set(settings, groupKey(i, "opacity"), d.fOpacity);
        settings.setValue(groupKey(i, "dstx"), d.dDstX);
        settings.setValue(groupKey(i, "dsty"), d.dDstY);
        settings.setValue(groupKey(i, "findbestmatch"), d.bFindBestMatch);
    }
}

std::vector<SStencilData> CStencilProjectData::Read(const QSettings& settings)
{
    std::vector<SStencilData> stencils;
    bool ok = false;
    const long long amount = settings.value(kAmountKey).toString().trimmed().toLongLong(&ok);
    // A missing count reads as empty text, fails to convert and gives no stencils. A count of 250
    // passes this test and is cut to 200 below.
    if (!ok || amount < 0 || amount > kAbsurdAmount) return stencils;
    const int count = static_cast<int>(std::min<long long>(amount, kMaxStencils));
    for (int i = 0; i < count; ++i) {
        const std::optional<double> dstx = number(settings, groupKey(i, "dstx")),
                                    dsty = number(settings, groupKey(i, "dsty")),
                                    srcx = number(settings, groupKey(i, "srcx")),
                                    srcy = number(settings, groupKey(i, "srcy"));
        // A skipped group leaves no gap in the result: if group 1 of 0..2 is damaged, group 2
        // becomes element 1.
        if (!dstx || !dsty || !srcx || !srcy) continue;
        SStencilData d;
        d.dDstX = std::clamp(*dstx, 0.0, 1.0);
        d.dDstY = std::clamp(*dsty, 0.0, 1.0);
        d.dSrcX = std::clamp(*srcx, 0.0, 1.0);
        d.dSrcY = std::clamp(*srcy, 0.0, 1.0);
        if (const std::optional<double> r = number(settings, groupKey(i, "radius")))
            d.fRadius = static_cast<float>(
                std::clamp(*r, double(SStencilData::fRADIUS_REL_MIN), double(SStencilData::fRADIUS_REL_MAX)));
        if (const std::optional<double> o = number(settings, groupKey(i, "opacity")))
            d.fOpacity = static_cast<float>(std::clamp(*o, 0.0, 1.0));
        // Without the key the search is on, so such a stencil's source may be searched again.
        d.bFindBestMatch = settings.value(groupKey(i, "findbestmatch"), true).toBool();
        stencils.push_back(d);
    }
    return stencils;
}
