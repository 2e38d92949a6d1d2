/*
 * Drives the search page: a panel of value buttons with swap and search, used as the header of a
 * table whose rows are the recent routes. A pick goes into form first, and showForm then copies
 * form to the buttons, so form decides what is shown. viewDidLoad builds the widgets and loads
 * form before the table gets its data source. layout scales the page from a design of 375 by 603
 * and runs again whenever the root view is resized.
 */
#include "TrainTicketsViewController.h"

#include "TrainButtonImage.h"
#include "TrainListViewController.h"

#include "pickers/CHTicketCommonlyUsedCityCell.h"
#include "pickers/PickerLaunch.h"
#include "platform/Accessibility.h"
#include "platform/Alert.h"
#include "platform/Clock.h"
#include "platform/ColorView.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/TableView.h"
#include "ui/Button.h"
#include "ui/TableViewPop.h"
#include "ui/UIColorHex.h"

#include <QEvent>
#include <QLabel>

namespace {

const QString kCaptions[] = {QStringLiteral("出        发"), QStringLiteral("到        达"), QStringLiteral("出发日期"),
                             QStringLiteral("订票性质")};
// The first entry has to stay the same text that TrainSearchForm::isBusiness compares with, since
// the picked string goes into the form unchanged.
const QStringList kNatures{QStringLiteral("因公"), QStringLiteral("因私")};
const QString kCellId = QStringLiteral("CHTicketCommonlyUsedCityCell");

} // namespace

TrainTicketsViewController::TrainTicketsViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

ui::Button *TrainTicketsViewController::valueButton(const QString &name, QWidget *parent)
{
    auto *button = new ui::Button(parent);
    button->setObjectName(name);
    platform::Accessibility::setValueCaption(button, name);
    button->setTitleColor(ui::colorWithHexString(QStringLiteral("#333333")));
    // The value stands at the right end because the left end of the same button lies over the
    // row's caption.
    button->setContentHorizontalAlignment(Qt::AlignRight);
    button->setImage(platform::Images::named(QStringLiteral("icon_log_select")));
    return button;
}

void TrainTicketsViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("查询火车票"));
    QWidget *root = view();
    auto *background = new platform::ImageView(root);
    background->setObjectName(QStringLiteral("background"));
    background->setImageNamed(QStringLiteral("渐变背景"));

    m_table = new platform::TableView(platform::TableView::Style::Plain, root);
    m_table->setObjectName(QStringLiteral("recentRoutes"));
    m_table->setBackgroundColor(Qt::transparent);
    m_table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);

    // Made without a parent; it joins the table further down, through setTableHeaderView, once its
    // contents exist.
    m_panel = new QWidget;
    m_panel->setObjectName(QStringLiteral("trainForm"));
    m_panel->setStyleSheet(QStringLiteral("#trainForm{background:white;border-radius:8px;}"));
    for (const QString &text : kCaptions) {
        auto *caption = new QLabel(text, m_panel);
        caption->setStyleSheet(QStringLiteral("color:#6d6d6d;"));
        m_captions << caption;
        auto *rule = new platform::ColorView(ui::colorWithHexString(QStringLiteral("#a4a4a4")), m_panel);
        m_rules << rule;
    }
    m_departure = valueButton(QStringLiteral("出发站"), m_panel);
    m_arrival = valueButton(QStringLiteral("到达站"), m_panel);
    m_date = valueButton(QStringLiteral("出发日期"), m_panel);
    m_nature = valueButton(QStringLiteral("订票性质"), m_panel);
    m_swap = new ui::Button(m_panel);
    m_swap->setObjectName(QStringLiteral("交换出发到达"));
    m_swap->setAccessibleName(QStringLiteral("交换出发到达"));
    m_swap->setImage(platform::Images::named(QStringLiteral("ico_city_airchange")));
    m_search = new ui::Button(m_panel);
    m_search->setObjectName(QStringLiteral("搜索"));
    m_search->setAccessibleName(QStringLiteral("搜索"));
    m_search->setTitle(QStringLiteral("搜   索"));
    m_search->setTitleColor(Qt::white);
    m_search->setStyleSheet(QStringLiteral("QPushButton{background:#079ceb;border-radius:8px;}"
                                           "QPushButton:pressed{background:#0a84c6;}"));

    connect(m_departure, &QPushButton::clicked, this, [this] { pickStation(false); });
    connect(m_arrival, &QPushButton::clicked, this, [this] { pickStation(true); });
    connect(m_date, &QPushButton::clicked, this, [this] { pickDate(); });
    connect(m_nature, &QPushButton::clicked, this, [this] { pickNature(); });
    connect(m_swap, &QPushButton::clicked, this, [this] {
        form.swap();
        showForm();
    });
    connect(m_search, &QPushButton::clicked, this, [this] { search(); });

    // showForm writes to the four value buttons without a null check, so they must exist by now,
    // and form must be loaded before it is shown.
    form.load(platform::Clock::today());
    showForm();
    m_table->setTableHeaderView(m_panel);
    m_table->setDataSource(this);
    m_table->setDelegate(this);
    root->installEventFilter(this);
    // A root height of 0 is raised to 1 here; the event filter lays the page out again when the
    // root view gets another size.
    layout(platform::Screen::width(), qMax(1, root->height()));
}

