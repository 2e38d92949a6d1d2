#pragma once

#include <QFont>
#include <QMap>
#include <QPaintEngine>
#include <QSet>
#include <QString>

class QWidget;

namespace testing_support {

// How a font asks for its engines: fonts equal in these share them.
QString fontKey(const QFont &font);

using Characters = QMap<QString, QSet<QChar>>;

void addCharacters(Characters &to, const QString &key, const QString &text);

// Takes what a page draws: the font and text of every piece of text.
class DrawnLog : public QPaintEngine
{
public:
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &, const QTextItem &item) override;
    Type type() const override { return QPaintEngine::User; }

    Characters texts;
};

// What the window shows now, as drawn; an effect (a shadow) would draw its
// widget into an image of its own, out of sight of the log.
void takeWhatIsDrawn(QWidget *window, DrawnLog &into);

} // namespace testing_support
