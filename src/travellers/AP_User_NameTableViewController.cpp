/*
 * Lets the user pick travellers from two lists, the frequent travellers (listMode 1) and the
 * results of an employee search (listMode 2), and hands the choice to the opener. The choice lives
 * in array as bare userID and otherName pairs; ticks, chips and the returned list are made from
 * it, so a change to it needs a table reload and, with isHide at 1, makeHeader. Full records wait
 * in m_known until saveReturn needs them. Loading is a chain: viewDidLoad asks for the company
 * flag, and its reply sets isHide and then fetches the frequent travellers.
 */
#include "AP_User_NameTableViewController.h"

#include "AP_AddUserName.h"
#include "AP_UserNameCell.h"
#include "TravellerDictionary.h"
#include "TravellerReaders.h"
#include "TravellerRequests.h"
#include "ui/LoadingScope.h"

#include "platform/Alert.h"
#include "platform/BarButtonItem.h"
#include "platform/ColorView.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/SearchBar.h"
#include "platform/SegmentedControl.h"
#include "ui/Button.h"

#include <cmath>

AP_User_NameTableViewController::AP_User_NameTableViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void AP_User_NameTableViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    listMode = 1;
    setTitle(titleName);
    array.clear();
    // The opener's travellers are chosen from the start, whatever the company flag says.
    for (const QJsonValue &value : std::as_const(mainUserArray)) {
        // toObject gives an empty object for a value of another type, so such entries fall out
        // here along with those lacking "otherName". returnedTravellers applies the same test, and
        // the two must stay alike.
        const QJsonObject traveller = value.toObject();
        if (traveller.contains("otherName"))
            array.append({{"otherName", traveller.value("otherName")}, {"userID", traveller.value("userID")}});
    }

    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    // Page background: the page's view fills itself from its palette, and no table or sheet lies above it.
    view()->setPalette(QPalette(QColor(235, 235, 235)));
    tableView = new platform::TableView(platform::TableView::Style::Plain, view());
    // The list ends at H - 115 and the bar below starts at H - 113: on a 667 high screen that is
    // 552 and 554, so they do not overlap.
    tableView->setGeometry(5, 5, W - 10, H - 120);
    tableView->setBackgroundColor(QColor(235, 235, 235));
    tableView->setTableFooterView(new QWidget);
    tableView->setDataSource(this);
    tableView->setDelegate(this);

    navigationItem().setLeftBarButtonItem(platform::BarButtonItem::withImage(
        QStringLiteral("ico_left_white_max"), [this] { leftPop(); }, this));
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        QStringLiteral("确定  "), [this] { saveReturn(); }, this));

    // The button over a painted band: a style sheet for its colour made Qt
    // polish and draw it through the sheet's style at every opening.
    const QRect addBar(0, H - 49 - 64, W, 49);
    auto *addBand = new platform::ColorView(QColor(0x07, 0x9c, 0xeb), view());
    addBand->setGeometry(addBar);
    addButton = new ui::Button(view());
    addButton->setGeometry(addBar);
    addButton->setTitle(QStringLiteral("+ 新增临客"));
    addButton->setTitleColor(Qt::white);
    connect(addButton, &QPushButton::clicked, this, [this] { addUserName(); });

    backImage = new platform::ImageView(view());
    backImage->setGeometry((W - 170) / 2, (H - 64 - 170) / 2, 170, 170);
    backImage->hide();

    httpAddUserName();
}

void AP_User_NameTableViewController::httpAddUserName()
{
    travellers::companyOrganisationChoice(this, [this](const net::Reply &reply) {
        const auto read = travellers::readOrganisationChoice(reply);
        if (!read.succeeded())
            return; // the page stays as it is: only the opener's choices
        isHide = read.data ? 1 : 0;
        setHeader();
    });
}

void AP_User_NameTableViewController::setHeader()
{
    // The strip can be drawn before the frequent travellers arrive, since the opener's entries
    // already carry their names. With the flag off there is no strip, but array still holds those
    // choices and saveReturn returns them.
    arrayData.clear();
    if (!mainUserArray.isEmpty() && isHide == 1)
        makeHeader();
    tableView->reloadData();
    httpUserName();
}

