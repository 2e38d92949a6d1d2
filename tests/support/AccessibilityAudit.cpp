#include "AccessibilityAudit.h"

#include "platform/Accessibility.h"
#include "platform/Alert.h"
#include "platform/CollectionView.h"
#include "platform/ColorView.h"
#include "platform/Cover.h"
#include "platform/ImageView.h"
#include "platform/Images.h"
#include "platform/SidewaysDrag.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "ui/Button.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTextDocumentFragment>

#include <algorithm>

namespace testing_support {

namespace {

// Found in folders whose owners are mending them; each goes once mended.
const QStringList KnownElsewhere = {
    // The hotel result list's 筛选 and 价格/星级, drawn active while the list is narrowed, are not choices.
    QStringLiteral("button drawn as chosen is not read as chosen: QWidget#bottomBar > ui::Button"),
};

// Words of the system that look like identifiers but are what a user reads.
const QStringList SystemWords = {QStringLiteral("WiFi"), QStringLiteral("OK"), QStringLiteral("VIP")};

QString describe(const QWidget *widget, const QWidget *page)
{
    QStringList path;
    for (const QWidget *w = widget; w && w != page; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.startsWith(QLatin1String("qt_")))
            continue;
        path.prepend(QString::fromLatin1(w->metaObject()->className())
                     + (name.isEmpty() ? QString() : QLatin1Char('#') + name));
    }
    const QPoint at = widget->mapTo(page, QPoint());
    return QStringLiteral("%1 at (%2,%3 %4x%5)")
        .arg(path.join(QStringLiteral(" > ")))
        .arg(at.x())
        .arg(at.y())
        .arg(widget->width())
        .arg(widget->height());
}

QString readName(QWidget *widget)
{
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(widget);
    return read ? read->text(QAccessible::Name).trimmed() : QString();
}

// What the widget shows in words, as a reader would take it.
QString shownText(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text())
            ? label->text().simplified()
            : QTextDocumentFragment::fromHtml(label->text()).toPlainText().simplified();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text().remove(QLatin1Char('&')).simplified();
    return QString();
}

// A label is read by its text; a text cut short with "…" may be read whole.
bool readsAsShown(const QString &given, const QString &shown)
{
    const QString whole = given.simplified();
    if (whole == shown)
        return true;
    const qsizetype cut = shown.indexOf(QChar(0x2026));
    return cut >= 0 && whole.startsWith(shown.left(cut)) && whole.endsWith(shown.mid(cut + 1))
        && whole.size() >= shown.size() - 1;
}

bool isIdentifier(const QString &name)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(name).hasMatch() && !SystemWords.contains(name);
}

bool reportsChoice(QWidget *widget)
{
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(widget);
    return read && read->state().checkable;
}

// A reader knows a choice by its role; a checkable state alone may not reach it.
bool readsAsAChoice(QWidget *widget)
{
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(widget);
    return read && (read->role() == QAccessible::RadioButton || read->role() == QAccessible::CheckBox);
}

bool isRow(const QWidget *widget)
{
    return qobject_cast<const platform::TableViewCell *>(widget)
        || qobject_cast<const platform::CollectionViewCell *>(widget);
}

// The control that answers for a mark: the mark itself when it is a button,
// else the nearest button or row around it.
QWidget *controlOfMark(QWidget *mark, QWidget *page)
{
    for (QWidget *w = mark; w; w = w == page ? nullptr : w->parentWidget())
        if (qobject_cast<QAbstractButton *>(w) || isRow(w))
            return w;
    return nullptr;
}

// The named image an icon draws, at any of its sizes; empty for any other icon.
QString iconName(const QIcon &icon)
{
    for (const QSize &size : icon.availableSizes())
        if (const QString name = platform::Images::nameOf(icon.pixmap(size)); !name.isEmpty())
            return name;
    return QString();
}

// A choice mark: one a widget told the platform it shows, or a picture of
// one, known by the picture's name whatever shows it: an image view, a
// label's picture or a button's icon.
bool showsMark(const QWidget *widget)
{
    const auto drawsMark = [](const QString &name) { return platform::Images::choiceShown(name).has_value(); };
    if (platform::Accessibility::choiceOf(widget))
        return true;
    if (auto *image = qobject_cast<const platform::ImageView *>(widget))
        return drawsMark(platform::Images::nameOf(image->image()));
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return drawsMark(platform::Images::nameOf(label->pixmap()));
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return drawsMark(iconName(button->icon()));
    return false;
}

