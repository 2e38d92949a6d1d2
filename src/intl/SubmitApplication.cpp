#include "SubmitApplication.h"

#include "AddUserViewController.h"
#include "CurrentUserInformation.h"
#include "EditUserInformation.h"
#include "IntTicketHeaderView.h"
#include "IntTicketViewController.h"
#include "IntlReaders.h"
#include "IntlRequests.h"
#include "StaffCell.h"
#include "StaffHeader.h"
#include "SuccessfulApplication.h"
#include "TravellerList.h"

#include "pickers/CalendarHomeViewController.h"
#include "pickers/PickerLaunch.h"
#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/Clock.h"
#include "platform/ElidingLabel.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/Screen.h"
#include "travellers/LookUpViewController.h"
#include "ui/AP_TextEditingTwo.h"
#include "ui/Button.h"
#include "ui/LoadingScope.h"
#include "ui/PopTableView.h"
#include "ui/UIColorHex.h"
#include "ui/UIViewGeometry.h"

#include <QEvent>
#include <QJsonArray>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

const QString kItineraryTitle = QStringLiteral("复杂行程");

QWidget *sectionHeader(const QString &icon, const QString &text, QWidget *parent)
{
    auto *header = new QWidget(parent);
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("background:#f4f5f6;"));
    header->setFixedHeight(44);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(qRound(17.5 * platform::Screen::width() / 375.0), 0, 0, 0);
    row->setSpacing(15);
    auto *image = new platform::ImageView(header);
    image->setImageNamed(icon);
    image->setFixedSize(18, 18);
    row->addWidget(image);
    auto *label = new QLabel(text, header);
    label->setStyleSheet(QStringLiteral("font-size:14px;color:#333333;"));
    row->addWidget(label);
    return header;
}

} // namespace

SubmitApplication::SubmitApplication(QObject *parent)
    : NoNavViewController(parent)
    , form(platform::Clock::today())
{
}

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

void SubmitApplication::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("国际机票申请"));
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        QStringLiteral("申请单列表"),
        [this] { navigationController()->pushViewController(new IntTicketViewController, true); }, this));

    QWidget *root = view();
    auto *background = new platform::ImageView(root);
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
    m_sections->setStyleSheet(QStringLiteral("#sections{background:transparent;}"));
    m_rows = new QVBoxLayout(m_sections);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(0);
    m_scroll->setWidget(m_sections);
    m_scroll->viewport()->setAutoFillBackground(false);

    m_header = new IntTicketHeaderView;
    m_header->setFixedHeight(qRound(205.0 * platform::Screen::height() / 667));
    m_header->block = [this](int tag) { headerTapped(tag); };
    m_staff = new StaffHeader(m_sections);
    m_staff->addOrLookupBlock = [this](int action) {
        action == StaffHeader::LookUp ? openLookUp() : openAddTraveller();
    };

    m_submit = new ui::Button(root);
    m_submit->setTitle(QStringLiteral("提 交 申 请"));
    m_submit->setTitleColor(Qt::white);
    m_submit->setAttribute(Qt::WA_StyledBackground);
    m_submit->setStyleSheet(QStringLiteral("background:#079ceb;border:none;font-size:16px;"));
    connect(m_submit, &QPushButton::clicked, this, [this] { submitApply(); });

    root->installEventFilter(this);
    showRoute();
    reloadData();
    layout();
    loadUser();
}

bool SubmitApplication::eventFilter(QObject *watched, QEvent *event)
{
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
    const int side = qRound(170.0 * platform::Screen::width() / 375);
    m_backImage->setGeometry((W - side) / 2, (V - side) / 2 - 64, side, side);
    // The page's view already sits below the bars: the submit bar takes its bottom 44.
    m_scroll->setGeometry(0, 0, W, qMax(0, V - 44));
    m_submit->setGeometry(0, qMax(0, V - 44), W, 44);
}

// --- the signed-in user

void SubmitApplication::loadUser()
{
    intl::currentUser(this, ui::whileLoading([this](const net::Reply &reply) {
                          const auto read = intl::readCurrentUser(reply);
                          if (!read.succeeded()) {
                              m_empty = true;
                              m_backImage->show();
                              m_scroll->hide();
                              m_submit->hide();
                              return;
                          }
                          currentUser = intl::applicantOf(read.data);
                          mainDataArray.append(currentUser);
                          m_applicantRow = int(mainDataArray.size()) - 1;
                          reloadData();
                      }));
}

