#include "Touches.h"

#include "AppFilter.h"

#include <QEvent>
#include <QLabel>

namespace platform::Touches {

namespace {

const char *const InteractiveKey = "platform_interactive";
// Set where this rule made the label transparent, so that it only ever
// takes back what it gave.
const char *const PassedKey = "platform_touchesPass";

// Every label is followed at each polish and show: a property read by name
// searches the class's declared properties before its own, so only a label
// that has one of its own is asked.
bool flagged(const QLabel *label, const char *key)
{
    return label->dynamicPropertyNames().contains(key) && label->property(key).toBool();
}

bool takesTouches(const QLabel *label)
{
    if (flagged(label, InteractiveKey))
        return true;
    const Qt::TextInteractionFlags flags = label->textInteractionFlags();
    if (flags & (Qt::TextSelectableByMouse | Qt::TextEditable))
        return true;
    return (flags & Qt::LinksAccessibleByMouse) && label->textFormat() != Qt::PlainText
        && label->text().contains(QLatin1String("href"), Qt::CaseInsensitive);
}

void follow(QLabel *label)
{
    if (!takesTouches(label)) {
        if (!label->testAttribute(Qt::WA_TransparentForMouseEvents)) {
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            label->setProperty(PassedKey, true);
        }
    } else if (flagged(label, PassedKey)) {
        label->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        label->setProperty(PassedKey, QVariant());
    }
}

class LabelTouches : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Shown again, a label may have come to show a link meanwhile.
        if (event->type() == QEvent::Polish || event->type() == QEvent::Show)
            if (auto *label = qobject_cast<QLabel *>(watched))
                follow(label);
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void install()
{
    installAppFilter<LabelTouches>();
}

void setInteractive(QLabel *label, bool interactive)
{
    if (!label)
        return;
    label->setProperty(InteractiveKey, interactive);
    follow(label);
}

} // namespace platform::Touches