void AP_User_NameTableViewController::httpUserName()
{
    travellers::frequentTravellers(this, ui::whileLoading([this](const net::Reply &reply) {
                                       const auto read = travellers::readFrequentTravellers(reply);
                                       if (!read.succeeded())
                                           return;
                                       arrayData = read.data;
                                       rememberRecords(arrayData);
                                       tableView->reloadData();
                                   }));
}

void AP_User_NameTableViewController::HTTPUserData(const QString &text)
{
    backImage->hide();
    mainDataArray.clear();
    // Each search takes the next number, and its reply compares the number it captured with the
    // current one. If search 1 answers after search 2 has started, it holds 1 against 2 and is
    // dropped, so a slow reply cannot replace newer results.
    const int generation = ++m_searchGeneration;
    travellers::searchEmployees(text, this, ui::whileLoading([this, generation](const net::Reply &reply) {
                                    if (generation != m_searchGeneration)
                                        return; // a later search still runs under the overlay
                                    const auto read = travellers::readEmployees(reply);
                                    if (read.outcome != travellers::SearchOutcome::Found) {
                                        // The rows of the earlier search are gone: draw the list as it is now.
                                        tableView->reloadData();
                                        if (!read.message.isEmpty())
                                            platform::Alert::show(read.message, QString(), {});
                                        return;
                                    }
                                    const QList<AP_User_NameModel> &found = read.data;
                                    rememberRecords(found);
                                    if (found.isEmpty()) {
                                        showNoInformation();
                                    } else {
                                        mainDataArray = found;
                                        listMode = 2;
                                    }
                                    tableView->reloadData();
                                }));
}

void AP_User_NameTableViewController::showNoInformation()
{
    // Drawn at its first showing, not at every opening of the page: most never show it.
    if (backImage->imageName().isEmpty())
        backImage->setImageNamed(QStringLiteral("noinformation"));
    backImage->show();
    backImage->raise();
}

// Keeps records by USER_UID across searches, a later one replacing an earlier one of the same id.
// A person ticked in one search can thus still be returned after the next search has emptied
// mainDataArray, as array holds just the id and name.
void AP_User_NameTableViewController::rememberRecords(const QList<AP_User_NameModel> &records)
{
    for (const AP_User_NameModel &record : records)
        m_known.insert(record.USER_UID, record);
}

// Index 1 takes effect only with isHide at 1; it shows the search row at once and then searches
// with empty text. Index 0 needs no request, as arrayData is still held.
void AP_User_NameTableViewController::segmentClick(int index)
{
    if (index == 0) {
        backImage->hide();
        listMode = 1;
        tableView->reloadData();
    } else if (isHide == 1) {
        listMode = 2;
        tableView->reloadData();
        HTTPUserData(QString());
    }
}

void AP_User_NameTableViewController::buttonClick()
{
    HTTPUserData(userNameString);
}

QWidget *AP_User_NameTableViewController::viewForHeaderInSection(platform::TableView *, int)
{
    if (isHide != 1)
        return new QWidget;
    const int selected = listMode == 2 ? 1 : 0;
    // The header is built once and handed out again at later reloads; the control is moved only
    // when it disagrees with listMode.
    if (m_choiceHeader && m_choiceControl) {
        if (m_choiceControl->selectedSegmentIndex() != selected)
            m_choiceControl->setSelectedSegmentIndex(selected);
        return m_choiceHeader;
    }
    auto *header = new platform::ColorView(Qt::white);
    auto *control =
        new platform::SegmentedControl({QStringLiteral("我的常用乘机人"), QStringLiteral("组织机构中选择")}, header);
    control->setObjectName(QStringLiteral("segment"));
    control->setTintColor(QColor(0x07, 0x9c, 0xeb));
    control->setSelectedSegmentIndex(selected);
    control->setGeometry(10, 7, platform::Screen::width() - 30, 30);
    control->valueChanged = [self = QPointer(this)](int index) {
        if (self)
            self->segmentClick(index);
    };
    m_choiceHeader = header;
    m_choiceControl = control;
    return header;
}

// Mode 2 has one row more than there are results, for the search bar: four people make five rows,
// and an empty result still leaves row 0.
int AP_User_NameTableViewController::numberOfRowsInSection(platform::TableView *, int)
{
    return listMode == 1 ? int(arrayData.size()) : int(mainDataArray.size()) + 1;
}