void TrainTicketsViewController::viewWillAppear(bool animated)
{
    NoNavViewController::viewWillAppear(animated);
    // Just the routes are read again, as a search may have added one. Stations, date and nature
    // picked earlier survive coming back from the list.
    form.reloadRoutes();
    if (m_table)
        m_table->reloadData();
}

bool TrainTicketsViewController::eventFilter(QObject *watched, QEvent *event)
{
    // The resize is watched, not consumed: the base class still receives the event and decides the
    // result.
    if (watched == view() && event->type() == QEvent::Resize)
        layout(platform::Screen::width(), view()->height());
    return NoNavViewController::eventFilter(watched, event);
}

void TrainTicketsViewController::layout(int W, int V)
{
    // Design units become pixels: x(15) is 15 on a width of 375 and 30 on 750. Heights scale
    // separately, by V / 603.
    const auto x = [W](qreal n) { return qRound(n * W / 375); };
    const auto y = [V](qreal n) { return qRound(n * V / 603); };
    if (auto *background = view()->findChild<QWidget *>(QStringLiteral("background"), Qt::FindDirectChildrenOnly))
        background->setGeometry(0, 0, W, V);
    m_table->setGeometry(x(5), 0, x(365), V);
    m_panel->resize(x(365), y(276));
    QFont captionFont = m_panel->font();
    captionFont.setPixelSize(x(14));
    QFont valueFont = captionFont;
    valueFont.setPixelSize(x(18));
    for (int i = 0; i < m_captions.size(); ++i) {
        m_captions[i]->setFont(captionFont);
        // Each row is 44 units high, with its caption 5 below the top and its rule on the bottom
        // edge: for i = 1 the caption runs from 49 to 83 and the rule lies at 88. The first two
        // rules are shorter, ending at 301, to leave room for the swap button at 315.
        m_captions[i]->setGeometry(x(15), y(5 + 44 * i), x(75), y(34));
        m_rules[i]->setGeometry(x(15), y(44 * (i + 1)), x(i < 2 ? 286 : 335), 1);
    }
    // A value button spans its whole row over the caption, which shows through
    // it, so a tap anywhere on the row, the caption too, opens the row's picker.
    const QList<ui::Button *> values{m_departure, m_arrival, m_date, m_nature};
    for (int i = 0; i < values.size(); ++i) {
        values[i]->setFont(valueFont);
        // The width is the difference of two rounded edges, so the right edge falls on the rounded
        // position of 301 or 350. At W = 414 the station buttons start at 17 and end at 332;
        // rounding the width by itself would give 316 and end them at 333.
        values[i]->setGeometry(x(15), y(5 + 44 * i), x(15 + (i < 2 ? 286 : 335)) - x(15), y(34));
    }
    // Spans both station rows, 2 x 44 units.
    m_swap->setGeometry(x(315), 0, x(40), y(88));
    // Fills the buttons again after their fonts and widths have changed, so that
    // putImageAfterTitle works on the new sizes.
    showForm();
    m_search->setFont(valueFont);
    m_search->setGeometry(x(15), y(201), x(335), y(44));
    // The panel is handed over again because its height has changed since the table last received
    // it.
    m_table->setTableHeaderView(m_panel);
}

void TrainTicketsViewController::showForm()
{
    m_departure->setTitle(form.departure());
    m_arrival->setTitle(form.arrival());
    m_date->setTitle(form.dateTitle());
    m_nature->setTitle(form.nature());
    for (ui::Button *button : {m_departure, m_arrival, m_date, m_nature})
        train::putImageAfterTitle(button, 10);
}

