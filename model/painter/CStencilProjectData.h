#pragma once
// The clone stencils as a project keeps them: "PostProcessingDock/StencilAmount" and one group
// "PostProcessingDock/Stencil<i>/" per stencil with "srcx", "srcy", "radius", "opacity", "dstx",
// "dsty" and "findbestmatch" (radius and opacity floats in the serialised variant form once
// CIniFloatVariants::Apply has run, the positions doubles). The post-processing panel writes and
// reads them through the retouch window; reading trusts nothing in the file.
#include <vector>

#include "SStencilData.h"

class QSettings;

class CStencilProjectData {
public:
    static constexpr int kMaxStencils = 200;

    // Writes the count and one group per stencil (at most 200), stencil i as group i.
    static void Write(QSettings& settings, const std::vector<SStencilData>& stencils);
    // The stencils of a project: at most 200 groups are read; a count that is not a whole number
    // from 0 to 100,000 gives none; a group whose four positions are not all numbers is skipped; the
    // radius is kept in 0.009..0.05, opacity and positions in 0..1, a missing or unreadable radius
    // or opacity takes the default.
    static std::vector<SStencilData> Read(const QSettings& settings);
};