// Row 0 is built anew each time the table asks for it, so the typed text lives in userNameString
// and is put back here; otherwise a reload would empty the bar.
QWidget *AP_User_NameTableViewController::searchRow()
{
    const int W = view()->width();
    auto *row = new QWidget;
    searchBar = new platform::SearchBar(row);
    searchBar->setGeometry(0, 0, W - 80 - 10, 44);
    searchBar->setText(userNameString);
    // Typing just stores the text until the button is pressed, but clearing the bar searches at
    // once. The handler is set after setText, so putting the old text back cannot start a search.
    searchBar->textDidChange = [this](const QString &text) {
        userNameString = text;
        if (text.isEmpty())
            HTTPUserData(QString());
    };
    auto *search = new ui::Button(row);
    search->setObjectName(QStringLiteral("searchButton"));
    search->setGeometry(W - 78 - 10, 8, 60, 28);
    search->setTitle(QStringLiteral("搜索"));
    search->setTitleColor(QColor(0x07, 0x9c, 0xeb));
    QFont font;
    font.setPixelSize(int(platform::Screen::width() * 0.04));
    search->setFont(font);
    search->setStyleSheet(
        QStringLiteral("background: white; border-radius: %1px;").arg(platform::Screen::width() / 75));
    connect(search, &QPushButton::clicked, this, [this] { buttonClick(); });
    return row;
}

platform::TableViewCell *AP_User_NameTableViewController::cellForRowAtIndexPath(platform::TableView *table,
                                                                                const platform::IndexPath &indexPath)
{
    if (listMode == 2 && indexPath.row == 0) {
        auto *cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, QStringLiteral("str"));
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        cell->setBackgroundColor(QColor(0xc9, 0xc9, 0xce));
        QWidget *row = searchRow();
        row->setParent(cell->contentView());
        row->setGeometry(0, 0, table->width(), 44);
        return cell;
    }
    auto *cell = qobject_cast<AP_UserNameCell *>(table->dequeueReusableCellWithIdentifier(QStringLiteral("CellID")));
    if (!cell)
        cell = new AP_UserNameCell;
    // The search bar shifts people down by one in mode 2: row 3 shows mainDataArray.at(2).
    // didSelectRowAtIndexPath uses the same shift, so change both together.
    const AP_User_NameModel &record = listMode == 1 ? arrayData.at(indexPath.row) : mainDataArray.at(indexPath.row - 1);
    cell->setModel(record, listMode, isChosen(record.USER_UID));
    return cell;
}

bool AP_User_NameTableViewController::isChosen(const QString &userId) const
{
    for (const QJsonObject &entry : array)
        if (entry.value("userID").toString() == userId)
            return true;
    return false;
}

void AP_User_NameTableViewController::didSelectRowAtIndexPath(platform::TableView *,
                                                              const platform::IndexPath &indexPath)
{
    if (listMode == 1 && indexPath.row < arrayData.size())
        choose(arrayData.at(indexPath.row));
    else if (listMode == 2 && indexPath.row > 0 && indexPath.row <= mainDataArray.size())
        choose(mainDataArray.at(indexPath.row - 1));
}

// A tap toggles: an id found in array is taken out, another is added at the end, which fixes its
// place among the chips and in the returned list. Both lists share array, so a person ticked in
// one is ticked in the other.
void AP_User_NameTableViewController::choose(const AP_User_NameModel &record)
{
    bool removed = false;
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (array.at(i).value("userID").toString() == record.USER_UID) {
            array.removeAt(i);
            removed = true;
            break;
        }
    }
    if (!removed)
        array.append({{"userID", record.USER_UID}, {"otherName", record.USER_NAME}});
    if (isHide == 1)
        makeHeader();
    tableView->reloadData();
}

QStringList AP_User_NameTableViewController::stripTitles() const
{
    QStringList titles;
    if (QWidget *strip = tableView->tableHeaderView())
        for (ui::Button *button : strip->findChildren<ui::Button *>(QString(), Qt::FindDirectChildrenOnly))
            titles.append(button->title(ui::Button::Normal));
    return titles;
}

