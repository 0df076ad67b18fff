/*
 * Answers queries for any slot with "not valid" and an empty prefix, through one shared stateless
 * object.
 */
#include "IAddonPresets.h"

namespace {

class NoAddonPresets : public IAddonPresets {
public:
    bool AddonIsValid(int) const override { return false; }
    QString AddonGetPresetPrefix(int) const override { return QString(); }
};

}  // namespace

const IAddonPresets& IAddonPresets::None()
{
    static const NoAddonPresets kNone;
    return kNone;
}
