/*
 * Builds the sheet's widgets and passes data between them and a PriceStarChoice, which holds the
 * choice itself. A slider release or a button tap changes m_choice first, and the widgets are then
 * set from it; "确定" hands its report to priceStarBlock. show() and hiden() act on the sheet and
 * its cover together and slide the sheet between two frames. Buttons are told apart by tags: 13001
 * to 13003 on the bar, 13101 to 13106 for the stars.
 */
#include "PriceStarBackFooterView.h"

#include "PriceRangeSlider.h"

#include "WLRangeSlider.h"

#include "platform/Accessibility.h"
#include "platform/Animations.h"
#include "platform/Cover.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/Screen.h"
#include "ui/Button.h"
#include "ui/LineView.h"
#include "ui/UIColorHex.h"
#include "ui/UILabelAP.h"

#include <QLabel>

using hotel::PriceStarChoice;

namespace {

const QString kBlue = QStringLiteral("#079ceb");
const QString kGrey = QStringLiteral("#6d6d6d");

// A star button is drawn and read as on or off; several kinds may be on at
// once, so each reads as a check box.
void border(ui::Button *button, bool on)
{
    // An eighth of a star button's height, which layout() takes as 32/667 of the screen's: 4 on a
    // screen 667 high, and at least 1 on a very low one.
    const int radius = qMax(1, qRound(32.0 / 667 * platform::Screen::height() / 8));
    button->setStyleSheet(QStringLiteral("QPushButton{background:white;border:0.6px solid %1;border-radius:%2px;}")
                              .arg(on ? kBlue : kGrey)
                              .arg(radius));
    button->setSelected(on);
    platform::Accessibility::setChoice(button, platform::Accessibility::Choice{on});
}

} // namespace

PriceStarBackFooterView::PriceStarBackFooterView(QWidget *host)
    : platform::ColorView(Qt::white, host)
    , m_host(host)
{
    setObjectName(QStringLiteral("PriceStarBackFooterView"));
    backView = platform::Cover::showIn(host);
    if (backView) {
        backView->setObjectName(QStringLiteral("backView"));
        backView->hide();
    }
    // The other methods use this guarded pointer, which turns null if the host destroys the cover
    // first; backView would be left dangling.
    m_cover = backView;

    auto *bar = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#ebebeb")), this);
    bar->setObjectName(QStringLiteral("bar"));
    // The tag is captured by value, so each button's click handler keeps its own number after the
    // lambda has returned.
    const auto barButton = [this, bar](int tag, const QString &title) {
        auto *button = new ui::Button(bar);
        button->setProperty("tag", tag);
        button->setTitle(title);
        button->setFont(platform::Fonts::system(14));
        button->setTitleColor(ui::colorWithHexString(kGrey));
        button->setTitleColor(ui::colorWithHexString(kBlue), ui::Button::Selected);
        connect(button, &QPushButton::clicked, this, [this, tag] { btn(tag); });
        return button;
    };
    determine = barButton(13001, QStringLiteral("确定"));
    reset = barButton(13002, QStringLiteral("重置"));
    cancel = barButton(13003, QStringLiteral("取消"));

    ui::UILabelAP::initWithFrame({}, QStringLiteral("价格"), QStringLiteral("#333333"), 14, this)
        ->setObjectName(QStringLiteral("priceCaption"));
    price = ui::UILabelAP::initWithFrame({}, QStringLiteral("¥ 0 - 不限"), QStringLiteral("#fd8231"), 14, this);
    price->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    rangeSlider = new PriceRangeSlider(this);
    rangeSlider->setTrackHighlightTintColor(ui::colorWithHexString(kBlue));
    rangeSlider->touchUpInside = [this] { valueChanged(); };
    // Read by its caption, its bounds as the price line draws them.
    rangeSlider->setAccessibleName(QStringLiteral("价格"));
    rangeSlider->leftThumbName = QStringLiteral("最低价");
    rangeSlider->rightThumbName = QStringLiteral("最高价");

    // One mark for each stop in PriceStarChoice, in the same order, so a change to its price table
    // has to be made here too.
    const QStringList marks{QStringLiteral("¥ 0"),   QStringLiteral("¥ 300"),  QStringLiteral("¥ 600"),
                            QStringLiteral("¥ 900"), QStringLiteral("¥ 1200"), QStringLiteral("不限")};
    for (int i = 0; i < marks.size(); ++i) {
        auto *dot = new platform::ImageView(this);
        dot->setImageNamed(QStringLiteral("icon_yuandian"));
        m_marks << dot;
        QLabel *label = ui::UILabelAP::initWithFrame({}, marks.at(i), kGrey, i == 5 ? 14 : 12, this);
        label->setAlignment(Qt::AlignCenter);
        m_markLabels << label;
    }
    ui::lineView({}, this)->setObjectName(QStringLiteral("hairline"));
    ui::UILabelAP::initWithFrame({}, QStringLiteral("星级(可多选)"), QStringLiteral("#333333"), 14, this)
        ->setObjectName(QStringLiteral("starCaption"));
    // "不限" takes index 0, which puts kind i in button i + 1 with tag 13102 + i. btnClick() and
    // drawChoice() rely on this offset.
    QStringList titles{QStringLiteral("不限")};
    for (const PriceStarChoice::Kind &kind : PriceStarChoice::kinds())
        titles << kind.text;
    for (int i = 0; i < titles.size(); ++i) {
        auto *button = new ui::Button(this);
        const int tag = 13101 + i;
        button->setProperty("tag", tag);
        button->setTitle(titles.at(i));
        button->setFont(platform::Fonts::system(12));
        button->setTitleColor(ui::colorWithHexString(kGrey));
        button->setTitleColor(ui::colorWithHexString(kBlue), ui::Button::Selected);
        connect(button, &QPushButton::clicked, this, [this, tag] { btnClick(tag); });
        starButtons << button;
    }
    // Comes after the slider, the price line and all star buttons are made, since it uses them
    // without a null check.
    drawChoice();
    if (host)
        setGeometry(hiddenFrame());
}

