#pragma once

#include "YKNodeModel.h"
#include "platform/TableViewCell.h"

#include <QRect>

class QLabel;
class QPushButton;
namespace platform {
class ImageView;
}

// A row of the department tree: open/closed icon, the name indented by
// depth, a bottom rule and a radio button on the right.
class YKNodeCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    YKNodeCell(Style style, const QString &reuseIdentifier, QWidget *parent = nullptr);

    QRect rect;
    platform::ImageView *leftImage = nullptr;
    QLabel *nodeLabel = nullptr;
    QWidget *line = nullptr;
    QPushButton *rightBtn = nullptr;

    YKNode node() const { return m_node; }
    void setNode(const YKNode &node);
    void moveNode(int x);
    void isSelectCell(QPushButton *button);
    // The row index the radio button reports.
    void setRow(int row) { m_row = row; }
    void setChecked(bool checked);

signals:
    // The radio button was pressed, with the row index it stores.
    void cell_block(int row);

private:
    YKNode m_node;
    int m_row = 0;
    int m_x = 0;
};
