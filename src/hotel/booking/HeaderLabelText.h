#pragma once

#include <QWidget>

class QLabel;
namespace platform {
class ImageView;
}

// The guarantee rules atop the hotel fill-in and confirm pages: "担保规则:"
// with its mark, and the rule text below in as many lines as it needs.
class HeaderLabelText : public QWidget
{
    Q_OBJECT
public:
    explicit HeaderLabelText(QWidget *parent = nullptr);

    QLabel *title = nullptr;
    QLabel *header = nullptr;
    platform::ImageView *img = nullptr;

    // The height the rule text needs in `header`'s font on a page of that width.
    static int ruleHeight(const QString &rule, int viewWidth);
    // Frames the view (0, 0, viewWidth, t + 35) and `header` (35, 26,
    // viewWidth - 45, t + 10) for the rule, t its height, and shows it.
    void setRule(const QString &rule, int viewWidth);
    // A hotel that asks no guarantee shows none of the three.
    void setRuleShown(bool shown);
};
