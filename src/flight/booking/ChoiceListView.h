#pragma once

#include "platform/TableView.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

// A white pop-up list of texts, one check-marked row per text; what counts
// as chosen, how tall a row is and what a tap does are the subclass's.
class ChoiceListView : public QWidget, public platform::TableViewDataSource, public platform::TableViewDelegate
{
    Q_OBJECT
public:
    ~ChoiceListView() override;

    QStringList arrayData;

    platform::TableView *tableView() const { return m_tableView; }

    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;

protected:
    // rowIdentifier names the reused rows of this list.
    ChoiceListView(const QString &rowIdentifier, QWidget *parent);

    // The base answers for none (the rows are reloaded while it is taken down).
    virtual bool isChosen(int) const { return false; }
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_rowIdentifier;
    QPointer<platform::TableView> m_tableView;
};
