#pragma once

#include "platform/CollectionView.h"

// A month's footer: a hairline along its bottom.
class ZBJCalendarSectionFooter : public platform::CollectionReusableView
{
    Q_OBJECT
public:
    using platform::CollectionReusableView::CollectionReusableView;

protected:
    void paintEvent(QPaintEvent *event) override;
};
