/*
 * Draws one tree row and reports presses of its radio button. The owner sets rect, then the node
 * and the row index; setNode turns the level into an indent and a grey shade and ends in moveNode,
 * which places the widgets. A press emits cell_block with the stored row, so a reused cell needs a
 * fresh index each time.
 */
#include "YKNodeCell.h"

#include "platform/Accessibility.h"
#include "platform/ColorView.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Images.h"

#include <QLabel>
#include <QPushButton>

YKNodeCell::YKNodeCell(Style style, const QString &reuseIdentifier, QWidget *parent)
    : platform::TableViewCell(style, reuseIdentifier, parent)
{
    setSelectionStyle(SelectionStyle::None);
    leftImage = new platform::ImageView(contentView());
    nodeLabel = new QLabel(contentView());
    nodeLabel->setFont(platform::Fonts::system(16));
    line = new platform::ColorView(QColor(235, 235, 235), contentView());
    rightBtn = new QPushButton(contentView());
    rightBtn->setCheckable(true);
    rightBtn->setFlat(true);
    rightBtn->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    QIcon icon;
    icon.addPixmap(platform::Images::named(QStringLiteral("icon_radio_unchecked")), QIcon::Normal, QIcon::Off);
    icon.addPixmap(platform::Images::named(QStringLiteral("icon_radio_checked")), QIcon::Normal, QIcon::On);
    rightBtn->setIcon(icon);
    rightBtn->setIconSize(QSize(20, 20));
    // The department's radio, and so its row, read as chosen or not.
    setChecked(false);
    // Covers changes made by a click; setChecked blocks this signal and so updates the accessible
    // state itself.
    connect(rightBtn, &QPushButton::toggled, this, [this](bool checked) {
        platform::Accessibility::setChoice(rightBtn, platform::Accessibility::Choice{checked, true});
    });
    connect(rightBtn, &QPushButton::clicked, this, [this] { isSelectCell(rightBtn); });
}

void YKNodeCell::setChecked(bool checked)
{
    const QSignalBlocker blocker(rightBtn);
    rightBtn->setChecked(checked);
    platform::Accessibility::setChoice(rightBtn, platform::Accessibility::Choice{checked, true});
}

void YKNodeCell::isSelectCell(QPushButton *button)
{
    // The click already flipped the checkable button.
    Q_UNUSED(button);
    emit cell_block(m_row);
}

void YKNodeCell::setNode(const YKNode &node)
{
    m_node = node;
    // A null node has nothing to read, so the widgets keep what they last showed.
    if (!node)
        return;
    // Each level below the first adds 30 to the indent and 50 to the grey. Level 3 gives 60 and
    // 100; level 7 would give a grey of 300, capped at 255 because QColor takes no more.
    const int L = int(node->level);
    const int x = L < 2 ? 0 : 30 * (L - 1);
    const int grey = L < 2 ? 0 : std::min(255, 50 * (L - 1));
    QPalette palette = nodeLabel->palette();
    palette.setColor(QPalette::WindowText, QColor(grey, grey, grey));
    nodeLabel->setPalette(palette);
    nodeLabel->setText(node->name);
    // A leaf has nothing to open or fold: it shows no mark.
    if (node->isLeaf())
        leftImage->setImageNamed(QString());
    else
        leftImage->setImageNamed(node->isExpand() ? QStringLiteral("icon_zhankai") : QStringLiteral("icon_zhedie"));
    rightBtn->setAccessibleName(node->name); // the choice is read by its department
    moveNode(x);
}

// Works from rect and not from the cell's current size. At indent 0 and width 320 the name spans
// 30 to 260 and the button starts at 275.
void YKNodeCell::moveNode(int x)
{
    m_x = x;
    const int W = rect.width();
    const int H = rect.height();
    nodeLabel->setGeometry(x + 30, 0, W - 90, H);
    leftImage->setGeometry(x, (H - 30) / 2, 30, 30);
    line->setGeometry(x, H - 1, W, 1);
    rightBtn->setGeometry(W - 45, 0, 45, 45);
}
