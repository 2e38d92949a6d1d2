#include "Accessibility.h"

#include "Alert.h"
#include "TableViewCell.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace platform::Accessibility {

namespace {

const char *const PlaceholderName = "platform_placeholderName";

// A row reads as the texts it shows, top to bottom and left to right.
class AccessibleRow : public QAccessibleWidget
{
public:
    explicit AccessibleRow(QWidget *row)
        : QAccessibleWidget(row, QAccessible::ListItem)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !widget()->accessibleName().isEmpty())
            return QAccessibleWidget::text(kind);
        QList<QLabel *> labels = widget()->findChildren<QLabel *>();
        labels.removeIf([this](QLabel *label) { return !label->isVisibleTo(widget()) || label->text().isEmpty(); });
        std::stable_sort(labels.begin(), labels.end(), [this](QLabel *a, QLabel *b) {
            const QPoint pa = a->mapTo(widget(), QPoint()), pb = b->mapTo(widget(), QPoint());
            return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
        });
        QStringList texts;
        for (QLabel *label : labels) {
            QAccessibleInterface *read = QAccessible::queryAccessibleInterface(label);
            const QString text = read ? read->text(QAccessible::Name).simplified() : label->text();
            if (!text.isEmpty())
                texts << text;
        }
        return texts.join(QStringLiteral(", "));
    }
};

QAccessibleInterface *interfaceFor(const QString &, QObject *object)
{
    if (auto *row = qobject_cast<TableViewCell *>(object))
        return new AccessibleRow(row);
    if (auto *alert = qobject_cast<Alert *>(object))
        return new QAccessibleWidget(alert, QAccessible::AlertMessage);
    return nullptr;
}

// Names each text field by its placeholder as it is polished and shown,
// unless a screen gave it a name of its own.
class FieldNamer : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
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

} // namespace

void install()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    installed = true;
    QAccessible::installFactory(interfaceFor);
    QCoreApplication::instance()->installEventFilter(new FieldNamer);
}

} // namespace platform::Accessibility