PriceStarBackFooterView::~PriceStarBackFooterView()
{
    delete m_cover; // a sibling in the host, unless the host went first
}

// For a host 375 wide and 800 high this is (0, 400, 375, 400). The screen's size stands in when
// there is no host.
QRect PriceStarBackFooterView::shownFrame() const
{
    const int W = m_host ? m_host->width() : platform::Screen::width();
    const int H = m_host ? m_host->height() : platform::Screen::height();
    return QRect(0, H / 2, W, H / 2);
}

// The same size as shownFrame() with its top on the host's bottom edge, so the slide moves the
// sheet without resizing it.
QRect PriceStarBackFooterView::hiddenFrame() const
{
    const int W = m_host ? m_host->width() : platform::Screen::width();
    const int H = m_host ? m_host->height() : platform::Screen::height();
    return QRect(0, H, W, H / 2);
}

void PriceStarBackFooterView::show()
{
    m_shown = true;
    if (m_host && m_cover) {
        m_cover->setGeometry(m_host->rect());
        m_cover->show();
        // The cover is raised before the sheet: both end above the host's other children, and the
        // sheet above its cover.
        m_cover->raise();
    }
    // Qualified because this method hides the base's show(); without the prefix it would call
    // itself endlessly.
    QWidget::show();
    raise();
    platform::Animations::animate(true, this, "geometry", shownFrame(), {}, 500);
}

void PriceStarBackFooterView::hiden()
{
    // Cleared before the slide starts. The closing callback reads it when it runs, so a show()
    // made during the slide leaves the sheet visible.
    m_shown = false;
    if (m_cover)
        m_cover->hide();
    // Parked under the page it is hidden too, so that no reader hears it.
    platform::Animations::animate(
        true, this, "geometry", hiddenFrame(), [this] { setVisible(m_shown); }, 500);
}

void PriceStarBackFooterView::valueChanged()
{
    // The snapped stops are written back, so the thumbs jump to them: 1.3 and 3.4 become 1 and
    // 3.2, and the line reads "¥ 300 - ¥ 900".
    const auto [a, b] = m_choice.release(rangeSlider->leftValue(), rangeSlider->rightValue());
    rangeSlider->setLeftValue(a);
    rangeSlider->setRightValue(b);
    price->setText(m_choice.priceLine());
}

