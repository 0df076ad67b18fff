#pragma once
// The common part of the selective painter's per-slot records: which family of settings groups a
// record belongs to (its kind) and its slot, from which the record's group name follows.
#include <QString>

class QSettings;

struct SSePa_ParamBase {
    // Group families: 0 none (fallback and work records), 1-3 the parameters of a standard, composite
    // or texture mask, 4-6 the occupied flag of such a mask buffer, 7 that of a composite layer image.
    enum EType : int {
        eNONE = 0,
        eTYPE_STANDARD = 1,
        eTYPE_COMPOSITE = 2,
        eTYPE_TEXTURE = 3,
        eMASK_STANDARD = 4,
        eMASK_COMPOSITE = 5,
        eMASK_TEXTURE = 6,
        eIMAGE_COMPOSITE = 7,
    };
    static constexpr unsigned int kNoIndex = 0xFFFFFFFFu;  // records without a slot

    SSePa_ParamBase(EType kind, unsigned int index) : m_eType(kind), m_uiIndex(index) {}
    virtual ~SSePa_ParamBase() = default;

    EType Kind() const { return m_eType; }
    unsigned int Index() const { return m_uiIndex; }

    // "FALLBACK" for a record without a slot; otherwise "<first>_<second>_<index>", the index padded
    // with "0" to two digits (an index above 99 written in full): "Mask_Standard_00".
    QString GroupName(const QString& first, const QString& second) const;
    // The group name of the record's own kind ("Type_Composite_02"); empty for kind none or an unknown
    // kind, which have no group.
    QString OwnGroupName() const;
    // Opens the record's own group of settings (beginGroup) and returns true; false, nothing opened,
    // for kind none or an unknown kind. CloseGroup only after a true OpenGroup.
    bool OpenGroup(QSettings& settings) const;
    void CloseGroup(QSettings& settings) const;

protected:
    EType m_eType;
    unsigned int m_uiIndex;
};
