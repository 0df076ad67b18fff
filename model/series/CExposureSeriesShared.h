#pragma once
// Helpers shared by the files of CExposureSeries. Internal to the CExposureSeries*.cpp files.
#include <cstdio>

#include <QCoreApplication>
#include <QString>

#include "CProgress.h"
#include "MP_Settings.h"

namespace SeriesShared {

inline constexpr const char* kOutOfMemory = "Es steht nicht genug Arbeitsspeicher zur Verfügung.";

// Texts the series posts, translated in its own context.
inline QString tr(const char* text) { return QCoreApplication::translate("CExposureSeries", text); }

// The out-of-memory message of loading, synthesising, merging and aligning (context IExposure).
inline void postOutOfMemory(int category)
{
    CProgress::AddMessage(category, QCoreApplication::translate("IExposure", kOutOfMemory), 2);
}

inline bool timingOutput() { return MP_UI_GetShowExecuteKernelOutput() == 1; }

// A line of 61 underscores, the separator of the console log.
inline void printRule() { std::printf("_____________________________________________________________\n"); }

}  // namespace SeriesShared
