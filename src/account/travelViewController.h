#pragma once

#include "SegmentBar.h"
#include "ui/NoNavViewController.h"

#include <QPointer>
#include <QRect>
#include <QStringList>

class HelpPageLoader;

namespace platform {
class WebView;
}

// The travel tips: one page per kind of travel, chosen with a segment bar.
class travelViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit travelViewController(QObject *parent = nullptr);

    QPointer<platform::WebView> traveWebView;

    // Shows the page of the segment.
    void segmentChanged(int index);
    SegmentBar *segmentBar() const { return m_segmentBar; }

protected:
    void viewDidLoad() override;

private:
    struct Layout
    {
        QRect bar, web;
    };
    static Layout layout(int W, int H);

    QPointer<SegmentBar> m_segmentBar;
    const QStringList m_titles;
    HelpPageLoader *m_loader = nullptr;
};
