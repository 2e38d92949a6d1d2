/*
 * Runs the page on which an international ticket application is filled in and sent. The form
 * object m_form holds the state, and the widgets are drawn from it: pickers and pushed pages hand
 * their result to a small change function, answer() applies it to the form, and reloadData()
 * rebuilds the rows. The route header and the travellers' header are made once and put back at
 * each rebuild, while the other rows are made anew. The signed-in user is loaded after the first
 * drawing. Submitting sends the form's contents and, on success, pushes the outcome page.
 */
#include "SubmitApplication.h"

#include "AddUserViewController.h"
#include "ApplicationFormRows.h"
#include "CurrentUserInformation.h"
#include "EditUserInformation.h"
#include "IntTicketViewController.h"
#include "IntlReaders.h"
#include "IntlRequests.h"
#include "StaffCell.h"
#include "StaffHeader.h"
#include "SuccessfulApplication.h"
#include "TravellerList.h"

#include "pickers/PickerLaunch.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/Clock.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/Screen.h"
#include "travellers/LookUpViewController.h"
#include "ui/AP_TextEditingTwo.h"
#include "ui/LoadingScope.h"
#include "ui/PopTableView.h"

#include <QEvent>
#include <QJsonArray>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kItineraryTitle = QStringLiteral("复杂行程");

// The shared pickers answer through a function, not a connection: the page
// may have gone by the time one does.
template <class Answer>
auto whilePageLives(QObject *page, Answer answer)
{
    // The QPointer turns null when the page is destroyed, so a late call does nothing. That check
    // must come first, since the wrapped answer may hold a bare pointer to the page, as those made
    // by SubmitApplication::answer do.
    return [page = QPointer<QObject>(page), answer](const auto &...values) {
        if (page)
            answer(values...);
    };
}

} // namespace

SubmitApplication::SubmitApplication(QObject *parent)
    : NoNavViewController(parent)
    , m_form(platform::Clock::today())
{
}

// Empty until buildViews() has made the header, so a caller may ask before the page has loaded.
QList<QWidget *> SubmitApplication::cityRows() const
{
    if (!m_header)
        return {};
    return {m_header->frontAddress.data(), m_header->backAddress.data()};
}

QWidget *SubmitApplication::dateRow() const
{
    return m_header ? m_header->startDataButton.data() : nullptr;
}

// Wraps a change to the form as a callback taking whatever values the sender passes: the change
// gets the form first, then those values, and the redraw follows so that it shows the new state.
// The callback holds a bare this, so it has to be connected with the page as context or wrapped in
// whilePageLives. The return type is deduced, which is why the definition stands above its first
// use.
template <class Change>
auto SubmitApplication::answer(Change change)
{
    return [this, change](const auto &...values) {
        change(m_form, values...);
        reloadData();
    };
}

void SubmitApplication::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("国际机票申请"));
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        QStringLiteral("申请单列表"),
        [this] { navigationController()->pushViewController(new IntTicketViewController, true); }, this));
    // The views come first, because layout() uses the image, the scroll area and the submit button
    // without checking them. The rows are drawn once before the user is asked for, so the page has
    // content while the request runs.
    buildViews();
    // The controller is not the widget itself, so it learns of the view's resizes by filtering its
    // events.
    view()->installEventFilter(this);
    reloadData();
    layout();
    loadUser();
}

