/*
 * Joins three fixed strings into the about text and passes it to the host's callback, if the
 * record has one.
 */
#include "PluginAbout.h"

#include "PluginSupport.h"

namespace {

constexpr const char* kAboutName = "Brelvio 5 Plugin (64-Bit) v1.11";
constexpr const char* kAboutKind = "A Filter plug-in module for Adobe Photoshop\u00ae.";
constexpr const char* kAboutNotice = "\u00a9 2026 Vardalen. All rights reserved.";

}  // namespace

std::string tGetAboutText() { return std::string(kAboutName) + "\n\n\n" + kAboutKind + "\n\n" + kAboutNotice + "\n"; }

std::int16_t tShowAboutDlg(const FilterAboutRecord* about)
{
    if (about == nullptr) throw eBadParameter;
    if (about->showAboutText != nullptr) {
        const std::string text = tGetAboutText();
        // The pointer is valid only until text goes out of scope at the end of this block.
        about->showAboutText(text.c_str());
    }
    return filterNoErr;
}
