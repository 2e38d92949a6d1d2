/*
 * Declares a pop-up that feeds its own table from a list of strings and signals when it is
 * dismissed. It is both data source and delegate, so the table calls back into it for row counts
 * and cells.
 */
#pragma once

#include "platform/ColorView.h"
#include "platform/TableView.h"

#include <QPointer>
#include <QStringList>

class QLabel;
namespace ui {
class Button;
}

// The pop-up list of a passenger's documents.
class Certificates_Temp : public platform::ColorView,
                          public platform::TableViewDataSource,
                          public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit Certificates_Temp(QWidget *parent = nullptr);

    QLabel *title_1 = nullptr;
    QPointer<platform::TableView> dataTableView;
    ui::Button *cancelBtn = nullptr;
    // Read when the table asks for rows; assigning it does not by itself redraw them.
    QStringList dataSource;

    void dissMiss();

    int numberOfRowsInSection(platform::TableView *, int) override { return int(dataSource.size()); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;

signals:
    // The pop-up closed itself.
    void block();

protected:
    void resizeEvent(QResizeEvent *event) override;
};
