#pragma once

#include "IntlReaders.h"
#include "Sys_InternationalApply.h"

#include <QList>

#include <optional>

// The application list's records and paging, without widgets. A refresh
// starts a new generation: replies to requests of an older one are set aside.
namespace intl {

class ApplicationList
{
public:
    static constexpr int PageSize = 6;

    // Empties the list now; the next page asked for is the first.
    void refresh();
    // Counts the next page as asked and gives its number.
    int nextPage() { return ++m_orderPage; }
    int generation() const { return m_generation; }

    enum class Taken { Page, Complete, Failed, Stale };
    // The records of a page are taken only while fewer than the total are
    // listed, else the list is complete. A failed page keeps the records,
    // the total and the state and is asked for again next time.
    Taken take(int generation, const std::optional<ApplicationPage> &page);

    const QList<Sys_InternationalApply> &applications() const { return m_applications; }
    int orderPage() const { return m_orderPage; }
    int total() const { return m_total; }
    bool noDate() const { return m_noDate; }

private:
    QList<Sys_InternationalApply> m_applications;
    int m_generation = 0;
    int m_orderPage = 0;
    int m_total = 0;
    bool m_noDate = false;
};

} // namespace intl
