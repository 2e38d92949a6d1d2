#include "Accessibility.h"

#include "Images.h"
#include "SidewaysDrag.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegion>
#include <QToolButton>

#include <algorithm>

namespace platform::Accessibility {

namespace {

const char *const PlaceholderName = "platform_placeholderName";
// The Reading a piece of the platform chose for itself.
const char *const ReadingKey = "platform_reading";
// Present on a widget that may show a choice, so the interface made for it
// follows its state: the choice it shows now, if any.
const char *const ChoiceKey = "platform_choice";
// Present on a value button, named by its caption.
const char *const ValueKey = "platform_value";
// What a value button last told its readers it shows.
const char *const ValueToldKey = "platform_valueTold";
// Present on a button that reads as a page tab: true while it is selected.
const char *const TabKey = "platform_tab";
// Points of a covered view left in view that show nothing of it.
constexpr int Sliver = 4;

// The views that may cover others, each since it was first shown or said
// so; those shown now cover.
QList<QPointer<QWidget>> &coveringViews()
{
    static QList<QPointer<QWidget>> views;
    return views;
}

void noteCovering(QWidget *view)
{
    QList<QPointer<QWidget>> &views = coveringViews();
    views.removeAll(QPointer<QWidget>());
    if (!views.contains(view))
        views.append(view);
}

bool anyCoveringShown()
{
    const QList<QPointer<QWidget>> &views = coveringViews();
    return std::any_of(views.cbegin(), views.cend(),
                       [](const QPointer<QWidget> &view) { return view && view->isVisible(); });
}

// The part of the widget that its parents leave in view, in its window's coordinates.
QRect rectInWindow(const QWidget *widget)
{
    QRect rect = widget->rect();
    for (const QWidget *w = widget; !w->isWindow() && w->parentWidget(); w = w->parentWidget())
        rect = rect.translated(w->pos()) & w->parentWidget()->rect();
    return rect;
}

// Whether above is drawn after below: of the two branches that hold them
// under the parent they share, the one holding above is stacked higher.
bool drawnOver(const QWidget *above, const QWidget *below)
{
    for (const QWidget *a = above; a->parentWidget(); a = a->parentWidget()) {
        const QWidget *parent = a->parentWidget();
        for (const QWidget *b = below; b; b = b->parentWidget())
            if (b->parentWidget() == parent) {
                const QObjectList &stack = parent->children();
                return b != a && stack.indexOf(a) > stack.indexOf(b);
            }
    }
    return false;
}

// The choice a widget shows: as the widget said, or, for a label a screen
// gave a picture of a mark, as the picture's name says.
std::optional<Choice> choiceShownBy(const QWidget *widget)
{
    if (widget->property(ChoiceKey).isValid())
        return choiceOf(widget);
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return Images::choiceShown(Images::nameOf(label->pixmap()));
    return std::nullopt;
}

// Whether a button inside the row, the mark or one around it, is the choice
// the mark shows: it reads as that choice itself.
bool answeredByAButton(const QWidget *mark, const QWidget *row)
{
    for (const QWidget *widget = mark; widget && widget != row; widget = widget->parentWidget())
        if (qobject_cast<const QAbstractButton *>(widget))
            return true;
    return false;
}

enum class Marks { Any, RowsOwn };

// The state of the first shown mark inside the row, when it shows one: any
// mark, or only one that no button inside the row answers for.
std::optional<Choice> markInside(const QWidget *row, Marks marks = Marks::Any)
{
    for (const QWidget *child : row->findChildren<QWidget *>())
        if (child->isVisibleTo(row))
            if (const auto choice = choiceShownBy(child))
                if (marks == Marks::Any || !answeredByAButton(child, row))
                    return choice;
    return std::nullopt;
}

// One choice among several reads as a radio button, a choice of its own as a check box.
QAccessible::Role roleOf(const Choice &choice)
{
    return choice.single ? QAccessible::RadioButton : QAccessible::CheckBox;
}

void reportChoice(QAccessible::State &state, const std::optional<Choice> &choice)
{
    if (!choice)
        return;
    state.checkable = true;
    state.checked = choice->checked;
    if (!choice->available)
        state.disabled = true;
}

// Words a reader says; a lone mark such as "›" is drawn, not read.
bool hasWords(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// The texts of the labels shown inside root, as a reader takes them, top to
// bottom and left to right.
QStringList labelTexts(const QWidget *root)
{
    QList<QLabel *> labels = root->findChildren<QLabel *>();
    labels.removeIf([root](const QLabel *label) { return !label->isVisibleTo(root) || label->text().isEmpty(); });
    std::stable_sort(labels.begin(), labels.end(), [root](const QLabel *a, const QLabel *b) {
        const QPoint pa = a->mapTo(root, QPoint()), pb = b->mapTo(root, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    QStringList texts;
    for (QLabel *label : std::as_const(labels)) {
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(label);
        const QString text = (read ? read->text(QAccessible::Name) : label->text()).simplified();
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

// What a value button shows: its title, or else the texts of the labels
// inside it, its caption left out.
QString valueShown(const QAbstractButton *button, const QString &caption)
{
    const QString title = button->text().remove(QLatin1Char('&')).simplified();
    if (!title.isEmpty())
        return title;
    QStringList texts = labelTexts(button);
    texts.removeIf([&caption](const QString &text) { return !hasWords(text) || text == caption; });
    return texts.join(QLatin1Char(' '));
}

// A view whose children a reader is told of unless they are covered.
template <class Base>
class LeavesCoveredOut : public Base
{
public:
    using Base::Base;

    int childCount() const override { return anyCoveringShown() ? int(uncovered().size()) : Base::childCount(); }

    QAccessibleInterface *child(int index) const override
    {
        if (!anyCoveringShown())
            return Base::child(index);
        const QList<QAccessibleInterface *> children = uncovered();
        return index >= 0 && index < children.size() ? children.at(index) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!anyCoveringShown())
            return Base::indexOfChild(child);
        return int(uncovered().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> uncovered() const
    {
        QList<QAccessibleInterface *> children;
        for (int i = 0, count = Base::childCount(); i < count; ++i)
            if (QAccessibleInterface *child = Base::child(i)) {
                QObject *object = child->object();
                if (!object || !object->isWidgetType() || !isCovered(static_cast<QWidget *>(object)))
                    children << child;
            }
        return children;
    }
};

using AccessibleView = LeavesCoveredOut<QAccessibleWidget>;

// A row reads as the texts it shows, top to bottom and left to right.
class AccessibleRow : public AccessibleView
{
public:
    explicit AccessibleRow(QWidget *row)
        : AccessibleView(row, QAccessible::ListItem)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        return labelTexts(widget()).join(QStringLiteral(", "));
    }

    // A reader knows a choice by its role: the desktop's bus carries no
    // checkable state. A row is the choice of a mark it draws itself; a
    // button inside it that draws one is that choice, and the row stays a
    // list item.
    QAccessible::Role role() const override
    {
        const auto choice = choiceOf(widget()) ? choiceOf(widget()) : markInside(widget(), Marks::RowsOwn);
        return choice ? roleOf(*choice) : QAccessibleWidget::role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        reportChoice(state, choiceOf(widget()) ? choiceOf(widget()) : markInside(widget()));
        return state;
    }
};

// A button of the app's own: read as a page tab while it is one, as a choice
// mark with its state while it shows one, as a plain button otherwise.
class AccessibleButton : public AccessibleView
{
public:
    explicit AccessibleButton(QAbstractButton *button)
        : AccessibleView(button, QAccessible::Button)
    {
    }

    QAccessible::Role role() const override
    {
        if (tabOf(widget()))
            return QAccessible::PageTab;
        const auto choice = choiceOf(widget());
        return choice ? roleOf(*choice) : QAccessibleWidget::role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        // A tab says whether it is the chosen one, not whether its button is held checked.
        if (const auto tab = tabOf(widget())) {
            state.selectable = true;
            state.selected = *tab;
            return state;
        }
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        reportChoice(state, choiceOf(widget()));
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        // A value button showing nothing yet keeps the usual name.
        if (widget()->property(ValueKey).isValid() && (kind == QAccessible::Name || kind == QAccessible::Description))
            if (const QString value = valueText(kind, widget()->accessibleName());
                !value.isEmpty() || kind == QAccessible::Description)
                return value;
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = button()->text().remove(QLatin1Char('&'));
        return text;
    }

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    // A value button: the caption as its name, what it shows as its description.
    QString valueText(QAccessible::Text kind, const QString &caption) const
    {
        const QString shown = valueShown(button(), caption);
        if (caption.isEmpty())
            return kind == QAccessible::Name ? shown : QString();
        return kind == QAccessible::Name ? caption : shown;
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

// Tells the readers of a value button what it shows whenever a change of it
// is drawn: its title, or a label inside it, however a screen changed them.
// It watches the button and everything inside it, as it is made or added.
class ValueWatch : public QObject
{
public:
    static ValueWatch &shared()
    {
        static auto *watch = new ValueWatch;
        return *watch;
    }

    void watch(QWidget *widget)
    {
        widget->installEventFilter(this);
        for (QWidget *inside : widget->findChildren<QWidget *>())
            inside->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded) {
            if (QObject *child = static_cast<QChildEvent *>(event)->child(); child->isWidgetType())
                watch(static_cast<QWidget *>(child));
        } else if (event->type() == QEvent::Paint) {
            if (auto *button = valueButtonAround(watched))
                tell(button);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static QAbstractButton *valueButtonAround(QObject *object)
    {
        for (; object; object = object->parent())
            if (object->isWidgetType() && object->property(ValueKey).isValid())
                return qobject_cast<QAbstractButton *>(object);
        return nullptr;
    }

    // The first drawing only notes what is shown: the button is read whole as it appears.
    static void tell(QAbstractButton *button)
    {
        const QString caption = button->accessibleName();
        const QString shown = valueShown(button, caption);
        const QVariant told = button->property(ValueToldKey);
        if (told.isValid() && told.toString() == shown)
            return;
        button->setProperty(ValueToldKey, shown);
        if (!told.isValid())
            return;
        QAccessibleEvent event(button, caption.isEmpty() ? QAccessible::NameChanged : QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
};

// Each reading by what the widget says it is; a button of any class reads as
// one, and a plain view as Qt reads it, less what is covered.
QAccessibleInterface *interfaceFor(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (const QVariant reading = widget->property(ReadingKey); reading.isValid()) {
        switch (Reading(reading.toInt())) {
        case Reading::Row:
            return new AccessibleRow(widget);
        case Reading::Alert:
            return new AccessibleView(widget, QAccessible::AlertMessage);
        case Reading::TabList:
            return new AccessibleView(widget, QAccessible::PageTabList);
        case Reading::ListArea:
            return nullptr; // the list's own reading
        }
    }
    if (auto *button = qobject_cast<QAbstractButton *>(object))
        return new AccessibleButton(button);
    // Asked last by the plainest class name, after Qt's own readings of its classes.
    if (className == QLatin1String("QWidget"))
        return new AccessibleView(widget);
    return nullptr;
}

// Names each text field by its placeholder as it is polished and shown,
// unless a screen gave it a name of its own, and notes each overlay as it
// shows, which covers what lies under it.
class ShownWatch : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType() && dynamic_cast<const Overlay *>(watched))
            noteCovering(static_cast<QWidget *>(watched));
        // The clear button a field shows while it holds text.
        if (event->type() == QEvent::Polish)
            if (auto *clear = qobject_cast<QToolButton *>(watched);
                clear && qobject_cast<QLineEdit *>(clear->parentWidget()) && clear->accessibleName().isEmpty())
                clear->setAccessibleName(QStringLiteral("清除"));
        if (event->type() == QEvent::Polish || event->type() == QEvent::Show) {
            if (auto *field = qobject_cast<QLineEdit *>(watched)) {
                const QString given = field->accessibleName();
                if (given.isEmpty() || given == field->property(PlaceholderName).toString()) {
                    field->setAccessibleName(field->placeholderText());
                    field->setProperty(PlaceholderName, field->placeholderText());
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Tells the readers of a shown widget that its state changed.
void sayState(QWidget *widget, QAccessible::State changed)
{
    if (!widget->isVisible())
        return;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace

void install()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    QAccessible::installFactory(interfaceFor);
    QCoreApplication::instance()->installEventFilter(new ShownWatch);
}

void setReading(QWidget *widget, Reading reading)
{
    if (widget)
        widget->setProperty(ReadingKey, int(reading));
}

void setChoice(QWidget *widget, std::optional<Choice> choice)
{
    if (!widget)
        return;
    const QVariant had = widget->property(ChoiceKey);
    if (had.isValid() && had.value<std::optional<Choice>>() == choice)
        return;
    widget->setProperty(ChoiceKey, QVariant::fromValue(choice));
    if (choice) {
        QAccessible::State changed;
        changed.checked = true;
        sayState(widget, changed);
    }
}

std::optional<Choice> choiceOf(const QWidget *widget)
{
    return widget ? widget->property(ChoiceKey).value<std::optional<Choice>>() : std::nullopt;
}

void setValueCaption(QWidget *button, const QString &caption)
{
    if (!button)
        return;
    button->setProperty(ValueKey, true);
    button->setAccessibleName(caption);
    ValueWatch::shared().watch(button);
}

void setTab(QWidget *button, bool selected)
{
    if (!button)
        return;
    const QVariant had = button->property(TabKey);
    if (had.isValid() && had.toBool() == selected)
        return;
    button->setProperty(TabKey, selected);
    QAccessible::State changed;
    changed.selected = true;
    sayState(button, changed);
}

std::optional<bool> tabOf(const QWidget *button)
{
    const QVariant value = button ? button->property(TabKey) : QVariant();
    if (!value.isValid())
        return std::nullopt;
    return value.toBool();
}

void setCovering(QWidget *view)
{
    if (view)
        noteCovering(view);
}

bool isCovered(const QWidget *widget)
{
    if (!widget || !anyCoveringShown())
        return false;
    const QRect inView = rectInWindow(widget);
    if (inView.isEmpty())
        return false;
    QRegion seen(inView);
    for (const QPointer<QWidget> &view : std::as_const(coveringViews()))
        if (view && view->isVisible() && view->window() == widget->window() && drawnOver(view, widget))
            seen -= rectInWindow(view);
    if (seen == QRegion(inView))
        return false;
    // A sliver left at an edge, as a panel a point short of its page's foot leaves, shows nothing.
    return std::all_of(seen.begin(), seen.end(),
                       [](const QRect &part) { return part.width() < Sliver || part.height() < Sliver; });
}

} // namespace platform::Accessibility
