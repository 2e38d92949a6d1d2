#pragma once

#include "Button.h"

#include "platform/TableView.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLabel;

namespace platform {
class ImageView;
}

// A radio-list panel that its owner screen keeps, places, and shows or
// hides. A tapped row tells its text with the owner's intger and the panel
// stays; cancel hides the panel and tells block with "1".
class paymentView : public QWidget, public platform::TableViewDataSource, public platform::TableViewDelegate
{
    Q_OBJECT

public:
    explicit paymentView(QWidget *parent = nullptr);
    ~paymentView() override;

    QWidget *line_1() const { return m_line1; }
    QWidget *line_2() const { return m_line2; }
    ui::Button *cancelBtn() const { return m_cancelBtn; }
    ui::Button *cancel() const { return m_cancelBtn; }
    QWidget *popTableView() const { return m_popTableView; }
    platform::ImageView *img() const { return m_img; }
    QLabel *title_1() const { return m_title1; }
    platform::TableView *dataTableView() const { return m_dataTableView; }

    QStringList dataSource() const { return m_dataSource; }
    void setDataSource(const QStringList &dataSource);
    QString seleStr() const { return m_seleStr; }
    void setSeleStr(const QString &seleStr);
    // Which of the owner's rows opened the list; handed back with the choice.
    int intger() const { return m_intger; }
    void setIntger(int intger) { m_intger = intger; }

    // Hides the panel and tells block with "1"; the sender is ignored.
    void dissMiss(QObject *sender = nullptr);

    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

signals:
    void popSelectedBlock(const QString &text, int intger);
    void block(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void awakeFromNib();
    void layout();

    QWidget *m_popTableView;
    QWidget *m_line1;
    QWidget *m_line2;
    ui::Button *m_cancelBtn;
    platform::ImageView *m_img;
    QLabel *m_title1;
    QPointer<platform::TableView> m_dataTableView;
    QStringList m_dataSource;
    QString m_seleStr;
    int m_intger = 0;
};
