#pragma once

#include <QColor>
#include <QList>
#include <QString>

class QLabel;
class QWidget;

namespace platform {

// Labels whose text mixes colours and sizes, built from spans.
class RichText
{
public:
    struct Span
    {
        QString text;
        QColor color;       // invalid: the label's own colour
        qreal fontSize = 0; // 0: the label's own size
        bool bold = false;
        QString family; // empty: the label's own family
    };

    static QString html(const QList<Span> &spans);
    static void apply(QLabel *label, const QList<Span> &spans);
    static QLabel *label(const QList<Span> &spans, QWidget *parent = nullptr);
};

} // namespace platform
