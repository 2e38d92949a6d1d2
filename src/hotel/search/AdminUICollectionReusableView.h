#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class Button;
}

// The district grid's footer: "————— 更多城区 —————" hides itself and unfolds the grid.
class AdminUICollectionReusableView : public QWidget
{
    Q_OBJECT
public:
    explicit AdminUICollectionReusableView(QWidget *parent = nullptr);
    ui::Button *btn = nullptr;
    std::function<void()> adminBlock;

    // The footer buttons of the keyword page: 44 high, grey text, "icon_more" under the "more" ones.
    static ui::Button *footerButton(const QString &title, int tag, bool more, QWidget *parent);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
