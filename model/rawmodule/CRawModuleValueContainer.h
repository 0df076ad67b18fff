#pragma once
// CRawModuleValueContainer: which RAW adjust values the program offers and which of them suit the
// open series, the three descriptor tables, the defaults record made from them and the names of
// the ten value groups (0 "Weißabgleich" ... 9 "Allgemein").
//
// Availability is process-wide: a value or group is available once a descriptor row for it has
// been added (the lists keep one entry per id, in the order of first registration, and are never
// emptied). Activity belongs to one container and is recomputed by SetValuesActive: an available
// value is active when the document session's series is large enough for it (the smaller side of
// its full-size picture at least the row's minimum image side), a group when one of its values is.
// Activity decides which values camera profiles read and write (SRawModuleData::Store, Restore).
//
// Threading: GUI thread only; the static lists are written only while tables are built.
#include <QObject>
#include <QString>
#include <QVector>

#include "CRawModuleCheckBoxDescContainer.h"
#include "CRawModuleSliderDescContainer.h"
#include "CRawModuleSpinBoxDescContainer.h"
#include "SRawModuleData.h"

class CDocumentSession;

class CRawModuleValueContainer : public QObject {
    Q_OBJECT

public:
    static constexpr int kGroupCount = 10;

    // Builds the slider, spin box and check box tables in this order (making their values and
    // groups available); the active lists start empty. The session is read, never changed, and
    // must outlive the container.
    explicit CRawModuleValueContainer(const CDocumentSession& session, QObject* parent = nullptr);

    static void sSetValueAvailable(SRawModuleData::EValueFloat v);
    static void sSetValueAvailable(SRawModuleData::EValueBool v);
    static void sSetGroupAvailable(int group);
    static bool sIsValueAvailable(SRawModuleData::EValueFloat v);
    static bool sIsValueAvailable(SRawModuleData::EValueBool v);
    static bool sIsGroupAvailable(int group);
    // The translated group name; "___UNKNOWN___" outside 0..9.
    static QString sGetGroupName(int group);
    static int sDBG_GetNumberOfAvailableFloatValues();
    static int sDBG_GetNumberOfAvailableBoolValues();
    static int sDBG_GetNumberOfAvailableGroups();
    // The available lists in registration order.
    static const QVector<SRawModuleData::EValueFloat>& sAvailableFloatValues();
    static const QVector<SRawModuleData::EValueBool>& sAvailableBoolValues();
    static const QVector<int>& sAvailableGroups();

    const CRawModuleSliderDescContainer& SliderDescs() const { return m_SliderDescs; }
    const CRawModuleSpinBoxDescContainer& SpinBoxDescs() const { return m_SpinBoxDescs; }
    const CRawModuleCheckBoxDescContainer& CheckBoxDescs() const { return m_CheckBoxDescs; }

    // Every row's default (sliders and spin boxes at their default position, check boxes at their
    // default state); the header is that of a cleared record. At these values the adjustment
    // changes nothing.
    SRawModuleData DefaultData() const;

    // Empties the active lists and walks the slider, spin box and check box rows in table order:
    // an available value whose minimum image side the series meets becomes active with its group.
    void SetValuesActive();
    void SetValueActive(SRawModuleData::EValueFloat v);
    void SetValueActive(SRawModuleData::EValueBool v);
    void SetGroupActive(int group);
    bool IsValueActive(SRawModuleData::EValueFloat v) const;
    bool IsValueActive(SRawModuleData::EValueBool v) const;
    bool IsGroupActive(int group) const;
    // True for a minimum of 0 or less; otherwise only while the session has a series whose
    // full-size picture's smaller side is at least minImageSide (no series, or no picture yet: false).
    bool IsValueUsable(int minImageSide) const;
    int DBG_GetNumberOfActiveFloatValues() const { return m_vActiveFloatValues.size(); }
    int DBG_GetNumberOfActiveBoolValues() const { return m_vActiveBoolValues.size(); }
    int DBG_GetNumberOfActiveGroups() const { return m_vActiveGroups.size(); }
    const QVector<SRawModuleData::EValueFloat>& ActiveFloatValues() const { return m_vActiveFloatValues; }
    const QVector<SRawModuleData::EValueBool>& ActiveBoolValues() const { return m_vActiveBoolValues; }
    const QVector<int>& ActiveGroups() const { return m_vActiveGroups; }

private:
    const CDocumentSession& m_session;
    CRawModuleSliderDescContainer m_SliderDescs;
    CRawModuleSpinBoxDescContainer m_SpinBoxDescs;
    CRawModuleCheckBoxDescContainer m_CheckBoxDescs;
    QVector<SRawModuleData::EValueFloat> m_vActiveFloatValues;
    QVector<SRawModuleData::EValueBool> m_vActiveBoolValues;
    QVector<int> m_vActiveGroups;
};
