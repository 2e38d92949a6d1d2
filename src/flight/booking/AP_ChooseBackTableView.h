#pragma once

#include "platform/TableView.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <functional>

// The reason chooser of the fill-in page: one radio row per reason and a
// last row "其它" with a text box for a reason of the traveller's own. It
// hands the result to blockChooseView once per closing (the empty text when
// closed without a choice) and then hides itself.
class AP_ChooseBackTableView : public QWidget, public platform::TableViewDataSource, public platform::TableViewDelegate
{
    Q_OBJECT
public:
    static constexpr int RowHeight = 44;
    static constexpr int OtherRowHeight = 120;

    explicit AP_ChooseBackTableView(QWidget *parent = nullptr);
    ~AP_ChooseBackTableView() override;

    static QString other() { return QStringLiteral("其它"); }

    // The entries shown, "其它" last.
    QStringList mainDataArray;
    // One of the entries, "其它" for the free text, or empty for none.
    QString seleStr;
    // The free text of the "其它" row.
    QString otherStr;

    QLabel *headerTitle() const { return m_headerTitle; }
    platform::TableView *mainTableView() const { return m_mainTableView; }
    QPushButton *closeButton() const { return m_close; }
    QPushButton *confirmButton() const { return m_confirm; }
    // Height of the "其它" row now.
    int otherRowHeight() const { return m_otherHeight; }

    // Call after filling the entries and the current choice.
    void reload();
    // Closes without a choice.
    void okCallback();
    // Confirms the choice; "其它" with an empty text asks for one and stays.
    void returnHidden();
    void hideKeyBoard();

    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

signals:
    // The reason chosen, or "" when the chooser closed without one.
    void blockChooseView(const QString &reason);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layout(int w, int h);
    void close(const QString &result);
    bool isOtherRow(int row) const;

    QPointer<QLabel> m_headerTitle;
    QPointer<platform::TableView> m_mainTableView;
    QPointer<QPushButton> m_close;
    QPointer<QPushButton> m_confirm;
    int m_otherHeight = RowHeight;
};
