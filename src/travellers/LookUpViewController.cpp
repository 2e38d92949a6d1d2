/*
 * Lets the user search employees and pick several across searches. Each successful answer replaces
 * the rows, while m_marks keeps the choice by USER_UID and m_known keeps the employees met so far,
 * so a choice outlives the search that found it. isOpenArray runs parallel to mainDataArray and
 * repeats the marks as "1" or "0" for the cells. Confirming turns the chosen employees into
 * traveller dictionaries, emits them and leaves the page.
 */
#include "LookUpViewController.h"

#include "LookUpViewControllerCell.h"
#include "PackedTexts.h"
#include "TravellerReaders.h"
#include "TravellerRequests.h"

#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/SearchBar.h"
#include "platform/TextField.h"
#include "ui/Button.h"
#include "ui/LoadingScope.h"

LookUpViewController::LookUpViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

// A null string becomes an empty one, so a detail the employee lacks is still present as a string.
// The document keys come from the pieces of the first document in Sys_User_NO, read by position.
QJsonObject LookUpViewController::resultFor(const AP_User_NameModel &employee)
{
    auto text = [](const QString &value) { return value.isNull() ? QStringLiteral("") : value; };
    QJsonObject result{{"IP_GUID", ""},
                       {"IP_ID", ""},
                       {"IP_PID", ""},
                       {"IP_PECLASS", ""},
                       {"IP_PENO", ""},
                       {"USER_CONSTCENTERNAME", text(employee.USER_CONSTCENTERNAME)},
                       {"Sys_User_Mileage", text(employee.Sys_User_Mileage)},
                       {"Sys_User_NO", text(employee.Sys_User_NO)},
                       {"IP_UID", text(employee.USER_UID)},
                       {"IP_PENAME", text(employee.USER_NAME)},
                       {"IP_COUNTRY", text(employee.USER_GJ)},
                       {"user_Phone", text(employee.USER_PHONE)},
                       {"user_NO", text(employee.USER_NO)},
                       {"user_email", text(employee.USER_EMAIL)},
                       {"user_ORG", text(employee.USER_ORGNAME)},
                       {"user_ORGID", text(employee.USER_ORGID)}};
    const QStringList fields = travellers::firstDocumentFields(employee.Sys_User_NO);
    // Fewer than three pieces leave class and number blank. Five pieces fill IP_PECLASS, IP_PENO
    // and IP_USEDAY, and the keys IP_SEX and IP_BIRTHDAY are then left out of the result.
    if (fields.size() >= 3) {
        result.insert("IP_PECLASS", fields.at(2));
        // value() gives an empty string when there are just three pieces, where at(3) would be out
        // of range.
        result.insert("IP_PENO", fields.value(3));
        const std::pair<int, const char *> optional[] = {{4, "IP_USEDAY"}, {7, "IP_SEX"}, {8, "IP_BIRTHDAY"}};
        for (const auto &[index, key] : optional)
            if (index < fields.size())
                result.insert(QLatin1String(key), fields.at(index));
    }
    return result;
}

void LookUpViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(headerTitle);
    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    // Page background: the page's view fills itself from its palette, and no table or sheet lies above it.
    view()->setPalette(QPalette(QColor(199, 199, 199)));

    for (const QJsonValue &entry : std::as_const(pushUserArray)) {
        const QJsonObject chosen = entry.toObject();
        // Dictionaries made by resultFor carry IP_UID; the others are looked up by USER_UID.
        // Marking them before the first load lets showEmployees draw them as chosen.
        m_marks[chosen.contains("IP_UID") ? chosen.value("IP_UID").toString() : chosen.value("USER_UID").toString()]
            .chosen = true;
    }

    search = new platform::SearchBar(view());
    search->setGeometry(0, 0, W - 80, 44);
    // Typing just stores the text for the button; emptying the field searches at once.
    search->textDidChange = [this](const QString &text) {
        userNameString = text;
        if (text.isEmpty())
            searchFor(QString());
    };
    btn = new ui::Button(view());
    btn->setGeometry(W - 80, 0, 80, 44);
    btn->setTitle(QStringLiteral("搜索"));
    btn->setTitleColor(QColor(0x07, 0x9c, 0xeb)); // the button paints its own title, white unless told
    QFont font;
    font.setPixelSize(16);
    btn->setFont(font);
    btn->setStyleSheet(QStringLiteral("background: white; color: #079ceb; border: 1px solid #C7C7C7;"));
    connect(btn, &QPushButton::clicked, this, [this] { buttonClick(); });

    mainTableView = new platform::TableView(platform::TableView::Style::Plain, view());
    mainTableView->setGeometry(0, 44, W, H - 64 - 44);
    mainTableView->setTableFooterView(new QWidget);
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);

    backImage = new platform::ImageView(view());
    backImage->setImageNamed(QStringLiteral("noinformation"));
    // On a 375 by 667 screen this is a 170-pixel square at x 102, y 216.
    backImage->setGeometry((W - W * 170 / 375) / 2, (H - 64 - H * 170 / 667) / 2, W * 170 / 375, H * 170 / 667);
    backImage->hide();

    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        QStringLiteral("确定"), [this] { saveReturn(); }, this));
    load(QString(), true);
}