// --- the route header

void SubmitApplication::showRoute()
{
    IntTicketHeaderView::setCity(m_header->frontAddress, form.fromName);
    IntTicketHeaderView::setCity(m_header->backAddress, form.toName);
    IntTicketHeaderView::setDate(m_header->startDataButton, intl::RouteForm::monthDay(form.departure),
                                 form.departureWord());
    // Before any return day the header offers the day after tomorrow.
    const QDate back = form.back.isValid() ? form.back : platform::Clock::today().addDays(2);
    IntTicketHeaderView::setDate(m_header->endDataButton, intl::RouteForm::monthDay(back),
                                 form.back.isValid() ? form.backWord() : form.dayWord(back));
    m_header->differenceLabel->setText(form.back.isValid() ? form.daysText() : QStringLiteral("2天"));
    m_header->seatButton->setTitle(form.cabin);
    if (m_header->returnShown() != form.returnTrip)
        m_header->showReturn(form.returnTrip);
}

void SubmitApplication::headerTapped(int tag)
{
    QPointer<SubmitApplication> self(this);
    switch (tag) {
    case IntTicketHeaderView::OneWay:
    case IntTicketHeaderView::TwoWay:
        form.setReturnTrip(tag == IntTicketHeaderView::TwoWay);
        showRoute();
        return;
    case IntTicketHeaderView::From:
    case IntTicketHeaderView::To: {
        const bool from = tag == IntTicketHeaderView::From;
        pickers::openCityPicker(this, from ? QStringLiteral("5") : QStringLiteral("4"),
                                [self, from](const QString &city) {
                                    if (!self)
                                        return;
                                    from ? self->form.setFrom(city) : self->form.setTo(city);
                                    self->showRoute();
                                });
        return;
    }
    case IntTicketHeaderView::Swap:
        form.swapCities();
        m_header->imageView->turnOver();
        showRoute();
        return;
    case IntTicketHeaderView::Departure:
    case IntTicketHeaderView::Back: {
        const bool departure = tag == IntTicketHeaderView::Departure;
        const QDate shown = departure ? form.departure : form.back;
        pickers::openCalendar(this, m_calendar, QStringLiteral("请选择出行日期"), 365,
                              shown.isValid() ? shown.toString(QStringLiteral("yyyy-MM-dd")) : QString(), false,
                              [self, departure](const CalendarDayModel &day) {
                                  if (!self)
                                      return;
                                  departure ? self->form.setDeparture(day.date()) : self->form.setBack(day.date());
                                  self->showRoute();
                              });
        return;
    }
    case IntTicketHeaderView::Cabin: {
        auto *pop = PopTableView::popView();
        pop->title_1()->setText(QStringLiteral("请选择舱位"));
        pop->setDataSource(intl::RouteForm::cabins());
        pop->setSeleStr(form.cabin);
        pop->popSelectedBlock = [self](const QString &cabin) {
            if (!self)
                return;
            self->form.cabin = cabin;
            self->showRoute();
        };
        return;
    }
    default:
        return;
    }
}

// --- the rows

QWidget *SubmitApplication::row(const QString &name, const QString &title, const QString &detail,
                                std::function<void()> tap)
{
    auto *button = new ui::Button(m_sections);
    button->setAccessibleName(name);
    button->setFixedHeight(44);
    button->setAttribute(Qt::WA_StyledBackground);
    button->setStyleSheet(QStringLiteral("background:white;border:none;"));
    auto *layout = new QHBoxLayout(button);
    layout->setContentsMargins(qRound(17.5 * platform::Screen::width() / 375.0), 0, 15, 0);
    auto *left = new platform::ElidingLabel(button);
    left->setText(title);
    left->setStyleSheet(QStringLiteral("color:#333333;font-size:14px;background:transparent;"));
    auto *right = new platform::ElidingLabel(button);
    right->setText(detail);
    right->setObjectName(QStringLiteral("detail"));
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->setStyleSheet(
        QStringLiteral("color:%1;font-size:14px;background:transparent;")
            .arg(detail == QStringLiteral("请输入") ? QStringLiteral("#6d6d6d") : QStringLiteral("#333333")));
    for (QLabel *label : {static_cast<QLabel *>(left), static_cast<QLabel *>(right)})
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The applicant's name gives way to the phone number; a long itinerary gives way to its title.
    (name == kItineraryTitle ? right : left)->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(left, name == kItineraryTitle ? 0 : 1);
    layout->addWidget(right, name == kItineraryTitle ? 1 : 0);
    connect(button, &QPushButton::clicked, this, std::move(tap));
    return button;
}

