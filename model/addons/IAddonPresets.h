#pragma once
// IAddonPresets: what the presets dock reads of the installed add-ons: per slot 0..127 whether the
// add-on is valid and the file-name prefix of its presets (below "Addons/settings/" of the per-user
// folder). The session's add-on registry (CAddonRegistry) implements it; None() answers "no add-on" for
// docks built without one; tests script one.
#include <QString>

class IAddonPresets {
public:
    static constexpr int kSlots = 128;
    virtual ~IAddonPresets() = default;
    // False for a slot outside 0..127.
    virtual bool AddonIsValid(int slot) const = 0;
    // Empty for a slot outside 0..127 or an add-on without presets.
    virtual QString AddonGetPresetPrefix(int slot) const = 0;

    // No add-on in any slot.
    static const IAddonPresets& None();
};