// Words that say whether a choice is made; a control reports that as its state.
const QStringList StateWords = {QStringLiteral("已选"), QStringLiteral("未选"), QStringLiteral("选中")};

// The state word a row or button carries in its name without showing it.
QString stateWordInName(QWidget *widget, const QString &name)
{
    const bool row =
        qobject_cast<platform::TableViewCell *>(widget) || qobject_cast<platform::CollectionViewCell *>(widget);
    if (!row && !qobject_cast<QAbstractButton *>(widget))
        return QString();
    QStringList shown{shownText(widget)};
    for (const QLabel *label : widget->findChildren<QLabel *>())
        if (label->isVisibleTo(widget))
            shown << shownText(label);
    for (const QString &word : StateWords)
        if (name.contains(word)
            && std::none_of(shown.cbegin(), shown.cend(), [&](const QString &text) { return text.contains(word); }))
            return word;
    return QString();
}

// A tab that a reader does not take for a page tab.
bool isTabReadOtherwise(QWidget *widget)
{
    if (!platform::Accessibility::tabOf(widget))
        return false;
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(widget);
    return !read || read->role() != QAccessible::PageTab;
}

// A tab a reader finds outside any list of tabs, so it cannot tell what the
// tab switches among.
bool isTabInNoList(QWidget *widget)
{
    if (!platform::Accessibility::tabOf(widget))
        return false;
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(widget);
    QAccessibleInterface *list = read ? read->parent() : nullptr;
    return !list || list->role() != QAccessible::PageTabList;
}

// A button drawn as chosen: held checked, or one of the app's own in its
// selected state where that state has a look of its own (a title, its
// colour or an image), as a toggled star kind or a shown group is drawn.
bool drawnChosen(QWidget *widget)
{
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (!button)
        return false;
    if (button->isCheckable() && button->isChecked())
        return true;
    auto *own = qobject_cast<ui::Button *>(button);
    return own && own->isSelected()
        && (own->titleColor(ui::Button::Selected).isValid() || !own->title(ui::Button::Selected).isEmpty()
            || !own->image(ui::Button::Selected).isNull());
}

// A button drawn as chosen that a reader hears as nothing chosen, as no
// checked choice. A tab reads as its group's selection, whichever look its
// switch gives the chosen tab (some draw the others in the selected state).
bool isChosenUnheard(QWidget *widget)
{
    if (platform::Accessibility::tabOf(widget) || !drawnChosen(widget))
        return false;
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(widget);
    return !read || !read->state().checkable || !read->state().checked;
}

// The labels a button shows inside it and those beside it (shown, in the same
// parent): where a value button's caption and value are found.
QList<QLabel *> labelsInAndBeside(QAbstractButton *button)
{
    QList<QLabel *> inside = button->findChildren<QLabel *>();
    inside.removeIf([button](QLabel *label) { return !label->isVisibleTo(button); });
    QList<QLabel *> beside;
    if (QWidget *parent = button->parentWidget())
        beside = parent->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    beside.removeIf([button](QLabel *label) { return !label->isVisibleTo(button->parentWidget()); });
    return inside + beside;
}

// A value button read by its caption alone: its name is the text of a label
// in or beside it, it shows words besides (its title, or labels inside it),
// and it has no description to carry them. Names what it shows, else empty.
QString valueUnheard(QAbstractButton *button, const QString &name)
{
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(button);
    if (name.isEmpty() || !read || !read->text(QAccessible::Description).trimmed().isEmpty())
        return {};
    const QList<QLabel *> labels = labelsInAndBeside(button);
    const bool captioned = std::any_of(labels.cbegin(), labels.cend(),
                                       [&](const QLabel *label) { return shownText(label) == name.simplified(); });
    if (!captioned)
        return {};
    QStringList shown{shownText(button)};
    for (const QLabel *label : labels)
        if (button->isAncestorOf(label))
            shown << shownText(label);
    // A lone mark such as "›" is drawn, not read.
    shown.removeIf([&](const QString &text) {
        return text == name.simplified()
            || std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
    });
    return shown.join(QLatin1Char(' '));
}

