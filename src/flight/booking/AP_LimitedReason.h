#pragma once

#include "platform/TableView.h"

#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QWidget>

// A list of limit reasons whose rows toggle their mark; each tap tells the
// row's text by blockLimited. The fill-in page uses the reason chooser instead.
class AP_LimitedReason : public QWidget, public platform::TableViewDataSource, public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit AP_LimitedReason(QWidget *parent = nullptr);
    ~AP_LimitedReason() override;

    QStringList arrayData{QStringLiteral("限制1"), QStringLiteral("限制2")};

    platform::TableView *footerTableView() const { return m_footerTableView; }
    bool isChosen(int row) const { return m_chosen.contains(row); }

    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override { return 44; }
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

signals:
    // A row was tapped, with its text.
    void blockLimited(const QString &reason);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<platform::TableView> m_footerTableView;
    QSet<int> m_chosen;
};
