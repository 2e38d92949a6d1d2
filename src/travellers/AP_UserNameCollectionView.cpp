/*
 * Draws the strings of userArray as chips and removes the one that is tapped. The view is its own
 * data source and delegate, so userArray is the single state: the count, the chip texts and the
 * removal all go by it, and a change to it shows after reloadData.
 */
#include "AP_UserNameCollectionView.h"

#include "platform/ColorView.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"

#include <QLabel>

namespace {

platform::CollectionViewFlowLayout *chipLayout(int width)
{
    auto *layout = new platform::CollectionViewFlowLayout;
    // The 60 is four gaps of 10 plus side insets of 10 and 10. At width 375 a chip is 63 wide, and
    // 5 * 63 + 40 + 20 fills the row exactly.
    layout->itemSize = QSizeF((width - 60) / 5.0, 32);
    layout->minimumInteritemSpacing = 10;
    layout->minimumLineSpacing = 10;
    layout->sectionInset = QMarginsF(10, 16, 10, 16);
    return layout;
}

class Chip : public platform::CollectionViewCell
{
public:
    Chip()
    {
        ground = new platform::ColorView(Qt::white, this);
        label = new QLabel(this);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: #333333;"));
        mark = new platform::ImageView(this);
        mark->setImageNamed(QStringLiteral("icon_delete_user"));
    }
    void resizeEvent(QResizeEvent *) override
    {
        ground->setGeometry(rect());
        label->setGeometry(rect());
        mark->setGeometry(width() - 16, 0, 16, 16); // wholly inside the chip, which cuts what leaves it
    }
    platform::ColorView *ground;
    QLabel *label;
    platform::ImageView *mark;
};

} // namespace

AP_UserNameCollectionView::AP_UserNameCollectionView(int width, QWidget *parent)
    : platform::CollectionView(chipLayout(width), parent)
{
    setBackgroundColor(QColor(235, 235, 235));
    // The cast in cellForItemAtIndexPath rests on this: a cell registered as "chip" must be a
    // Chip.
    registerClass(QStringLiteral("chip"), [] { return new Chip; });
    setDataSource(this);
    setDelegate(this);
}

AP_UserNameCollectionView::~AP_UserNameCollectionView() = default;

platform::CollectionViewCell *AP_UserNameCollectionView::cellForItemAtIndexPath(platform::CollectionView *,
                                                                                const platform::IndexPath &indexPath)
{
    auto *chip = static_cast<Chip *>(dequeueReusable<platform::CollectionViewCell>(QStringLiteral("chip")));
    if (chip)
        chip->label->setText(userArray.value(indexPath.row));
    return chip;
}

void AP_UserNameCollectionView::didSelectItemAtIndexPath(platform::CollectionView *,
                                                         const platform::IndexPath &indexPath)
{
    if (indexPath.row >= 0 && indexPath.row < userArray.size()) {
        userArray.removeAt(indexPath.row);
        reloadData();
    }
}
