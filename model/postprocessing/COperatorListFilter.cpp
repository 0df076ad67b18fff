/*
 * Builds both lists as indexes into the catalogue's Entries(), so a result is valid only for the
 * catalogue it came from. The row functions return every operator of their list in order; hiding
 * is a separate step, in which IsShown judges one operator at a time against an SState. Nothing is
 * kept between calls.
 */
#include "COperatorListFilter.h"

#include <algorithm>

#include "COperatorCatalogue.h"
#include "MP_KernelRegistry.h"

namespace {

constexpr int kStackListLimit = 200;  // rows the stack list grows to

QList<int> sortedByName(const COperatorCatalogue& catalogue, QList<int> rows)
{
    // The sort is stable, so names that differ only in case keep the order they had in the
    // catalogue.
    std::stable_sort(rows.begin(), rows.end(), [&catalogue](int a, int b) {
        return COperatorListFilter::CaseInsensitiveLessThan(catalogue.Entries()[a].op.m_sName,
                                                            catalogue.Entries()[b].op.m_sName);
    });
    return rows;
}

}  // namespace

bool COperatorListFilter::CaseInsensitiveLessThan(const QString& a, const QString& b)
{
    return a.toLower() < b.toLower();
}

QList<int> COperatorListFilter::ToneMappingRows(const COperatorCatalogue& catalogue)
{
    return sortedByName(catalogue, catalogue.TypeEntries().value("tonemapping"));
}

QList<int> COperatorListFilter::PostProcessingRows(const COperatorCatalogue& catalogue)
{
    QList<int> rows;
    for (const QString& type : catalogue.OperatorTypes())
        if (type != "tonemapping") rows += sortedByName(catalogue, catalogue.TypeEntries().value(type));
    return rows;
}

bool COperatorListFilter::IsShown(const SOperator& op, int importance, const SState& state)
{
    if (!op.m_sName.contains(state.search, Qt::CaseInsensitive)) return false;
    bool shown = true;
    // Type 3 reads categories[2]; the range check also keeps the index inside the array.
    if (op.m_eType >= 1 && op.m_eType <= 6) shown = state.categories[op.m_eType - 1];
    if (state.panoramaOnly && !op.m_bPano) shown = false;
    // A kernel level outside 1 to 3 passes whatever level is chosen: with state.importance 2,
    // level 0 stays shown and level 3 is hidden.
    if (shown && state.importance != 0 && importance >= 1 && importance <= 3 && importance != state.importance)
        shown = false;
    return shown;
}

bool COperatorListFilter::IsShown(const SOperator& op, const SState& state)
{
    return IsShown(op, MP_UI_getKernelImportance(op.m_sKernel.toLatin1().constData()), state);
}

QString COperatorListFilter::CountHeader(const QString& header, int rows) { return header + QString(" (%1)").arg(rows); }

QString COperatorListFilter::CountHeader(const QString& header, int shown, int rows)
{
    return header + QString(" (%1/%2)").arg(shown).arg(rows);
}

int COperatorListFilter::StackListHeight(int rows)
{
    // 4 rows give 5 lines, 104.5 cut to 104, and a height of 106; from 199 rows on the height
    // stops growing.
    const int lines = std::max(1, std::min(rows + 1, kStackListLimit));
    return static_cast<int>(static_cast<float>(lines) * 20.9f) + 2;
}

int COperatorListFilter::ToneMappingListHeight(int rows) { return std::max(69, 18 * rows - 3); }
