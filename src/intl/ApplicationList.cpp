#include "ApplicationList.h"

namespace intl {

void ApplicationList::refresh()
{
    ++m_generation;
    m_orderPage = 0;
    m_applications.clear();
}

ApplicationList::Taken ApplicationList::take(int generation, const std::optional<ApplicationPage> &page)
{
    if (generation != m_generation)
        return Taken::Stale;
    if (!page) {
        m_orderPage = qMax(0, m_orderPage - 1);
        return Taken::Failed;
    }
    m_total = page->total;
    // Compared before adding: the page that finds everything listed ends the paging.
    m_noDate = m_applications.size() >= m_total;
    if (!m_noDate)
        m_applications.append(page->applications);
    return m_noDate ? Taken::Complete : Taken::Page;
}

} // namespace intl