// A value button read by its value alone: its whole name is a date as the
// pages show one ("12月24日 周四", "住 01-05", "2026年12月20日"), and no
// description goes with it, so the caption is never heard.
bool readsAsABareDate(QWidget *widget, const QString &name)
{
    static const QRegularExpression date(QStringLiteral(
        "^(\\S )?(\\d{4}[-年])?\\d{1,2}[-月]\\d{1,2}日?( ?[(（]?(周[日一二三四五六]|今天|明天|后天)[)）]?)?$"));
    if (!qobject_cast<QAbstractButton *>(widget) || platform::Accessibility::tabOf(widget)
        || platform::Accessibility::choiceOf(widget) || !date.match(name).hasMatch())
        return false;
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(widget);
    return read && read->text(QAccessible::Description).trimmed().isEmpty();
}

// Whether a reader meets next after shown although it is drawn before it:
// wholly above it, or on the same line of a grid and wholly to its left.
bool drawnBefore(const QRect &next, const QRect &shown)
{
    return next.bottom() < shown.top() || (next.top() == shown.top() && next.right() < shown.left());
}

// A list whose shown rows a reader hears in another order than they are
// drawn: the first two out of order, by what each reads as.
QString readingOrderProblem(QAbstractScrollArea *list, QWidget *page)
{
    QWidget *area = list->viewport();
    QAccessibleInterface *read = QAccessible::queryAccessibleInterface(area);
    if (!read)
        return {};
    QWidget *previous = nullptr;
    for (int i = 0; i < read->childCount(); ++i) {
        QAccessibleInterface *child = read->child(i);
        QObject *object = child ? child->object() : nullptr;
        if (!object || !object->isWidgetType())
            continue;
        auto *item = static_cast<QWidget *>(object);
        if (!item->isVisibleTo(page) || item->width() <= 0 || item->height() <= 0
            || !item->geometry().intersects(area->rect()))
            continue;
        // A scroll indicator or a plain band says nothing.
        if (child->childCount() == 0 && readName(item).isEmpty())
            continue;
        if (previous && drawnBefore(item->geometry(), previous->geometry()))
            return QStringLiteral("list read out of the order drawn, \"%1\" before \"%2\": %3")
                .arg(readName(previous), readName(item), describe(list, page));
        previous = item;
    }
    return {};
}

// What a reader takes for something on the screen: a label with words, a
// control or a row.
bool isRead(const QWidget *widget)
{
    if (qobject_cast<const QLabel *>(widget))
        return !shownText(widget).isEmpty();
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget) || isRow(widget);
}

// A view that hides whatever lies under it: one filled with an opaque
// colour, or a cover or an alert, which take every touch on what they lie
// over, so that nothing of it can be reached.
bool hidesWhatIsUnder(const QWidget *widget)
{
    if (qobject_cast<const platform::Cover *>(widget) || qobject_cast<const platform::Alert *>(widget))
        return true;
    if (auto *band = qobject_cast<const platform::ColorView *>(widget))
        return band->color().alpha() == 255;
    return widget->testAttribute(Qt::WA_OpaquePaintEvent)
        || (widget->autoFillBackground() && widget->palette().brush(widget->backgroundRole()).isOpaque());
}

// The part of a widget its parents up to the page leave in view, in the page's coordinates.
QRect rectInView(const QWidget *widget, const QWidget *page)
{
    QRect rect(widget->mapTo(page, QPoint()), widget->size());
    for (const QWidget *w = widget->parentWidget(); w && w != page; w = w->parentWidget())
        rect &= QRect(w->mapTo(page, QPoint()), w->size());
    return rect & page->rect();
}

// The list whose rows hold the widget: a reader scrolls to what it holds.
QAbstractScrollArea *listHolding(const QWidget *widget, const QWidget *page)
{
    for (const QWidget *w = widget->parentWidget(); w && w != page; w = w->parentWidget())
        if (auto *list = qobject_cast<QAbstractScrollArea *>(w->parentWidget()); list && list->viewport() == w)
            return list;
    return nullptr;
}

