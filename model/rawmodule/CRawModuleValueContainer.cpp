/*
 * Keeps two levels of lists: process-wide ones with the ids that table rows registered, and one
 * set per container with the ids usable for the open series. Constructing a container builds its
 * tables, whose Add calls fill the first level; SetValuesActive then filters the rows into the
 * second. Nothing here follows the session, so SetValuesActive must be called again after the
 * series changes.
 */
#include "CRawModuleValueContainer.h"

#include <algorithm>

#include "CDocumentSession.h"
#include "CExposureSeries.h"

namespace {

using V = SRawModuleData;

// Process-wide availability; written while tables are built, on the GUI thread.
QVector<V::EValueFloat>& availableFloats()
{
    // A function-local static is created at first use, so registration works whenever a table is
    // built.
    static QVector<V::EValueFloat> list;
    return list;
}
QVector<V::EValueBool>& availableBools()
{
    static QVector<V::EValueBool> list;
    return list;
}
QVector<int>& availableGroups()
{
    static QVector<int> list;
    return list;
}

template <class T>
void appendOnce(QVector<T>& list, T id)
{
    // A second container registers the same rows again; this check keeps the list's length and
    // order unchanged.
    if (!list.contains(id)) list.append(id);
}

}  // namespace

CRawModuleValueContainer::CRawModuleValueContainer(const CDocumentSession& session, QObject* parent)
    : QObject(parent), m_session(session)
{}

void CRawModuleValueContainer::sSetValueAvailable(V::EValueFloat v) { appendOnce(availableFloats(), v); }
void CRawModuleValueContainer::sSetValueAvailable(V::EValueBool v) { appendOnce(availableBools(), v); }
void CRawModuleValueContainer::sSetGroupAvailable(int group) { appendOnce(availableGroups(), group); }
bool CRawModuleValueContainer::sIsValueAvailable(V::EValueFloat v) { return availableFloats().contains(v); }
bool CRawModuleValueContainer::sIsValueAvailable(V::EValueBool v) { return availableBools().contains(v); }
bool CRawModuleValueContainer::sIsGroupAvailable(int group) { return availableGroups().contains(group); }
int CRawModuleValueContainer::sDBG_GetNumberOfAvailableFloatValues() { return availableFloats().size(); }
int CRawModuleValueContainer::sDBG_GetNumberOfAvailableBoolValues() { return availableBools().size(); }
int CRawModuleValueContainer::sDBG_GetNumberOfAvailableGroups() { return availableGroups().size(); }
// The reference shows the live list, which can grow when another table is built, so do not build
// one while iterating over it.
const QVector<V::EValueFloat>& CRawModuleValueContainer::sAvailableFloatValues() { return availableFloats(); }
const QVector<V::EValueBool>& CRawModuleValueContainer::sAvailableBoolValues() { return availableBools(); }
const QVector<int>& CRawModuleValueContainer::sAvailableGroups() { return availableGroups(); }

QString CRawModuleValueContainer::sGetGroupName(int group)
{
    // The position in the array is the group id. The texts are translated at each call, so a
    // language change shows at the next one.
    const QString names[kGroupCount] = {tr("Weißabgleich"), tr("Entrauschen / Schärfen"),
                                        tr("Farbbalance"),  tr("Belichtung"),
                                        tr("Detail"),       tr("Farbe"),
                                        tr("Palette"),      tr("Verzeichnung"),
                                        tr("FX"),           tr("Allgemein")};
    return group >= 0 && group < kGroupCount ? names[group] : QString(V::pcUNKNOWN);
}

SRawModuleData CRawModuleValueContainer::DefaultData() const
{
    // Values without a row in the tables keep what a fresh record holds.
    SRawModuleData d;
    for (int i = 0; i < m_SliderDescs.GetNum(); ++i) {
        const SRawModuleValueFloatDesc& v = m_SliderDescs.Get(i).m_ValueDesc;
        d.SetValue(v.m_eValue, v.GetDefaultRel());
    }
    for (int i = 0; i < m_SpinBoxDescs.GetNum(); ++i) {
        const SRawModuleValueFloatDesc& v = m_SpinBoxDescs.Get(i).m_ValueDesc;
        d.SetValue(v.m_eValue, v.GetDefaultRel());
    }
    for (int i = 0; i < m_CheckBoxDescs.GetNum(); ++i) {
        const SRawModuleValueBoolDesc& v = m_CheckBoxDescs.Get(i).m_ValueDesc;
        d.SetValue(v.m_eValue, v.m_bDefault);
    }
    return d;
}

void CRawModuleValueContainer::SetValuesActive()
{
    // The setters only add, so without clearing, values that suited a larger earlier series would
    // stay active.
    m_vActiveFloatValues.clear();
    m_vActiveBoolValues.clear();
    m_vActiveGroups.clear();
    // Generic, so that the type of the id picks the float or the bool overload for the three kinds
    // of rows.
    const auto visit = [this](const auto& desc) {
        if (sIsValueAvailable(desc.m_eValue) && IsValueUsable(desc.m_iMinImageSide)) {
            SetValueActive(desc.m_eValue);
            // One usable value is enough to activate its group; repeated calls for the same group
            // add nothing.
            SetGroupActive(desc.m_iGroup);
        }
    };
    for (int i = 0; i < m_SliderDescs.GetNum(); ++i) visit(m_SliderDescs.Get(i).m_ValueDesc);
    for (int i = 0; i < m_SpinBoxDescs.GetNum(); ++i) visit(m_SpinBoxDescs.Get(i).m_ValueDesc);
    for (int i = 0; i < m_CheckBoxDescs.GetNum(); ++i) visit(m_CheckBoxDescs.Get(i).m_ValueDesc);
}

// These setters check neither availability nor image size; SetValuesActive does that before it
// calls them.
void CRawModuleValueContainer::SetValueActive(V::EValueFloat v) { appendOnce(m_vActiveFloatValues, v); }
void CRawModuleValueContainer::SetValueActive(V::EValueBool v) { appendOnce(m_vActiveBoolValues, v); }
void CRawModuleValueContainer::SetGroupActive(int group) { appendOnce(m_vActiveGroups, group); }
bool CRawModuleValueContainer::IsValueActive(V::EValueFloat v) const { return m_vActiveFloatValues.contains(v); }
bool CRawModuleValueContainer::IsValueActive(V::EValueBool v) const { return m_vActiveBoolValues.contains(v); }
bool CRawModuleValueContainer::IsGroupActive(int group) const { return m_vActiveGroups.contains(group); }

bool CRawModuleValueContainer::IsValueUsable(int minImageSide) const
{
    if (minImageSide <= 0) return true;
    const CExposureSeries* series = m_session.Series();
    // An unknown size is a marker, not a measurement, so it must be ruled out before the
    // comparison below.
    if (!series || series->m_uiWidth == IExposure::kUnknownSize || series->m_uiHeight == IExposure::kUnknownSize)
        return false;
    // For 6000 x 4000 the smaller side is 4000: a minimum of 4000 passes, 4001 does not. The cast
    // relies on the first test, since a negative minimum would turn into a huge unsigned number.
    return std::min(series->m_uiWidth, series->m_uiHeight) >= static_cast<unsigned>(minImageSide);
}
