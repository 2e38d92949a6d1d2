#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

namespace platform {

class SearchBar;
class TableView;

// Runs a search over a search bar: the bar's field starts it, "取消" ends
// it, and while the bar holds text a result table covers `contents`.
// The owner feeds the result table as its data source and delegate.
class SearchDisplayController : public QObject
{
    Q_OBJECT
public:
    SearchDisplayController(SearchBar *searchBar, QWidget *contents, QObject *parent = nullptr);

    SearchBar *searchBar() const { return m_searchBar; }
    TableView *searchResultsTableView() const { return m_results; }
    bool isActive() const { return m_active; }
    void setActive(bool active);

    std::function<void()> willBeginSearch;
    std::function<void()> willEndSearch;
    // Asked on every change of the text; true reloads the result table.
    std::function<bool(const QString &text)> shouldReloadTableForSearchString;

private:
    void textChanged(const QString &text);
    void placeResults();

    QPointer<SearchBar> m_searchBar;
    QPointer<QWidget> m_contents;
    QPointer<TableView> m_results;
    bool m_active = false;
    bool m_ending = false;
};

} // namespace platform
