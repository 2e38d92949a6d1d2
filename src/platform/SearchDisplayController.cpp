/*
 * Ties a search bar to a result table laid over the contents. The bar's callbacks lead to
 * setActive() and textChanged(), which call each other: text arriving while idle starts a search,
 * and starting one handles the text already there.
 */
#include "SearchDisplayController.h"

#include "SearchBar.h"
#include "TableView.h"
#include "TextField.h"

namespace platform {

SearchDisplayController::SearchDisplayController(SearchBar *searchBar, QWidget *contents, QObject *parent)
    : QObject(parent)
    , m_searchBar(searchBar)
    , m_contents(contents)
    , m_results(new TableView(TableView::Style::Plain, contents ? contents->parentWidget() : nullptr))
{
    m_results->hide();
    // These assignments replace handlers set on the bar earlier, so the owner should use this
    // controller's callbacks instead.
    searchBar->didBeginEditing = [this] { setActive(true); };
    searchBar->textDidChange = [this](const QString &text) { textChanged(text); };
    searchBar->cancelButtonClicked = [this] { setActive(false); };
}

void SearchDisplayController::setActive(bool active)
{
    if (active == m_active)
        return;
    // Set before the callbacks and textChanged() run, so a nested setActive(true) returns at once
    // instead of recursing.
    m_active = active;
    if (active) {
        if (willBeginSearch)
            willBeginSearch();
        m_searchBar->setShowsCancelButton(true);
        textChanged(m_searchBar->text());
        return;
    }
    if (willEndSearch)
        willEndSearch();
    m_searchBar->setShowsCancelButton(false);
    // Not by blocking the field's signals: its clear mark and its edit base
    // follow the text through them.
    m_ending = true;
    m_searchBar->setText({});
    m_ending = false;
    m_searchBar->textField()->resignFirstResponder();
    m_results->hide();
}

void SearchDisplayController::textChanged(const QString &text)
{
    if (m_ending)
        return; // the search is over; its results go with it
    if (!m_active && !text.isEmpty())
        setActive(true);
    if (!shouldReloadTableForSearchString || shouldReloadTableForSearchString(text))
        m_results->reloadData();
    placeResults();
    // With empty text the search stays active but the contents show through.
    m_results->setVisible(m_active && !text.isEmpty());
    if (m_results->isVisible())
        m_results->raise();
}

void SearchDisplayController::placeResults()
{
    if (m_contents)
        m_results->setGeometry(m_contents->geometry());
}

} // namespace platform
