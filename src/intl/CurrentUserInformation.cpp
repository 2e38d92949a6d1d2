/*
 * Shows the applicant's contact values in a table, one to a section, and keeps edits in m_rows
 * until the save. makeupDataSource() loads m_rows from currentUserDic, the cells read and write
 * it, and saveCurrentUser() emits the result and leaves the page. Set currentUserDic and navTitle
 * before the view loads: viewDidLoad() reads both, and the save button is decided there once.
 */
#include "CurrentUserInformation.h"

#include "PersonalCell.h"

#include "platform/BarButtonItem.h"
#include "platform/Fonts.h"
#include "platform/NavigationController.h"
#include "platform/NavigationItem.h"
#include "platform/TextField.h"
#include "ui/Button.h"
#include "ui/PlaceholderLook.h"

#include <QEvent>
#include <QLabel>

namespace {

// Added to a row's index to form its field's "tag": row 2 carries 302, and subtracting gives 2
// back.
constexpr int kFirstTag = 300;

} // namespace

CurrentUserInformation::CurrentUserInformation(QObject *parent)
    : NoNavViewController(parent)
{
}

void CurrentUserInformation::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("申请人信息"));
    if (!isReadOnly())
        navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
            QStringLiteral("保存"), [this] { saveCurrentUser(); }, this));
    mainTableView = new platform::TableView(platform::TableView::Style::Plain, view());
    mainTableView->setBackgroundColor(QColor(QStringLiteral("#f9f9f9")));
    mainTableView->setTableFooterView(new QWidget);
    mainTableView->setDataSource(this);
    mainTableView->setDelegate(this);
    mainTableView->setGeometry(view()->rect());
    // The table's geometry is set by hand, so the filter has to make it follow the view's later
    // sizes.
    view()->installEventFilter(this);
    makeupDataSource();
}

bool CurrentUserInformation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::Resize && mainTableView)
        mainTableView->setGeometry(view()->rect());
    return NoNavViewController::eventFilter(watched, event);
}

void CurrentUserInformation::makeupDataSource()
{
    // Rebuilds the rows from the dictionary, so a call after typing drops what was not saved.
    m_rows = intl::ContactRows(currentUserDic);
    if (mainTableView)
        mainTableView->reloadData();
}

int CurrentUserInformation::numberOfSections(platform::TableView *)
{
    return int(intl::ContactRows::rows().size());
}

platform::TableViewCell *CurrentUserInformation::cellForRowAtIndexPath(platform::TableView *table,
                                                                       const platform::IndexPath &indexPath)
{
    // Each value has a section of its own with a single row, so the section number is the index
    // into the rows.
    const int row = indexPath.section;
    const QString label = intl::ContactRows::rows().at(row).label;
    const QFont font = platform::Fonts::system(14);
    if (isReadOnly()) {
        const QString identifier = QStringLiteral("CurrentUserInformationIndexPath");
        // The two looks use different identifiers, so a read-only cell is not handed out for an
        // editable row.
        auto *cell = table->dequeueReusableCellWithIdentifier(identifier);
        if (!cell)
            cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, identifier);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        cell->textLabel()->setFont(font);
        cell->textLabel()->setStyleSheet(QStringLiteral("color:#6d6d6d;"));
        cell->textLabel()->setText(label);
        cell->detailTextLabel()->setFont(font);
        cell->detailTextLabel()->setStyleSheet(QStringLiteral("color:#333333;"));
        cell->detailTextLabel()->setText(m_rows.value(row));
        cell->setAccessibleName(label);
        return cell;
    }
    const QString identifier = QStringLiteral("PersonalCell");
    auto *cell = qobject_cast<PersonalCell *>(table->dequeueReusableCellWithIdentifier(identifier));
    if (!cell) {
        cell = new PersonalCell(identifier);
        platform::TextField *made = cell->textFild;
        // Connected once, when the cell is made, yet the cell may later serve another row. The
        // handlers therefore read the tag when they run: tag 304 then writes row 4.
        connect(made, &platform::TextField::didEndEditing, this,
                [this, made] { m_rows.setValue(made->property("tag").toInt() - kFirstTag, made->text()); });
        // The clear button empties the row the cell shows now.
        connect(cell, &PersonalCell::per_Block, this, [this, made] {
            m_rows.setValue(made->property("tag").toInt() - kFirstTag, QString());
            mainTableView->reloadData();
        });
    }
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->title->setText(label);
    platform::TextField *field = cell->textFild;
    // Must be renewed at each reuse, or an edit would be stored under the row the cell showed
    // before.
    field->setProperty("tag", kFirstTag + row);
    field->setAccessibleName(label);
    field->setText(m_rows.value(row));
    // A long value shows from its start.
    field->setCursorPosition(0);
    field->setPlaceholderText(QStringLiteral("请输入"));
    field->setStyleSheet(QStringLiteral("border:none;background:transparent;color:#333333;"));
    // The style sheet colours the typed text; the prompt's colour goes through the palette.
    QPalette palette = field->palette();
    palette.setColor(QPalette::PlaceholderText, ui::placeholderColor());
    field->setPalette(palette);
    cell->delectImg->setAccessibleName(QStringLiteral("清除%1").arg(label));
    return cell;
}

void CurrentUserInformation::takeTypedValues()
{
    if (!mainTableView)
        return;
    // What a field holds reaches its row even while it still has the keyboard.
    endEditing();
    // Hidden fields are passed over: one could still carry an old tag and text and overwrite a
    // newer value.
    for (platform::TextField *field : mainTableView->findChildren<platform::TextField *>())
        if (field->isVisible())
            m_rows.setValue(field->property("tag").toInt() - kFirstTag, field->text());
}

void CurrentUserInformation::saveCurrentUser()
{
    // The typed text must be in m_rows before the dictionary is made from it. The signal goes out
    // before the page is popped.
    takeTypedValues();
    emit userInformationBlock(m_rows.dictionary());
    if (navigationController())
        navigationController()->popViewControllerAnimated(true);
}