void LookUpViewController::buttonClick()
{
    searchFor(userNameString);
}

// Empties both arrays before the answer comes, but the table is not reloaded here, so old rows can
// still be on screen meanwhile; toggle and cellForRowAtIndexPath therefore tolerate an index past
// the end.
void LookUpViewController::searchFor(const QString &text)
{
    endEditing();
    backImage->hide();
    mainDataArray.clear();
    isOpenArray.clear();
    load(text, false);
}

void LookUpViewController::load(const QString &text, bool first)
{
    // If search 2 is still running when search 3 starts, the answer to 2 no longer matches
    // m_generation and is dropped, whichever arrives first.
    const int generation = ++m_generation;
    travellers::searchEmployees(text, this, ui::whileLoading([this, generation, first](const net::Reply &reply) {
                                    if (generation != m_generation)
                                        return; // a later search answers for the page
                                    loaded(reply, first);
                                }));
}

// A failed first load puts the page into its no-information state for good, whereas a later
// failure keeps the search bar so the user can try again.
void LookUpViewController::loaded(const net::Reply &reply, bool first)
{
    const auto read = travellers::readEmployees(reply);
    if (read.outcome == travellers::SearchOutcome::Found) {
        const QList<AP_User_NameModel> &employees = read.data;
        endEditing();
        // An empty first answer leaves an empty list without the picture; only a later search
        // shows it.
        if (employees.isEmpty() && !first)
            backImage->show();
        showEmployees(employees);
        return;
    }
    if (first) {
        enterNoInformation();
        return;
    }
    // The rows of the earlier search are gone: draw the list as it is now.
    endEditing();
    mainTableView->reloadData();
    if (!read.message.isEmpty())
        platform::Alert::show(read.message, QString(), {});
}

void LookUpViewController::showEmployees(const QList<AP_User_NameModel> &employees)
{
    mainDataArray = employees;
    isOpenArray.clear();
    isOpenArray.reserve(employees.size());
    m_marks.reserve(m_marks.size() + employees.size());
    const QString marked = QStringLiteral("1"), unmarked = QStringLiteral("0");
    for (const AP_User_NameModel &employee : employees) {
        Mark &mark = m_marks[employee.USER_UID]; // one look-up answers both questions
        if (!mark.known) {
            // An employee brought by several searches enters m_known once, so the returned array
            // does not repeat anyone.
            mark.known = true;
            m_known.append(employee);
        }
        isOpenArray.append(mark.chosen ? marked : unmarked);
    }
    mainTableView->reloadData();
}

void LookUpViewController::enterNoInformation()
{
    m_noInformation = true;
    backImage->show();
    mainTableView->hide();
    search->hide();
    btn->hide();
    // Replaces the confirm action: this one leaves without emitting lookUpBlock, so the opener is
    // not handed an empty choice.
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        QStringLiteral("确定"), [this] { navigationController()->popViewControllerAnimated(true); }, this));
}

void LookUpViewController::toggle(int index)
{
    // While a search is pending mainDataArray is empty, and a tap on a row left from the earlier
    // list is ignored.
    if (index < 0 || index >= mainDataArray.size())
        return;
    Mark &mark = m_marks[mainDataArray.at(index).USER_UID];
    mark.chosen = !mark.chosen;
    // The mark is the lasting choice; this copy is what the cell draws, so both must change
    // together.
    isOpenArray[index] = mark.chosen ? QStringLiteral("1") : QStringLiteral("0");
    mainTableView->reloadData();
}

QJsonArray LookUpViewController::chosenEmployees() const
{
    QJsonArray result;
    // Goes through m_known and not the rows on screen, so choices from earlier searches are
    // included, in the order the employees first arrived rather than the order of taps.
    for (const AP_User_NameModel &employee : m_known)
        if (m_marks.value(employee.USER_UID).chosen)
            result.append(resultFor(employee));
    return result;
}

void LookUpViewController::saveReturn()
{
    const QJsonArray result = chosenEmployees();
    // Emitted before popping, while the page is still in place; with nothing chosen the array is
    // empty.
    emit lookUpBlock(result);
    navigationController()->popViewControllerAnimated(true);
}

platform::TableViewCell *LookUpViewController::cellForRowAtIndexPath(platform::TableView *table,
                                                                     const platform::IndexPath &indexPath)
{
    auto *cell = qobject_cast<LookUpViewControllerCell *>(
        table->dequeueReusableCellWithIdentifier(QStringLiteral("LookUpViewControllerIdentifier")));
    if (!cell)
        cell = new LookUpViewControllerCell;
    // A reused cell may still hold another employee's state, so it is all set again. Employees are
    // counted by section, not by row.
    cell->isOpen = isOpenArray.value(indexPath.section);
    cell->headerTitle = headerTitle;
    cell->setModel(mainDataArray.value(indexPath.section));
    return cell;
}

void LookUpViewController::didSelectRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath)
{
    toggle(indexPath.section);
}
