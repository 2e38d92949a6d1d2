#pragma once

#include "Button.h"

#include "platform/Cover.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "platform/Window.h"

#include <QColor>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// What the two pop-up choice lists share: a titled panel with one radio row
// per text over a dark cover on the key window. A tapped row's text goes to
// popSelectedBlock, then the pop-up closes; cancel closes it without a word.
// The pop-up itself is sizeless and draws nothing. It shows as soon as it is
// made and is used once: closing deletes it later.
class PopChoiceList : public QWidget, public platform::TableViewDataSource, public platform::TableViewDelegate
{
    Q_OBJECT

public:
    ~PopChoiceList() override;

    // Null once the pop-up has closed.
    QWidget *line_1() const { return m_line1; }
    QWidget *line_2() const { return m_line2; }
    ui::Button *cancelBtn() const { return m_cancelBtn; }
    platform::TableView *dataTableView() const { return m_dataTableView; }
    platform::Cover *corver() const { return m_corver; }
    platform::Window *window() const { return m_window; }
    QWidget *popTableView() const { return m_popTableView; }
    QLabel *title_1() const { return m_title1; }

    QStringList dataSource() const { return m_dataSource; }
    void setDataSource(const QStringList &dataSource);

    // The row shown checked: the last row whose text equals the current
    // choice; none (-1) when no row does, so nothing unchosen looks chosen.
    int checkedRow() const;

    // Closes without a callback; the sender is ignored.
    void dissMiss(QObject *sender = nullptr);

    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

signals:
    void popSelectedBlock(const QString &text);

protected:
    // Where the twins differ.
    struct Look
    {
        QColor accent;
        qreal rowHeight;
        platform::TableViewCell::Style rowStyle;
        int radioInset;
        bool deselectsOnTap;
        bool bounces;
    };

    explicit PopChoiceList(const Look &look);

    QString currentChoice() const { return m_currentChoice; }
    void setCurrentChoice(const QString &choice);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void buildPanel();
    void buildList();
    void viewDidLayoutSubviews();
    void present();
    void layout();
    void reloadRows();

    Look m_look;
    QPointer<QWidget> m_line1;
    QPointer<QWidget> m_line2;
    QPointer<ui::Button> m_cancelBtn;
    QPointer<platform::TableView> m_dataTableView;
    QPointer<platform::Cover> m_corver;
    QPointer<platform::Window> m_window;
    QPointer<QWidget> m_popTableView;
    QPointer<QLabel> m_title1;
    QStringList m_dataSource;
    QString m_currentChoice;
};
