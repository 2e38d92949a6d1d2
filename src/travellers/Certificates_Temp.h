#pragma once

#include "platform/ColorView.h"
#include "platform/TableView.h"

#include <QPointer>
#include <QStringList>

#include <functional>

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
    QStringList dataSource;
    // Called after the pop-up closed itself.
    std::function<void()> block;

    void dissMiss();

    int numberOfRowsInSection(platform::TableView *, int) override { return int(dataSource.size()); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
};
