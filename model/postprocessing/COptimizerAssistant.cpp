/*
 * Carries trends between the records in memory and the file behind m_file. Index i means the same
 * optimizer in the records and in the Trends and Switches arrays. Reading or storing refreshes the
 * learned trends alone; the user's trend is replaced only by SetupTrends and Forget.
 */
#include "COptimizerAssistant.h"

void COptimizerAssistant::SetupTrends()
{
    for (SRecord& r : m_records) r.value = 0.5f;
    ReadLearnedTrends();
    // Has to follow the read, or the trends would start from the previous learned values.
    for (SRecord& r : m_records) r.trend = r.learned;
}

void COptimizerAssistant::ReadLearnedTrends()
{
    const COptimizerTrends::Trends learned = m_file.LearnedTrends();
    for (int i = 0; i < kOptimizers; ++i) (*this)[i].learned = learned[static_cast<size_t>(i)];
}

void COptimizerAssistant::StoreTrends(const COptimizerTrends::Switches& on, quint32 now)
{
    // All trends are passed, but Append stores just those switched on. A first entry of 0.129
    // comes back as 0.12.
    const COptimizerTrends::Trends learned = m_file.Append(on, Trends(), now);
    for (int i = 0; i < kOptimizers; ++i) (*this)[i].learned = learned[static_cast<size_t>(i)];
}

void COptimizerAssistant::Forget()
{
    // A file that cannot be removed is not reported: the trends in memory are forgotten regardless.
    m_file.Remove();
    for (SRecord& r : m_records) r.trend = r.learned = 0.0f;
}

COptimizerTrends::Trends COptimizerAssistant::Trends() const
{
    COptimizerTrends::Trends t{};
    for (int i = 0; i < kOptimizers; ++i) t[static_cast<size_t>(i)] = (*this)[i].trend;
    return t;
}

COptimizerTrends::Trends COptimizerAssistant::LearnedTrends() const
{
    COptimizerTrends::Trends t{};
    for (int i = 0; i < kOptimizers; ++i) t[static_cast<size_t>(i)] = (*this)[i].learned;
    return t;
}
