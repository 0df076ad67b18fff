// A presets dock over the twelve-preset catalogue of PresetTestFiles.h, with a scripted prompt and a
// session of its own, for the dock's suites.
#pragma once

#include "CDocumentSession.h"
#include "HDRPresetsDockWidget.h"
#include "IAddonPresets.h"
#include "PresetTestFiles.h"
#include "ScriptedPrompt.h"

namespace PresetTest {

struct CatalogueDock {
    Folders folders;
    bool written = (WriteCatalogue(folders), true);
    CDocumentSession session{folders.User()};
    ScriptedPrompt prompt;
    HDRPresetsDockWidget dock{session, prompt, "Voreinstellungen", nullptr, folders.Data(), folders.User(),
                              IAddonPresets::None()};
};

}  // namespace PresetTest