void SubmitApplication::reloadData()
{
    if (!m_rows)
        return;
    while (QLayoutItem *item = m_rows->takeAt(0)) {
        if (QWidget *widget = item->widget(); widget && widget != m_header && widget != m_staff) {
            // Out of the page at once: a row may be the one whose tap got us here.
            widget->hide();
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
    m_rows->addWidget(m_header);

    m_rows->addWidget(sectionHeader(QStringLiteral("icon_shenqingren"), QStringLiteral("申请人"), m_sections));
    const QString phone = currentUser.value(QStringLiteral("user_Phone")).toString();
    m_rows->addWidget(row(QStringLiteral("申请人"), currentUser.value(QStringLiteral("IP_PENAME")).toString(),
                          phone.isEmpty() ? QString() : QStringLiteral("联系电话：%1").arg(phone),
                          [this] { openApplicant(); }));

    m_staff->setCount(mainDataArray.size());
    m_rows->addWidget(m_staff);
    for (int i = 0; i < mainDataArray.size(); ++i) {
        auto *cell = new StaffCell(m_sections);
        cell->setTraveller(i, mainDataArray[i]);
        cell->removeBlock = [this](int row) { removeTraveller(row); };
        cell->tapBlock = [this](int row) { openTraveller(row); };
        m_rows->addWidget(cell);
    }

    auto *gap = new QWidget(m_sections);
    gap->setFixedHeight(5);
    m_rows->addWidget(gap);
    m_rows->addWidget(row(kItineraryTitle, kItineraryTitle, itinerary.isEmpty() ? QStringLiteral("请输入") : itinerary,
                          [this] { openItinerary(); }));
    m_rows->addStretch(1);
}

// --- travellers

void SubmitApplication::openLookUp()
{
    auto *lookUp = new LookUpViewController;
    QJsonArray listed;
    for (const QJsonObject &traveller : mainDataArray)
        listed.append(traveller);
    lookUp->pushUserArray = listed;
    lookUp->headerTitle = QStringLiteral("查找乘机人");
    QPointer<SubmitApplication> self(this);
    lookUp->lookUpBlock = [self](const QJsonArray &returned) {
        if (self)
            self->takeLookUp(returned);
    };
    navigationController()->pushViewController(lookUp, true);
}

void SubmitApplication::takeLookUp(const QJsonArray &returned)
{
    const bool shared = m_applicantRow >= 0;
    mainDataArray = intl::mergeLookUp(mainDataArray, returned);
    // The applicant stays one with the first traveller only while the look-up kept that dictionary.
    m_applicantRow = shared ? int(mainDataArray.indexOf(currentUser)) : -1;
    reloadData();
}

void SubmitApplication::removeTraveller(int row)
{
    if (row < 0 || row >= mainDataArray.size())
        return;
    mainDataArray.removeAt(row);
    if (row == m_applicantRow)
        m_applicantRow = -1;
    else if (row < m_applicantRow)
        --m_applicantRow;
    reloadData();
}

void SubmitApplication::openAddTraveller()
{
    auto *editor = new AddUserViewController;
    QPointer<SubmitApplication> self(this);
    editor->addUserBlock = [self](const QJsonObject &traveller) {
        if (self)
            self->takeAddedTraveller(traveller);
    };
    navigationController()->pushViewController(editor, true);
}

void SubmitApplication::takeAddedTraveller(const QJsonObject &traveller)
{
    mainDataArray.append(traveller);
    reloadData();
}

void SubmitApplication::openTraveller(int row)
{
    if (row < 0 || row >= mainDataArray.size())
        return;
    auto *editor = new EditUserInformation;
    editor->navTitle = EditUserInformation::kEditTitle;
    editor->userDict = mainDataArray[row];
    QPointer<SubmitApplication> self(this);
    editor->editUserBlock = [self, row](const QJsonObject &traveller) {
        if (self)
            self->takeEditedTraveller(row, traveller);
    };
    navigationController()->pushViewController(editor, true);
}

void SubmitApplication::takeEditedTraveller(int row, const QJsonObject &traveller)
{
    if (row < 0 || row >= mainDataArray.size())
        return;
    mainDataArray[row] = traveller;
    if (row == m_applicantRow)
        currentUser = traveller;
    reloadData();
}

// --- the applicant

void SubmitApplication::openApplicant()
{
    auto *page = new CurrentUserInformation;
    page->currentUserDic = currentUser;
    QPointer<SubmitApplication> self(this);
    page->userInformationBlock = [self](const QJsonObject &applicant) {
        if (self)
            self->takeApplicant(applicant);
    };
    navigationController()->pushViewController(page, true);
}

void SubmitApplication::takeApplicant(const QJsonObject &applicant)
{
    // From now on the applicant is its own dictionary, apart from the first traveller.
    currentUser = applicant;
    m_applicantRow = -1;
    reloadData();
}

// --- itinerary

void SubmitApplication::openItinerary()
{
    auto *editor = new AP_TextEditingTwo;
    editor->setTitle(kItineraryTitle);
    // What was written comes back as the text itself, so a tap does not wipe it.
    editor->setContentText(QString(""));
    editor->setTheTextContent(itinerary);
    editor->setIsEdg(true);
    QPointer<SubmitApplication> self(this);
    editor->blockText = [self](const QString &text) {
        if (self)
            self->takeItinerary(text);
    };
    navigationController()->pushViewController(editor, true);
}

void SubmitApplication::takeItinerary(const QString &text)
{
    if (text.isEmpty())
        return;
    itinerary = text;
    reloadData();
}

// --- submitting

Sys_InternationalApply SubmitApplication::application() const
{
    Sys_InternationalApply apply;
    apply.IA_AIRTYPE = form.returnTrip ? QStringLiteral("2") : QStringLiteral("1");
    apply.IA_SCITYCODE = form.fromCode;
    apply.IA_SCITYNAME = form.fromName;
    apply.IA_ECITYCODE = form.toCode;
    apply.IA_ECITYNAME = form.toName;
    apply.IA_SDATE = form.departureText();
    apply.IA_EDATE = form.backText();
    apply.IA_CONTENT = itinerary;
    const auto text = [this](const char *key) { return currentUser.value(QLatin1StringView(key)).toString(); };
    apply.IA_LINKNAME = text("IP_PENAME");
    apply.IA_LINKPHONE = text("user_Phone");
    apply.IA_LINKTEL = text("user_tel");
    apply.IA_LINKEMAIL = text("user_email");
    apply.IA_LINKYJ = text("user_YB");
    apply.IA_LINKAD = text("user_TX");
    apply.IA_LINKCONTENT = text("user_other");
    apply.IA_SEATE = form.cabinCode();
    return apply;
}

QJsonArray SubmitApplication::passengers() const
{
    QJsonArray out;
    for (const QJsonObject &traveller : mainDataArray)
        out.append(intl::passengerOnWire(traveller));
    return out;
}

void SubmitApplication::submitApply()
{
    // One application per tap: a second tap while the first is on its way sends nothing.
    if (m_submitting)
        return;
    m_submitting = true;
    intl::addApplication(application(), passengers(), this, ui::whileLoading([this](const net::Reply &reply) {
                             m_submitting = false;
                             const auto read = intl::readSubmitted(reply);
                             if (!read.succeeded()) {
                                 platform::Alert::show(read.message, QString(), {});
                                 return;
                             }
                             emit applicationSubmitted(read.data);
                             auto *page = new SuccessfulApplication;
                             page->type = QStringLiteral("1");
                             page->order = read.data;
                             navigationController()->pushViewController(page, true);
                         }));
}
