/*
 * Declares the about page, which acts as data source and delegate for the table it creates, so
 * requests for the row and taps on it come back to the same object.
 */
#pragma once

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QPointer>
#include <QRect>

namespace platform {
class ImageView;
}

// "关于": the logo and the way to the terms.
class AboutViewController : public NoNavViewController,
                            public platform::TableViewDataSource,
                            public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit AboutViewController(QObject *parent = nullptr);

    // Null until viewDidLoad creates the widget, and null again once that widget is destroyed.
    QPointer<platform::ImageView> LogimgView;
    QPointer<platform::TableView> AboutViewTabelView;

    int numberOfRowsInSection(platform::TableView *, int) override { return 1; }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;
    void didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &) override;

protected:
    void viewDidLoad() override;

private:
    struct Layout
    {
        QRect logo, table;
    };
    // Depends on the two sizes alone, so it can be worked out without a view.
    static Layout layout(int W, int H);
};
