// The about call: the filter's name, build and version, the host's filter type and the maker's notice, handed to
// the host's text callback.
#pragma once

#include <cstdint>
#include <string>

#include "BrelvioFilterHost.h"

// "Brelvio 5 Plugin (64-Bit) v1.11" and three line feeds, the filter type line and two, the maker's notice and
// one (UTF-8).
std::string tGetAboutText();
// Hands the about text to the record's showAboutText (nothing without one) and returns 0 when it has returned; a
// null record throws eBadParameter.
std::int16_t tShowAboutDlg(const FilterAboutRecord* about);