// Rebuilds the strip from array, five chips to a row. On a 375 by 667 screen the gap g is 7.5, h
// is 30 and w is (375 - 45) / 5 = 66. Six travellers need two rows, so the strip is 30 * 2 + 7.5 *
// 3 = 82.5 high, cut to 82. Index 5 falls in column 0 of row 1, at x 7.5 and y 45 before rounding.
void AP_User_NameTableViewController::makeHeader()
{
    const int W = platform::Screen::width();
    const int H = platform::Screen::height();
    if (array.isEmpty()) {
        tableView->setTableHeaderView(nullptr);
        return;
    }
    const qreal g = H * 7.5 / 667;
    const int h = int(W * 0.08);
    const int w = int((W - 6 * g) / 5);
    const int rows = int(std::ceil(array.size() / 5.0));
    // Its own grey: filled through a palette inside the list, it drew the
    // list's white, like its chips.
    auto *strip = new platform::ColorView(QColor(235, 235, 235));
    strip->resize(W, int(W * 0.08 * rows + g * (rows + 1)));
    for (int i = 0; i < array.size(); ++i) {
        auto *button = new ui::Button(strip);
        button->setGeometry(QRectF(g + (i % 5) * (g + w), g + (i / 5) * (g + h), w, h).toRect());
        button->setStyleSheet(QStringLiteral("background: white; border-radius: %1px;").arg(H * 5.0 / 667));
        button->setTitle(array.at(i).value("otherName").toString());
        button->setTitleColor(Qt::black);
        button->setProperty("tag", i);
        // The delete mark straddles the chip's corner: it stands on the strip,
        // not inside the chip that would cut it, and lets taps through to the chip.
        auto *mark = new platform::ImageView(strip);
        mark->setObjectName(QStringLiteral("deleteMark"));
        mark->setImageNamed(QStringLiteral("icon_delete_user"));
        mark->setAttribute(Qt::WA_TransparentForMouseEvents);
        const QRect chip = button->geometry();
        // right() is the last pixel inside the chip, so 1 is added to reach its edge. At width 375
        // the mark is 25 wide and starts 12 inside that edge. In the first row 8 - 12 would be
        // negative, so qMax holds the mark at the strip's top.
        mark->setGeometry(chip.right() + 1 - W / 30, qMax(0, chip.top() - W / 30), W / 15, W / 15);
        mark->raise();
        // The captured index fits array only as it is now. After a removal the later chips would
        // stand for the wrong people, so the strip has to be rebuilt whenever array changes.
        connect(button, &QPushButton::clicked, this, [this, i] { btnClick(i); });
    }
    tableView->setTableHeaderView(strip);
}

void AP_User_NameTableViewController::btnClick(int tag)
{
    if (tag < 0 || tag >= array.size())
        return;
    array.removeAt(tag);
    makeHeader();
    tableView->reloadData();
}

QJsonArray AP_User_NameTableViewController::returnedTravellers() const
{
    QJsonArray travellers;
    // The opener's list may hold the same id twice; the first one returned wins and keeps its
    // place.
    QSet<QString> returned;
    for (const QJsonObject &entry : array) {
        const QString userId = entry.value("userID").toString();
        if (returned.contains(userId))
            continue;
        // A traveller the opener passed in comes back as the opener's own dictionary.
        bool fromOpener = false;
        for (const QJsonValue &value : mainUserArray) {
            const QJsonObject traveller = value.toObject();
            if (traveller.contains("otherName") && traveller.value("userID").toString() == userId) {
                travellers.append(travellers::withTravellerDefaults(traveller));
                fromOpener = true;
                break;
            }
        }
        if (!fromOpener) {
            // A person chosen on this page has a record here, since both lists are remembered as
            // they arrive. An id found neither here nor among the opener's travellers is left out,
            // as there is nothing to build its dictionary from.
            const auto known = m_known.constFind(userId);
            if (known == m_known.constEnd())
                continue;
            travellers.append(travellers::travellerDictionary(*known));
        }
        returned.insert(userId);
    }
    return travellers;
}

void AP_User_NameTableViewController::saveReturn()
{
    backImage->hide();
    const QJsonArray travellers = returnedTravellers();
    emit block(travellers);
    navigationController()->popViewControllerAnimated(true);
}

// Leaves without emitting block, so choices changed on this page are not handed to the opener.
void AP_User_NameTableViewController::leftPop()
{
    backImage->hide();
    navigationController()->popViewControllerAnimated(true);
}

void AP_User_NameTableViewController::addUserName()
{
    auto *form = new AP_AddUserName;
    // The reload replaces arrayData and leaves array alone, so ticks made before the form was
    // opened survive it.
    connect(form, &AP_AddUserName::addblock, this, &AP_User_NameTableViewController::httpUserName);
    navigationController()->pushViewController(form, true);
}
