#pragma once

#include "NoNavViewController.h"
#include "UWDatePickerViewDelegate.h"
#include "WholeList.h"

#include "platform/TableView.h"
#include "platform/TextField.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class KSKRoundCornerCell;
class QLineEdit;

// The add and edit form of an element of a list the service keeps whole:
// rows of a choice, entry fields and a date, and "保存" in the navigation
// bar. The form's own copy of the list must have loaded before a save may
// replace the stored one; a save the service does not take leaves the form
// open with its input.
class WholeListFormViewController : public NoNavViewController,
                                    public platform::TableViewDataSource,
                                    public platform::TableViewDelegate,
                                    public UWDatePickerViewDelegate
{
    Q_OBJECT
public:
    enum class RowKind { Choice, Field, Date };
    struct Row
    {
        RowKind kind;
        QString title;
        QString icon;
        int tag = 0; // of a field
    };
    struct Look
    {
        QString title;
        QList<Row> rows;
        QStringList choices;
        QString choiceTitle; // empty: the pop-up's own
        qreal radius = 0;
        QColor stroke;
        qreal headerHeight = 0;
        bool coversScreen = false; // else it starts below a gap, as the mileage forms do
        bool loadsOnEveryShowing = true;
    };

    QPointer<platform::TableView> tableView;

    // Whether the screen's copy of the list has loaded since it last showed.
    bool isListLoaded() { return wholeList().isLoaded(); }
    QString rowText(int row) const;
    platform::TextField *fieldWithTag(int tag) const;

    // The action of "保存": checks the input, then saves.
    void rightItem();
    void timePick();
    void setupDateView(qint32 type);
    void getSelectDate(const QString &date, qint32 type) override;
    // Asked before every edit of a field.
    virtual bool textField(QLineEdit *field, int start, int length, const QString &string);
    bool textFieldShouldReturn(QLineEdit *field);

    int numberOfRowsInSection(platform::TableView *, int) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override;
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;

protected:
    WholeListFormViewController(Look look, QObject *parent);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

    virtual ui::WholeListCore &wholeList() = 0;
    virtual void loadRecords() = 0;
    // The rows' starting texts, in row order.
    virtual QStringList initialTexts() const = 0;
    // The first rule the input breaks, as its message; empty when none.
    virtual QString invalidInput() const = 0;
    // Sends the list with the form's element in it.
    virtual void saveRecord(ui::WholeListCore::Done done) = 0;

private:
    struct Layout
    {
        QRect table, field, barButton;
        qreal rowHeight = 0;
    };
    static Layout layout(int W, int H, bool coversScreen);

    KSKRoundCornerCell *makeCell(platform::TableView *table, int row);
    void setRowText(int row, const QString &text);
    void chooseAt(int row);
    void endEditing();
    void saved(const QString &failure);

    Look m_look;
    Layout m_frames;
    QStringList m_texts;
    QList<QPointer<KSKRoundCornerCell>> m_cells;
    QList<QPointer<platform::TextField>> m_fields;
};
