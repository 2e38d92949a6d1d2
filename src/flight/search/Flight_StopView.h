#pragma once

#include "platform/ColorView.h"
#include "platform/TableViewDataSource.h"
#include "platform/TableViewDelegate.h"

#include <QPointer>
#include <QStringList>

class QPushButton;
#include "platform/Cover.h"

namespace platform {
class TableView;
}
namespace ui {
class Button;
}

// The stop-over box over a dimmed screen: one line per stop, "确定" closes it.
// The lines scroll when there are more than fit.
class Flight_StopView : public platform::ColorView,
                        public platform::TableViewDataSource,
                        public platform::TableViewDelegate
{
    Q_OBJECT

public:
    // Builds the box and its cover and centres the box on the key window.
    explicit Flight_StopView(const QRect &frame, QWidget *parent = nullptr);
    ~Flight_StopView() override;

    // Splits a stop-over message into lines: "&" becomes "：", "," separates.
    static QStringList linesOf(const QString &message);
    // A new pop-up showing the lines, on the key window.
    static Flight_StopView *showLines(const QStringList &lines);
    // A stop-over look-up's answer: the message's lines; "经停信息"/"暂无"
    // for a failed look-up, and for an empty message when asked to.
    static void showStops(bool good, const QString &message, bool alertWhenEmpty);

    void stopView(const QStringList &lines);
    void remove();

    ui::Button *title = nullptr;
    QWidget *line_1 = nullptr;
    QWidget *line_2 = nullptr;
    platform::TableView *tableView = nullptr;
    QPushButton *OK = nullptr;
    QStringList mainArray;
    platform::Cover *backView() const { return m_cover; }

    int numberOfRowsInSection(platform::TableView *, int) override { return int(mainArray.size()); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *tableView,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *tableView, const platform::IndexPath &indexPath) override;

private:
    static constexpr int LineMargin = 15; // a row's text inset on either side
    static QFont lineFont();
    void layout(int w, int h);

    QPointer<platform::Cover> m_cover;
};
