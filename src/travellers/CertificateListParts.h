#pragma once

#include <functional>

class QLabel;
class QWidget;
namespace platform {
class TableView;
class TableViewDataSource;
class TableViewDelegate;
} // namespace platform
namespace ui {
class Button;
}

// The pieces both document pop-ups are made of: a centred title, a plain
// table fed by the pop-up and a "取消" button along the foot.
struct CertificateListParts
{
    QLabel *title = nullptr;
    platform::TableView *table = nullptr;
    ui::Button *cancel = nullptr;

    // Builds the pieces into `owner` (a white ColorView), which feeds the
    // table; a tap on "取消" calls `dismiss`.
    static CertificateListParts build(QWidget *owner, platform::TableViewDataSource *dataSource,
                                      platform::TableViewDelegate *delegate, std::function<void()> dismiss);
    // Title and button take `barHeight` each; the table the rest between them.
    void layout(int W, int H, int barHeight) const;
};