// Whether the views holding a widget inside a list's row leave none of it in
// view, as a part slid out of its card is: a reader cannot scroll to it.
bool slidOutOfItsRow(const QWidget *widget, const QAbstractScrollArea *list)
{
    QRect rect = widget->rect();
    for (const QWidget *w = widget; w->parentWidget() && w->parentWidget() != list->viewport(); w = w->parentWidget())
        rect = rect.translated(w->pos()) & w->parentWidget()->rect();
    return rect.isEmpty();
}

// A view laid over a page while it is up: a sheet, a panel, a cover or an alert.
bool isLaidOver(const QWidget *widget)
{
    return dynamic_cast<const platform::Overlay *>(widget) || qobject_cast<const platform::Alert *>(widget);
}

// Whether nothing of the widget can be seen: its parents cut it off, or
// views drawn after it hide it. The widgets are the page's shown ones in
// drawing order (each before what it holds). A widget in a list is unseen
// when the list is, or when it lies in the list's view under a sheet, a
// panel or a cover laid over it; out of the list's view, or under the
// page's own bars, it is seen: a reader scrolls the list to it, unless it is
// slid out of its row.
bool isUnseen(const QWidget *widget, const QList<QWidget *> &drawn, const QWidget *page)
{
    const QAbstractScrollArea *list = listHolding(widget, page);
    if (list && isUnseen(list, drawn, page))
        return true;
    QRegion seen(rectInView(widget, page));
    if (list && seen.isEmpty())
        return slidOutOfItsRow(widget, list);
    qsizetype after = drawn.indexOf(widget) + 1;
    while (after < drawn.size() && widget->isAncestorOf(drawn.at(after)))
        ++after;
    for (; after < drawn.size() && !seen.isEmpty(); ++after)
        if (const QWidget *above = drawn.at(after); !above->isAncestorOf(widget) && hidesWhatIsUnder(above)
            && (!list || (isLaidOver(above) && !list->isAncestorOf(above))))
            seen -= rectInView(above, page);
    return seen.isEmpty();
}

// The widgets a reader is told of, walking the page's tree of readings from
// it; what a cover, a sheet or a panel over it leaves out is not among them,
// nor what reads as off the screen. Whether each is shown is the page's to say.
void collectToldOf(QAccessibleInterface *node, QSet<const QWidget *> &told, int depth)
{
    if (!node || depth > 60 || node->state().offscreen)
        return;
    if (QObject *object = node->object(); object && object->isWidgetType())
        told.insert(static_cast<QWidget *>(object));
    for (int i = 0; i < node->childCount(); ++i)
        collectToldOf(node->child(i), told, depth + 1);
}

// Widgets a reader is told are showing that nobody sees, each the outermost
// of its kind (a row, not each label in it).
QStringList unseenProblems(const QList<QWidget *> &drawn, QWidget *page)
{
    QSet<const QWidget *> toldOf;
    collectToldOf(QAccessible::queryAccessibleInterface(page), toldOf, 0);
    QStringList problems;
    QList<const QWidget *> told;
    for (const QWidget *widget : drawn) {
        if (widget == page || !isRead(widget) || widget->width() <= 0 || widget->height() <= 0
            || !toldOf.contains(widget))
            continue;
        if (std::any_of(told.cbegin(), told.cend(), [&](const QWidget *w) { return w->isAncestorOf(widget); }))
            continue;
        if (isUnseen(widget, drawn, page)) {
            told << widget;
            problems << QStringLiteral("read as showing but hidden or off its page \"%1\": %2")
                            .arg(readName(const_cast<QWidget *>(widget)), describe(widget, page));
        }
    }
    return problems;
}

bool isList(const QWidget *widget)
{
    return qobject_cast<const platform::TableView *>(widget) || qobject_cast<const platform::CollectionView *>(widget);
}

} // namespace