// Every star button is redrawn because one tap can change several: the first kind turns "不限" off,
// and the fifth turns the other four off.
void PriceStarBackFooterView::btnClick(int tag)
{
    if (tag == 13101)
        m_choice.anyStar();
    else
        m_choice.toggleKind(tag - 13102);
    drawChoice();
}

void PriceStarBackFooterView::btn(int tag)
{
    if (tag == 13001) {
        // Runs even when no owner listens, because it also stores the state that "取消" returns to.
        const PriceStarChoice::Report report = m_choice.confirm();
        if (priceStarBlock)
            priceStarBlock(report.texts, report.codes, report.bounds);
        hiden();
    } else if (tag == 13002) {
        // The sheet stays open and the owner hears nothing until "确定" is tapped.
        m_choice.reset();
        drawChoice();
    } else if (tag == 13003) {
        // Redrawn before it slides away, so the next show() opens on the confirmed choice.
        m_choice.cancel();
        drawChoice();
        hiden();
    }
}

void PriceStarBackFooterView::setChoice(const QStringList &codes, const QStringList &bounds)
{
    m_choice.setInForce(codes, bounds);
    drawChoice();
}

void PriceStarBackFooterView::drawChoice()
{
    rangeSlider->setLeftValue(m_choice.left);
    rangeSlider->setRightValue(m_choice.right);
    price->setText(m_choice.priceLine());
    // "不限" is lit exactly when no star code is chosen; it has no code of its own.
    border(starButtons.at(0), m_choice.arrNumber.isEmpty());
    for (int i = 0; i < PriceStarChoice::kinds().size(); ++i)
        border(starButtons.at(i + 1), m_choice.isOn(i));
}

void PriceStarBackFooterView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout();
}

// Works down the sheet, y being the top of the next row. The bar and the star buttons scale with
// the screen's height against 667; the other rows have fixed heights.
void PriceStarBackFooterView::layout()
{
    const int W = width();
    const int screenH = platform::Screen::height();
    const int barHeight = qRound(48.0 / 667 * screenH);
    auto *bar = findChild<QWidget *>(QStringLiteral("bar"));
    bar->setGeometry(0, 0, W, barHeight);
    determine->setGeometry(0, 0, W / 3, barHeight);
    reset->setGeometry(W / 3, 0, W / 3, barHeight);
    // The last button takes what the integer division leaves: a width of 400 is split into 133,
    // 133 and 134.
    cancel->setGeometry(2 * W / 3, 0, W - 2 * W / 3, barHeight);
    int y = barHeight + 8;
    findChild<QLabel *>(QStringLiteral("priceCaption"))->setGeometry(20, y, 60, 24);
    price->setGeometry(W - 220, y, 200, 24);
    y += 30;
    rangeSlider->setGeometry(20, y, W - 40, 30);
    y += 34;
    for (int i = 0; i < m_marks.size(); ++i) {
        // Gives the stops 0, 1, 2.1, 3.2, 4.3 and 5; for i = 3 it is 1 + 2 * 1.1 = 3.2. The 20 is
        // the slider's own left edge in the sheet.
        const int x = 20 + qRound(rangeSlider->positionForValue(i == 5 ? 5 : (i == 0 ? 0 : 1 + (i - 1) * 1.1)));
        m_marks.at(i)->setGeometry(x - 3, y, 6, 6);
        // Each label is centred under its dot, but held inside the sheet where an end mark would
        // push it over the edge.
        m_markLabels.at(i)->setGeometry(qBound(0, x - 21, W - 42), y + 8, 42, 16);
    }
    y += 30;
    findChild<QWidget *>(QStringLiteral("hairline"))->setGeometry(0, y, W, 1);
    y += 8;
    findChild<QLabel *>(QStringLiteral("starCaption"))->setGeometry(20, y, 120, 24);
    y += 30;
    // The 60 is two side margins and two gaps of 15 each. Buttons run three to a row, so i = 4
    // stands in the middle of the second row.
    const int buttonWidth = (W - 60) / 3;
    const int buttonHeight = qRound(32.0 / 667 * screenH);
    for (int i = 0; i < starButtons.size(); ++i)
        starButtons.at(i)->setGeometry(15 + (i % 3) * (buttonWidth + 15), y + (i / 3) * (buttonHeight + 12),
                                       buttonWidth, buttonHeight);
}
