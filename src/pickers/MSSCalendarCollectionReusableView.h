/*
 * Declares the title bar of a month section, whose text the calendar page writes straight into the
 * label.
 */
#pragma once

#include "platform/CollectionView.h"

class QLabel;

// A month's title over its grid.
class MSSCalendarCollectionReusableView : public platform::CollectionReusableView
{
    Q_OBJECT
public:
    explicit MSSCalendarCollectionReusableView(QWidget *parent = nullptr);
    // Made in the constructor as a child of this view, which therefore owns it.
    QLabel *headerLabel = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
