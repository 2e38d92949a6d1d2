/*
 * Collects which characters a window paints in which font, without producing a picture.
 * takeWhatIsDrawn renders the window into a device whose paint engine receives each piece of text
 * in drawTextItem and files its characters under the key of its font. The result is merged into
 * the caller's log, so one log can gather several pages, one call after each.
 */
#include "DrawnLog.h"

#include "support/Waits.h"

#include <QGraphicsEffect>
#include <QGuiApplication>
#include <QScreen>
#include <QTextItem>
#include <QWidget>

#include <climits>

namespace testing_support {

void DrawnLog::drawTextItem(const QPointF &, const QTextItem &item)
{
    addCharacters(texts, fontKey(item.font()), item.text());
}

QString fontKey(const QFont &font)
{
    QString key = font.families().join(QLatin1Char('/'));
    // pixelSize() is -1 for a font sized in points, so 12px and 12pt give different keys.
    key += font.pixelSize() > 0 ? QStringLiteral(" %1px").arg(font.pixelSize())
                                : QStringLiteral(" %1pt").arg(font.pointSizeF());
    key += QStringLiteral(" weight %1").arg(font.weight());
    // Oblique counts as italic here. This and the parts below are added only when they differ from
    // the default, so a plain font's key ends at its weight.
    if (font.style() != QFont::StyleNormal)
        key += QStringLiteral(" italic");
    if (font.stretch() != QFont::AnyStretch && font.stretch() != QFont::Unstretched)
        key += QStringLiteral(" stretch %1").arg(font.stretch());
    if (font.styleStrategy() != QFont::PreferDefault)
        key += QStringLiteral(" strategy %1").arg(int(font.styleStrategy()));
    if (font.hintingPreference() != QFont::PreferDefaultHinting)
        key += QStringLiteral(" hinting %1").arg(int(font.hintingPreference()));
    return key;
}

void addCharacters(Characters &to, const QString &key, const QString &text)
{
    // The entry is made even if the text is all spaces: such a font is still listed, with an empty
    // set.
    QSet<QChar> &characters = to[key];
    for (QChar c : text)
        if (!c.isSpace())
            characters.insert(c);
}

namespace {

class DrawnLogDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &log; }
    int metric(PaintDeviceMetric metric) const override
    {
        // As the screen, so that a font is asked for as on the screen.
        const QScreen *screen = QGuiApplication::primaryScreen();
        switch (metric) {
        case PdmWidth:
            return screen->size().width();
        case PdmHeight:
            return screen->size().height();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return qRound(screen->logicalDotsPerInchX());
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return qRound(screen->logicalDotsPerInchY());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        // The scale alone stands for a ratio of 1, matching what the default case answers for the
        // unscaled ratio.
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

    // Mutable because paintEngine() is const but must hand out an engine that can be written to.
    mutable DrawnLog log;
};

} // namespace

void takeWhatIsDrawn(QWidget *window, DrawnLog &into)
{
    runQueued(); // the layouts and texts the last reply set
    QList<QGraphicsEffect *> effects;
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (QGraphicsEffect *effect = widget->graphicsEffect(); effect && effect->isEnabled()) {
            effect->setEnabled(false);
            effects << effect;
        }
    DrawnLogDevice device;
    window->render(&device);
    // Only effects switched off above are listed, so one that was already disabled stays disabled.
    for (QGraphicsEffect *effect : effects)
        effect->setEnabled(true);
    for (auto at = device.log.texts.cbegin(); at != device.log.texts.cend(); ++at)
        into.texts[at.key()].unite(at.value());
}

} // namespace testing_support
