#include "RichText.h"

#include <QLabel>
#include <QStringList>

namespace platform {

namespace {

QString style(const RichText::Span &span)
{
    QStringList parts;
    if (span.color.isValid())
        parts << QStringLiteral("color:%1")
                     .arg(span.color.name(span.color.alpha() < 255 ? QColor::HexArgb : QColor::HexRgb));
    if (span.fontSize > 0)
        parts << QStringLiteral("font-size:%1px").arg(span.fontSize);
    if (span.bold)
        parts << QStringLiteral("font-weight:bold");
    if (!span.family.isEmpty())
        parts << QStringLiteral("font-family:'%1'").arg(span.family);
    return parts.join(u';');
}

} // namespace

QString RichText::html(const QList<Span> &spans)
{
    QString html;
    for (const Span &span : spans) {
        const QString text = span.text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br/>"));
        const QString css = style(span);
        html += css.isEmpty() ? text : QStringLiteral("<span style=\"%1\">%2</span>").arg(css, text);
    }
    return html;
}

void RichText::apply(QLabel *label, const QList<Span> &spans)
{
    if (!label)
        return;
    label->setTextFormat(Qt::RichText);
    // Nothing in the text is tappable: a tap on it belongs to what is under the label.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setText(html(spans));
}

QLabel *RichText::label(const QList<Span> &spans, QWidget *parent)
{
    auto *label = new QLabel(parent);
    apply(label, spans);
    return label;
}

} // namespace platform
