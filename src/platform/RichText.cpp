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

// Rich text folds blanks: a blank at the start of a line, or after another
// blank, is kept as a non-breaking one so that the text keeps its indent.
QString keptBlanks(const QString &text, QChar &previous)
{
    QString out;
    for (const QChar c : text) {
        if (c == u' ' && (previous == u' ' || previous == u'\n'))
            out += QStringLiteral("&nbsp;");
        else if (c == u'\n')
            out += QStringLiteral("<br/>");
        else
            out += QString(c).toHtmlEscaped();
        previous = c;
    }
    return out;
}

} // namespace

QString RichText::html(const QList<Span> &spans)
{
    QString html;
    QChar previous = u'\n';
    for (const Span &span : spans) {
        const QString text = keptBlanks(span.text, previous);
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
