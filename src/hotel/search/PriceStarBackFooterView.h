#pragma once

#include "PriceStarChoice.h"
#include "platform/ColorView.h"
#include "platform/SidewaysDrag.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

class QLabel;
class WLRangeSlider;
namespace ui {
class Button;
}

// The sheet that narrows a hotel search by price range and star kinds. It
// lies in its owner's view over a dimming cover and slides between below
// the view and the view's lower half.
class PriceStarBackFooterView : public platform::ColorView, public platform::Overlay
{
    Q_OBJECT
public:
    // Made in host (the owner's view) below its bottom edge.
    explicit PriceStarBackFooterView(QWidget *host);
    ~PriceStarBackFooterView() override;

    // Display texts, star codes, price bounds.
    std::function<void(const QStringList &texts, const QStringList &codes, const QStringList &bounds)> priceStarBlock;

    void show();
    void hiden();
    bool isShown() const { return m_shown; }

    const hotel::PriceStarChoice &choice() const { return m_choice; }
    // Opens on the choice in force (star codes, price bounds) from now on.
    void setChoice(const QStringList &codes, const QStringList &bounds);
    WLRangeSlider *rangeSlider = nullptr;
    QLabel *price = nullptr;
    QList<ui::Button *> starButtons; // "不限" first, then the five kinds
    ui::Button *determine = nullptr;
    ui::Button *reset = nullptr;
    ui::Button *cancel = nullptr;
    QWidget *backView = nullptr;

    // The slider was released inside it.
    void valueChanged();
    void btnClick(int tag);
    void btn(int tag);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layout();
    void drawChoice();
    QRect shownFrame() const;
    QRect hiddenFrame() const;

    QPointer<QWidget> m_host;
    QPointer<QWidget> m_cover;
    hotel::PriceStarChoice m_choice;
    QList<QWidget *> m_marks;
    QList<QLabel *> m_markLabels;
    bool m_shown = false;
};