void SubmitApplication::buildViews()
{
    QWidget *root = view();
    auto *background = new platform::ImageView(root);
    // layout() finds the image by this name, as no member keeps it.
    background->setObjectName(QStringLiteral("background"));
    background->setImageNamed(QStringLiteral("渐变背景"));
    m_backImage = new platform::ImageView(root);
    m_backImage->setImageNamed(QStringLiteral("noinformation"));
    m_backImage->setAccessibleName(QStringLiteral("暂无信息"));
    m_backImage->hide();

    m_scroll = new QScrollArea(root);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sections = new QWidget;
    m_sections->setObjectName(QStringLiteral("sections"));
    // The selector names this one widget, so the transparent background does not spread to the
    // rows inside it.
    m_sections->setStyleSheet(QStringLiteral("#sections{background:transparent;}"));
    m_rows = new QVBoxLayout(m_sections);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    m_scroll->setWidget(m_sections);
    // With neither the viewport nor the sections painting a background, the image behind the
    // scroll area stays visible.
    m_scroll->viewport()->setAutoFillBackground(false);

    // Made without a parent: it gets one when reloadData() adds it to the rows' layout.
    m_header = new IntTicketHeaderView;
    // The height follows the screen's: 205 on a screen 667 high, 226 on one 736 high.
    m_header->setFixedHeight(qRound(205.0 * platform::Screen::height() / 667));
    hearHeader();
    m_staff = new StaffHeader(m_sections);
    connect(m_staff, &StaffHeader::addOrLookupBlock, this, [this](StaffHeader::Action action) {
        action == StaffHeader::Action::LookUp ? openLookUp() : openAddTraveller();
    });

    m_submit = new ui::Button(root);
    m_submit->setTitle(QStringLiteral("提 交 申 请"));
    m_submit->setTitleColor(Qt::white);
    m_submit->setAttribute(Qt::WA_StyledBackground);
    m_submit->setStyleSheet(QStringLiteral("background:#079ceb;border:none;font-size:16px;"));
    connect(m_submit, &QPushButton::clicked, this, [this] { submitApply(); });
}

bool SubmitApplication::eventFilter(QObject *watched, QEvent *event)
{
    // Only acts on the resize and then passes the event on, so the view still handles it itself.
    if (watched == view() && event->type() == QEvent::Resize)
        layout();
    return NoNavViewController::eventFilter(watched, event);
}

void SubmitApplication::layout()
{
    const int W = view()->width();
    const int V = view()->height();
    if (auto *background = view()->findChild<QWidget *>(QStringLiteral("background"), Qt::FindDirectChildrenOnly))
        background->setGeometry(0, 0, W, V);
    // The placeholder is a square of 170 on a screen 375 wide, centred across and raised 64 above
    // the middle.
    const int side = qRound(170.0 * platform::Screen::width() / 375);
    m_backImage->setGeometry((W - side) / 2, (V - side) / 2 - 64, side, side);
    // The page's view already sits below the bars: the submit bar takes its bottom 44.
    m_scroll->setGeometry(0, 0, W, qMax(0, V - 44));
    // The bar's top is held at 0 when the view is lower than 44, matching the scroll area, whose
    // height is then 0.
    m_submit->setGeometry(0, qMax(0, V - 44), W, 44);
}

void SubmitApplication::loadUser()
{
    // A failed read swaps the whole form for the placeholder, submit button included, so nothing
    // can be sent without an applicant. On success the applicant goes into the form before the
    // redraw that shows it.
    intl::currentUser(this, ui::whileLoading([this](const net::Reply &reply) {
                          const auto read = intl::readCurrentUser(reply);
                          if (!read.succeeded()) {
                              m_backImage->show();
                              m_scroll->hide();
                              m_submit->hide();
                              return;
                          }
                          m_form.signIn(intl::applicantOf(read.data));
                          reloadData();
                      }));
}

