/*
 * Makes a bordered white box at a given frame, owned by its parent.
 */
#include "Panel.h"

#include <QWidget>

namespace ui {

QWidget *panel(const QRect &frame, QWidget *parent)
{
    auto *view = new QWidget(parent);
    view->setObjectName(QStringLiteral("panel"));
    view->setGeometry(frame);
    view->setAttribute(Qt::WA_StyledBackground);
    // Selecting by object name keeps the border off the panel's children.
    view->setStyleSheet(QStringLiteral("QWidget#panel { background: white; border: 0.6px solid rgb(199,199,199); }"));
    return view;
}

} // namespace ui