void TrainTicketsViewController::pickStation(bool arrival)
{
    // The answer may come after this page is gone; the QPointer is null then and the choice is
    // dropped.
    pickers::openCityPicker(this, QStringLiteral("1"), [self = QPointer(this), arrival](const QString &name) {
        if (!self)
            return;
        if (arrival) {
            // On a refusal the form still holds the previous arrival, so the buttons already show
            // the right text and need no refresh.
            if (const auto refused = self->form.setArrival(name)) {
                platform::Alert::show(*refused, QString(), {QStringLiteral("确定")});
                return;
            }
        } else {
            self->form.setDeparture(name);
        }
        self->showForm();
    });
}

void TrainTicketsViewController::pickDate()
{
    // The form's day goes in as "yyyy-MM-dd"; the chosen day comes back as a date, from which
    // takeDay builds a new title with its weekday.
    pickers::openCalendar(this, m_calendar, QStringLiteral("日历"), 60, form.calendarDate(), true,
                          [self = QPointer(this)](const CalendarDayModel &day) {
                              if (!self)
                                  return;
                              self->form.takeDay(day.date());
                              self->showForm();
                          });
}

void TrainTicketsViewController::pickNature()
{
    TableViewPop *pop = TableViewPop::popView();
    pop->setDataSource(kNatures);
    pop->titleLabel()->setText(QStringLiteral("请选择"));
    pop->setSeleString(form.nature());
    // With this page as the connection's context, Qt drops the connection when the page is
    // destroyed, so the plain this is enough here, unlike in the two callbacks above.
    connect(pop, &TableViewPop::popSelectedBlock, this, [this](const QString &picked) {
        form.setNature(picked);
        showForm();
    });
}

void TrainTicketsViewController::search()
{
    form.saveDate();
    auto *list = new TrainListViewController;
    // The day reaches the list in two forms: DATE inside the parameters, such as "2024-05-01", and
    // the title beside them, such as "2024年05月01日 周三".
    list->setParameterDict(form.listParams());
    list->setF_date(form.dateTitle());
    if (platform::NavigationController *navigation = navigationController())
        navigation->pushViewController(list, true);
    // Writes the files without touching form.routes(); the new route shows in the table once
    // viewWillAppear has read them again.
    form.saveNatureAndRoute();
}

void TrainTicketsViewController::takeRoute(int row)
{
    // The method is public and takes a bare row number, so a row outside the list is ignored and
    // the stations stay as they are.
    if (row < 0 || row >= form.routes().size())
        return;
    form.takeRoute(form.routes().at(row));
    showForm();
}

int TrainTicketsViewController::numberOfRowsInSection(platform::TableView *, int)
{
    return int(form.routes().size());
}

platform::TableViewCell *TrainTicketsViewController::cellForRowAtIndexPath(platform::TableView *table,
                                                                           const platform::IndexPath &indexPath)
{
    // The cast holds because cells under kCellId are created below as this one type; another cell
    // type needs an identifier of its own.
    auto *cell = static_cast<CHTicketCommonlyUsedCityCell *>(table->dequeueReusableCellWithIdentifier(kCellId));
    if (!cell) {
        cell = new CHTicketCommonlyUsedCityCell(platform::TableViewCell::Style::Default, kCellId);
        cell->setBackgroundColor(Qt::transparent);
    }
    // A reused cell still carries its former route, so text and accessible name are set on each
    // call. value() gives an empty text for a row past the end.
    cell->CommonlyUsedCityLabelCenter->setText(form.routes().value(indexPath.row));
    cell->setAccessibleName(form.routes().value(indexPath.row));
    return cell;
}

QWidget *TrainTicketsViewController::viewForHeaderInSection(platform::TableView *, int)
{
    auto *header = new QLabel(QStringLiteral("——————  最近常用城市  ——————"));
    header->setAlignment(Qt::AlignCenter);
    header->setStyleSheet(QStringLiteral("color:#079ceb;background:transparent;"));
    QFont font = header->font();
    // Follows the screen width like the panel's fonts: 14 pixels at 375, 28 at 750.
    font.setPixelSize(qRound(14.0 * platform::Screen::width() / 375));
    header->setFont(font);
    return header;
}

void TrainTicketsViewController::didSelectRowAtIndexPath(platform::TableView *table,
                                                         const platform::IndexPath &indexPath)
{
    table->deselectRowAtIndexPath(indexPath, true);
    takeRoute(indexPath.row);
}
