#pragma once
// IAddonTable: the installed add-ons as the post-processing dock reads them: per slot 0..127 the name of the
// add-on's operator definition file (below "Addons/xml/" of the per-user folder) and whether the add-on is valid.
// The session's add-on registry (CAddonRegistry) implements it; tests script one.
#include <QString>

class IAddonTable {
public:
    static constexpr int kSlots = 128;
    virtual ~IAddonTable() = default;
    virtual QString AddonGetXmlName(int slot) const = 0;
    virtual bool AddonIsValid(int slot) const = 0;
};
