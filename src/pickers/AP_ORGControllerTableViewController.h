#pragma once

#include "AP_SysModel.h"
#include "platform/TableView.h"
#include "platform/ViewController.h"
#include "ui/Button.h"

#include <QList>
#include <QPointer>
#include <QVariantMap>

// "选择成本中心": the first top-level cost centre as a foldable header with
// its own radio button, every other cost centre as a row under it.
class AP_ORGControllerTableViewController : public platform::ViewController,
                                            public platform::TableViewDataSource,
                                            public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit AP_ORGControllerTableViewController(QObject *parent = nullptr);

    QPointer<ui::Button> headerbtn;
    QList<AP_SysModel> twoArray;
    QList<AP_SysModel> oneArray;
    QList<AP_SysModel> dataArray;
    QVariantMap dictData;
    QString seleStr;

    platform::TableView *tableView() const { return m_tableView; }
    // The radio button of the header shown now, or null.
    ui::Button *headerRadio() const { return m_headerRadio; }
    bool rowsHidden() const { return m_fold == 2; }

    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *tableView, int section) override;
    QWidget *viewForHeaderInSection(platform::TableView *tableView, int section) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;
    void didDeselectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

signals:
    // A cost centre was chosen; the picker then closes.
    void block(const QString &name, const QString &identifier);

protected:
    QWidget *loadView() override;
    void viewDidLoad() override;

private:
    void load();
    void fold();
    void chooseHeader();
    void choose(const AP_SysModel &costCentre);
    void pop();
    qreal headerHeight() const;

    QPointer<platform::TableView> m_tableView;
    QPointer<ui::Button> m_headerRadio;
    int m_fold = 1;
};
