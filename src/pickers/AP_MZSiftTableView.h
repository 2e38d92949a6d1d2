#pragma once

#include "platform/ColorView.h"
#include "platform/SidewaysDrag.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
namespace platform {
class TabGroup;
class TableView;
}

// The filter panel that slides up over the lower half of a result list: three
// columns of options, any number ticked per column, handed back on confirm.
// It sends no request. Its notifications carry the panel as their object, so
// a list hears only its own panel.
class AP_MZSiftTableView : public platform::ColorView,
                           public platform::Overlay,
                           public platform::TableViewDataSource,
                           public platform::TableViewDelegate
{
    Q_OBJECT

public:
    using SelectFinish =
        std::function<void(QStringList &dates, QStringList &places, QStringList &companies, int btnNum)>;

    explicit AP_MZSiftTableView(QWidget *parent = nullptr);

    platform::TableView *tableView = nullptr;
    QPointer<QPushButton> datebtnone;
    QPointer<QPushButton> datebtntwo;
    QPointer<QPushButton> datebtnthree;
    QPushButton *cancelButton = nullptr;
    QPushButton *expelButton = nullptr;
    QPushButton *certainButton = nullptr;

    QStringList dateDataSource;
    QStringList placeDataSource;
    QStringList companyDataSource;
    QStringList imageArray;
    QStringList selectDateDataSource;
    QStringList selectPlaceDataSource;
    QStringList selectCompanyDataSource;
    QStringList selectDate;
    QStringList selectPlaceData;
    QStringList selectCompanyData;
    int tableViewType() const { return m_tableViewType; }
    int intr = 0;
    int isInteder = 0;
    int btnNum = 0;
    int resume = 0;
    int cancel = 0;
    int select = 0;
    SelectFinish selectFinish;

    void presentView();
    // Slides in afresh on the time column with the lists' options; a cabin
    // or airline the search form named is ticked on top of the last choice.
    void open(const QStringList &times, const QStringList &cabins, const std::optional<QString> &presetCabin,
              const std::optional<QString> &presetAirline);
    // The search's airlines (their names, "不限航空公司" first, and the codes
    // of the others as images); the panel then rises to its half of the screen.
    void showAirlines(const QStringList &names, const QStringList &codes);
    // Where an airline code's logo is; without it, no logos.
    std::function<QUrl(const QString &code)> logoOf;
    void dismissView();
    // Hides the panel once it lies under its page, as slid away.
    void hideOffThePage();
    void setTableViewType(int type);
    void leftButtonClickCutTbaleViewDataSource(QPushButton *button);
    void selectFinishClick();
    void resumeDefault();
    void cancelClick();
    static bool isArrayOfString(const QStringList &list, const QString &string);
    // The working selection of the shown column.
    QStringList &workingSelection();
    // Paints the shown column's button white and the other two grey, and
    // makes it the chosen tab.
    void paintColumnButtons(int shown);

    int numberOfRowsInSection(platform::TableView *tableView, int section) override;
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    const QStringList &rowsOfShownColumn() const;
    void layout(int w, int h);

    // The column buttons: the tabs of the list beside them.
    platform::TabGroup *m_columns = nullptr;
    int m_tableViewType = 0;
};