// Empties the layout and fills it again from the form, top to bottom. Any change to the applicant,
// the travellers or the itinerary has to be followed by this call, as the rows hold no link to the
// form. Before buildViews() there is no layout and the call does nothing.
void SubmitApplication::reloadData()
{
    if (!m_rows)
        return;
    // takeAt(0) hands over the first item and moves the others up, so the loop ends when the
    // layout is empty. The two headers are spared because their connections are made only once, in
    // buildViews().
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (QWidget *widget = item->widget(); widget && widget != m_header && widget != m_staff) {
            // Out of the page at once: a row may be the one whose tap got us here.
            widget->hide();
            widget->setParent(nullptr);
            // Deletion waits for the event loop, because the row may still be in the middle of
            // emitting the signal that led here.
            widget->deleteLater();
        }
        // The item is now ours to delete; deleting it leaves its widget alone, so the two headers
        // survive.
        delete item;
    }
    m_header->show(m_form.route, platform::Clock::today());
    m_rows->addWidget(m_header);

    m_rows->addWidget(intl::applicantHeader(m_sections));
    // Without a phone number the detail stays empty, rather than showing a label with nothing
    // after it.
    const QString phone = currentUser().value(QStringLiteral("user_Phone")).toString();
    ui::Button *applicant =
        intl::formRow(m_sections, QStringLiteral("申请人"), currentUser().value(QStringLiteral("IP_PENAME")).toString(),
                      phone.isEmpty() ? QString() : QStringLiteral("联系电话：%1").arg(phone), intl::GivesWay::Title);
    connect(applicant, &QPushButton::clicked, this, [this] { openApplicant(); });
    m_rows->addWidget(applicant);

    m_staff->setCount(mainDataArray().size());
    m_rows->addWidget(m_staff);
    // Each cell is told its index and sends it back with its signals. An index is good only until
    // the list changes, which is why a removal redraws all rows: with three travellers, once row 1
    // is gone the last one has to report 1 instead of 2.
    for (int i = 0; i < mainDataArray().size(); ++i) {
        auto *cell = new StaffCell(m_sections);
        cell->setTraveller(i, mainDataArray()[i]);
        // The redraw discards the very cell that sent this signal, which the deferred deletion in
        // reloadData() allows for.
        connect(cell, &StaffCell::removeBlock, this, [this](int row) {
            m_form.removeTraveller(row);
            reloadData();
        });
        connect(cell, &StaffCell::tapped, this, &SubmitApplication::openTraveller);
        m_rows->addWidget(cell);
    }

    auto *gap = new QWidget(m_sections);
    gap->setFixedHeight(5);
    m_rows->addWidget(gap);
    ui::Button *trip =
        intl::formRow(m_sections, kItineraryTitle, kItineraryTitle,
                      itinerary().isEmpty() ? QStringLiteral("请输入") : itinerary(), intl::GivesWay::Detail);
    connect(trip, &QPushButton::clicked, this, [this] { openItinerary(); });
    m_rows->addWidget(trip);
    // The stretch takes up the spare height, so a short list of rows stays at the top.
    m_rows->addStretch(1);
}

// --- the route header

void SubmitApplication::hearHeader()
{
    // Connected once, since the header outlives the redraws; connecting again in reloadData()
    // would make one tap act several times.
    connect(m_header, &IntTicketHeaderView::oneWayTapped, this, [this] { chooseTrip(false); });
    connect(m_header, &IntTicketHeaderView::twoWayTapped, this, [this] { chooseTrip(true); });
    connect(m_header, &IntTicketHeaderView::fromTapped, this, [this] { openCity(true); });
    connect(m_header, &IntTicketHeaderView::toTapped, this, [this] { openCity(false); });
    connect(m_header, &IntTicketHeaderView::swapTapped, this, &SubmitApplication::swapCities);
    connect(m_header, &IntTicketHeaderView::departureTapped, this, [this] { openDate(true); });
    connect(m_header, &IntTicketHeaderView::backTapped, this, [this] { openDate(false); });
    connect(m_header, &IntTicketHeaderView::cabinTapped, this, &SubmitApplication::openCabins);
}

// The route is shown in the header alone, so the header is refreshed and the rows are left as they
// are.
void SubmitApplication::chooseTrip(bool returnTrip)
{
    m_form.route.setReturnTrip(returnTrip);
    m_header->show(m_form.route, platform::Clock::today());
}

void SubmitApplication::swapCities()
{
    // The form changes before the header is shown again, so the header draws the swapped cities.
    m_form.route.swapCities();
    m_header->imageView->turnOver();
    m_header->show(m_form.route, platform::Clock::today());
}

void SubmitApplication::openCity(bool departure)
{
    // The flag is captured by value, since the city arrives after this function has returned; it
    // decides which end of the route the answer sets.
    pickers::openCityPicker(this, departure ? QStringLiteral("5") : QStringLiteral("4"),
                            whilePageLives(this, answer([departure](intl::ApplicationForm &form, const QString &city) {
                                               departure ? form.route.setFrom(city) : form.route.setTo(city);
                                           })));
}

void SubmitApplication::openDate(bool departure)
{
    // The calendar opens on the date the form holds for this direction; an invalid date is passed
    // as an empty string instead of being formatted.
    const QDate shown = departure ? m_form.route.departure : m_form.route.back;
    pickers::openCalendar(
        this, m_calendar, QStringLiteral("请选择出行日期"), 365,
        shown.isValid() ? shown.toString(QStringLiteral("yyyy-MM-dd")) : QString(), false,
        whilePageLives(this, answer([departure](intl::ApplicationForm &form, const CalendarDayModel &day) {
                           departure ? form.route.setDeparture(day.date()) : form.route.setBack(day.date());
                       })));
}

