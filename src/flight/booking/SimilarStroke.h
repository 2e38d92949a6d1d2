#pragma once

#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"

#include <QStringList>
#include <QWidget>

class QPushButton;
namespace platform {
class TableView;
}
namespace ui {
class Button;
}

// The warning of trips like the one about to be booked: one row per trip
// under "相似行程", and "取消" / "确定". It decides nothing: its owner hears
// which button was tapped and closes it.
class SimilarStroke : public QWidget, public platform::TableViewDataSource, public platform::TableViewDelegate
{
    Q_OBJECT
public:
    enum class Answer { Cancel, Determine };
    Q_ENUM(Answer)

    // Heading and buttons together; each trip row adds RowHeight.
    static constexpr int ChromeHeight = 80;
    static constexpr int RowHeight = 60;

    explicit SimilarStroke(const QRect &frame, QWidget *parent = nullptr);

    QStringList mainArray() const { return m_mainArray; }
    void setMainArray(const QStringList &trips);

    void cancelView(QPushButton *sender);

    ui::Button *title = nullptr;
    platform::TableView *mainTableView = nullptr;
    QPushButton *cancel = nullptr;
    QPushButton *determine = nullptr;
    QWidget *line_1 = nullptr;
    QWidget *line_2 = nullptr;

    int numberOfRowsInSection(platform::TableView *, int) override { return int(m_mainArray.size()); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

signals:
    // "取消" or "确定" was tapped.
    void strokeBlock(SimilarStroke::Answer answer);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layout(int W, int H);

    QStringList m_mainArray;
};
