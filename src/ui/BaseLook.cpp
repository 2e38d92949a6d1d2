#include "BaseLook.h"

#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/ViewController.h"

#include <QPalette>
#include <QWidget>

namespace ui {

void applyBaseLook(platform::ViewController &page)
{
    if (platform::NavigationController *navigation = page.navigationController()) {
        platform::NavigationBar *bar = navigation->navigationBar();
        bar->setBarColor(QColor(0x07, 0x9c, 0xeb));
        bar->setColors(Qt::white, Qt::white);
    }
    // Page background: the page's view fills itself from its palette, and no table or sheet lies above it.
    QWidget *view = page.view();
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, QColor(235, 235, 235));
    view->setPalette(palette);
}

} // namespace ui