void SubmitApplication::openCabins()
{
    auto *pop = PopTableView::popView();
    pop->title_1()->setText(QStringLiteral("请选择舱位"));
    pop->setDataSource(intl::RouteForm::cabins());
    pop->setSeleStr(m_form.route.cabin);
    // This answer comes through a connection with the page as context, which Qt drops when the
    // page is destroyed, so whilePageLives is not needed.
    connect(pop, &PopTableView::popSelectedBlock, this,
            answer([](intl::ApplicationForm &form, const QString &cabin) { form.route.cabin = cabin; }));
}

// --- the applicant, the travellers and the itinerary: each page's answer goes to the form

void SubmitApplication::openLookUp()
{
    auto *lookUp = new LookUpViewController;
    // The look-up page takes a JSON array, so the form's list is copied into one. It is a
    // snapshot: what is chosen there reaches the form only through lookUpBlock.
    QJsonArray listed;
    for (const QJsonObject &traveller : mainDataArray())
        listed.append(traveller);
    lookUp->pushUserArray = listed;
    lookUp->headerTitle = QStringLiteral("查找乘机人");
    connect(lookUp, &LookUpViewController::lookUpBlock, this,
            answer([](intl::ApplicationForm &form, const QJsonArray &returned) { form.takeLookUp(returned); }));
    navigationController()->pushViewController(lookUp, true);
}

void SubmitApplication::openAddTraveller()
{
    auto *editor = new AddUserViewController;
    connect(editor, &AddUserViewController::addUserBlock, this,
            answer([](intl::ApplicationForm &form, const QJsonObject &traveller) { form.addTraveller(traveller); }));
    navigationController()->pushViewController(editor, true);
}

// The row comes from a cell, so it is checked against the list before it is used as an index.
void SubmitApplication::openTraveller(int row)
{
    if (row < 0 || row >= mainDataArray().size())
        return;
    auto *editor = new EditUserInformation;
    editor->navTitle = EditUserInformation::kEditTitle;
    editor->userDict = mainDataArray()[row];
    // The answer carries only the traveller, so the row is captured here. It has to keep meaning
    // the same traveller while the editor is open.
    connect(editor, &EditUserInformation::editUserBlock, this,
            answer([row](intl::ApplicationForm &form, const QJsonObject &traveller) {
                form.editTraveller(row, traveller);
            }));
    navigationController()->pushViewController(editor, true);
}

void SubmitApplication::openApplicant()
{
    auto *page = new CurrentUserInformation;
    // The page works on a copy; the form changes only when userInformationBlock brings the
    // applicant back.
    page->currentUserDic = currentUser();
    connect(page, &CurrentUserInformation::userInformationBlock, this,
            answer([](intl::ApplicationForm &form, const QJsonObject &applicant) { form.takeApplicant(applicant); }));
    navigationController()->pushViewController(page, true);
}

void SubmitApplication::openItinerary()
{
    auto *editor = new AP_TextEditingTwo;
    editor->setTitle(kItineraryTitle);
    // What was written comes back as the text itself, so a tap does not wipe it.
    editor->setContentText(QString(""));
    editor->setTheTextContent(itinerary());
    editor->setIsEdg(true);
    connect(editor, &AP_TextEditingTwo::blockText, this,
            answer([](intl::ApplicationForm &form, const QString &text) { form.takeItinerary(text); }));
    navigationController()->pushViewController(editor, true);
}

// --- submitting

void SubmitApplication::submitApply()
{
    // One application per tap: a second tap while the first is on its way sends nothing.
    if (m_submitting)
        return;
    // Set before the request goes out and cleared first thing in the reply, ahead of the outcome
    // check, so a refused application can be sent again.
    m_submitting = true;
    intl::addApplication(m_form.application(), m_form.passengers(), this,
                         ui::whileLoading([this](const net::Reply &reply) {
                             m_submitting = false;
                             const auto read = intl::readSubmitted(reply);
                             if (!read.succeeded()) {
                                 platform::Alert::show(read.message, QString(), {});
                                 return;
                             }
                             // Listeners hear of the new identifier before the outcome page is
                             // pushed.
                             emit applicationSubmitted(read.data);
                             auto *page = new SuccessfulApplication;
                             // Any type but "0" makes the outcome page a success page that loads
                             // the order. Its viewDidLoad() reads both fields, so they are set
                             // before the push.
                             page->type = QStringLiteral("1");
                             page->order = read.data;
                             navigationController()->pushViewController(page, true);
                         }));
}
