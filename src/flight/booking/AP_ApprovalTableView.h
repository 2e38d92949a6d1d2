#pragma once

#include "platform/TableView.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

// A single-choice list of approvers: the chosen row is marked and its text
// goes to blockApproval. The fill-in page keeps one but opens the approver
// list of its level rows instead.
class AP_ApprovalTableView : public QWidget, public platform::TableViewDataSource, public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit AP_ApprovalTableView(QWidget *parent = nullptr);
    ~AP_ApprovalTableView() override;

    QStringList arrayData;
    std::function<void(const QString &approver)> blockApproval;

    platform::TableView *tableView() const { return m_tableView; }
    // The marked row, or -1.
    int chosenRow() const { return m_chosen; }
    static qreal rowHeight();

    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override { return rowHeight(); }
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<platform::TableView> m_tableView;
    int m_chosen = -1;
};
