#pragma once
// CPresetFolders: where the post-processing presets lie and how their files are listed. System
// presets "pp_v2_*.ini" in the data folder's "settings/", add-on presets "<prefix>*.ini" in
// "Addons/settings/" of the per-user folder, own presets "pp_vu_*.ini" in the per-user folder.
// A listing holds the regular files whose names start with the prefix and end with ".ini", letter
// case ignored, sorted by name in character-code order (capitals first), as full paths. Prefixes
// are compared as plain text, so an add-on prefix holding wildcard characters matches only itself.
// Headless; the functions keep no state.
#include <QString>
#include <QStringList>

class IAddonPresets;

class CPresetFolders {
public:
    static constexpr const char* kSystemPrefix = "pp_v2_";
    static constexpr const char* kUserPrefix = "pp_vu_";

    // dataFolder + "/settings/".
    static QString SystemFolder(const QString& dataFolder);
    // userFolder (with its trailing "/") + "Addons/settings/".
    static QString AddonFolder(const QString& userFolder);

    // The files of folder (with a trailing "/") named prefix + anything + ".ini"; a missing folder
    // lists nothing.
    static QStringList List(const QString& folder, const QString& prefix);
    // The presets of add-on slot: none unless the slot is valid and has a prefix.
    static QStringList AddonPresets(const QString& userFolder, const IAddonPresets& addons, int slot);
};
