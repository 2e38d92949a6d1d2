#pragma once

#include "platform/ColorView.h"
#include "platform/TableView.h"

#include <QPointer>
#include <QStringList>

class QLabel;
namespace ui {
class Button;
}

// The document chooser: "type/number" entries, the current one marked.
class CertificatesView : public platform::ColorView,
                         public platform::TableViewDataSource,
                         public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit CertificatesView(QWidget *parent = nullptr);

    QStringList dataSource;
    QString seleStr;
    // Handed on with a chosen entry.
    int intger = 0;
    QLabel *title_1 = nullptr;
    QPointer<platform::TableView> dataTableView;
    ui::Button *cancel = nullptr;

    void dissMiss();

    int numberOfRowsInSection(platform::TableView *, int) override { return int(dataSource.size()); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;

signals:
    // A row was tapped: its entry, unmasked. The panel stays as it is.
    void popSelectedBlock(const QString &entry, int intger);
    // The cancel control hid the panel; told "1".
    void block(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
