/*
 * Shows the logo above a table whose one row leads to the agreement page. Loading places both from
 * the screen size, then makes the controller the table's data source and delegate and loads the
 * row. A tap on the row pushes a new agreement page if the controller sits in a navigation
 * controller.
 */
#include "AboutViewController.h"

#include "AgreementViewController.h"

#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "ui/AP_MyUtil.h"

#include <QLabel>

AboutViewController::AboutViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

AboutViewController::Layout AboutViewController::layout(int W, int H)
{
    Layout l;
    // Positions below the top 64 scale against 603, the space left on a 667-high screen. There the
    // logo starts at y 61 and is 35 high.
    const qreal below = H - 64;
    l.logo = QRectF(W * 78.0 / 375, below * 61 / 603, W * 214.0 / 375, below * 35 / 603).toRect();
    // 96 is the logo's bottom edge (61 + 35) and 20 the gap under it, so the table starts at y 116
    // for H = 667. Its height comes from the full H instead: 667 - 150 = 517.
    l.table = QRectF(0, below * 96 / 603 + below * 20 / 603, W, H - H * 150.0 / 667).toRect();
    return l;
}

void AboutViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("关于"));
    const Layout frames = layout(platform::Screen::width(), platform::Screen::height());
    LogimgView = ui::AP_MyUtil::createImageViewFrame(frames.logo, QStringLiteral("icon_log_logo"), view());
    AboutViewTabelView = new platform::TableView(platform::TableView::Style::Plain, view());
    AboutViewTabelView->setGeometry(frames.table);
    AboutViewTabelView->setBackgroundColor(QColor(235, 235, 235));
    AboutViewTabelView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    AboutViewTabelView->setShowsVerticalScrollIndicator(false);
    AboutViewTabelView->setDataSource(this);
    AboutViewTabelView->setDelegate(this);
    // Needs the data source and delegate set above, which supply the row.
    AboutViewTabelView->reloadData();
}

// The index path is ignored because numberOfRowsInSection reports a single row.
platform::TableViewCell *AboutViewController::cellForRowAtIndexPath(platform::TableView *table,
                                                                    const platform::IndexPath &)
{
    static const QString identifier = QStringLiteral("AboutCellID");
    platform::TableViewCell *cell = table->dequeueReusableCellWithIdentifier(identifier);
    if (!cell)
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, identifier);
    cell->textLabel()->setText(QStringLiteral("协议条款"));
    cell->imageView()->setPixmap(platform::Images::named(QStringLiteral("ico_agreement")));
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    return cell;
}

void AboutViewController::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &)
{
    // The page is created inside the branch, so without a navigation controller nothing is
    // allocated and the tap has no effect.
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(new AgreementViewController, true);
}