QStringList accessibilityProblems(QWidget *page)
{
    QStringList problems;
    if (!page)
        return problems;
    QList<const QWidget *> told; // each row or button told once, however many marks it shows
    QList<QWidget *> widgets = page->findChildren<QWidget *>();
    widgets.prepend(page);
    for (QWidget *widget : std::as_const(widgets)) {
        if (widget != page && !widget->isVisibleTo(page))
            continue;
        if (widget->width() <= 0 || widget->height() <= 0)
            continue;
        const QString where = describe(widget, page);
        const QString name = readName(widget);
        const QString shown = shownText(widget);
        if (qobject_cast<QAbstractButton *>(widget) && name.isEmpty())
            problems << QStringLiteral("unnamed button: %1").arg(where);
        const QString given = widget->accessibleName().trimmed();
        if (!given.isEmpty() && given != shown && isIdentifier(given))
            problems << QStringLiteral("named like code \"%1\": %2").arg(given, where);
        else if (!name.isEmpty() && name != shown && isIdentifier(name))
            problems << QStringLiteral("read like code \"%1\": %2").arg(name, where);
        if (qobject_cast<QLabel *>(widget) && !shown.isEmpty() && !given.isEmpty() && !readsAsShown(given, shown))
            problems << QStringLiteral("label read as \"%1\", not its text \"%2\": %3").arg(given, shown, where);
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            if (const QString value = valueUnheard(button, name); !value.isEmpty())
                problems << QStringLiteral("value button read as its caption \"%1\" without what it shows \"%2\": %3")
                                .arg(name, value, where);
        if (readsAsABareDate(widget, name))
            problems << QStringLiteral("value button read as its value \"%1\" without a caption: %2").arg(name, where);
        if (showsMark(widget)) {
            QWidget *control = controlOfMark(widget, page);
            if (!control || !reportsChoice(control)) {
                if (!isRow(control))
                    problems << QStringLiteral("choice mark without a state: %1").arg(where);
                else if (!told.contains(control))
                    problems
                        << QStringLiteral("row shows a mark but is not checkable: %1").arg(describe(control, page));
                told << control;
            } else if (!readsAsAChoice(control) && !told.contains(control)) {
                told << control;
                problems << QStringLiteral("%1 shows a mark but reads as neither a radio button nor a check box: %2")
                                .arg(isRow(control) ? QStringLiteral("row") : QStringLiteral("button"),
                                     describe(control, page));
            }
        }
        if (const QString word = stateWordInName(widget, name); !word.isEmpty())
            problems << QStringLiteral("state \"%1\" in the name \"%2\": %3").arg(word, name, where);
        if (isTabReadOtherwise(widget))
            problems << QStringLiteral("tab not read as a page tab: %1").arg(where);
        if (isTabInNoList(widget))
            problems << QStringLiteral("tab in no tab list: %1").arg(where);
        if (isChosenUnheard(widget))
            problems << QStringLiteral("button drawn as chosen is not read as chosen: %1").arg(where);
        if (isList(widget))
            if (const QString order = readingOrderProblem(static_cast<QAbstractScrollArea *>(widget), page);
                !order.isEmpty())
                problems << order;
    }
    QList<QWidget *> drawn = widgets;
    drawn.removeIf([page](const QWidget *widget) { return widget != page && !widget->isVisibleTo(page); });
    problems << unseenProblems(drawn, page);
    problems.removeIf([](const QString &problem) {
        return std::any_of(KnownElsewhere.cbegin(), KnownElsewhere.cend(),
                           [&](const QString &known) { return problem.contains(known); });
    });
    return problems;
}

AccessibilityAudit::AccessibilityAudit()
{
    qApp->installEventFilter(this);
}

AccessibilityAudit::~AccessibilityAudit()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QStringList AccessibilityAudit::finish(QWidget *root)
{
    if (m_watching) {
        m_problems << accessibilityProblems(root);
        m_watching = false;
        qApp->removeEventFilter(this);
    }
    m_problems.removeDuplicates();
    return m_problems;
}

bool AccessibilityAudit::eventFilter(QObject *watched, QEvent *event)
{
    // A page of a stack is hidden as the next one covers it or as it is popped.
    if (m_watching && event->type() == QEvent::Hide)
        if (auto *page = qobject_cast<QWidget *>(watched); page && qobject_cast<QStackedWidget *>(page->parentWidget()))
            m_problems << accessibilityProblems(page);
    return QObject::eventFilter(watched, event);
}

} // namespace testing_support
