/*
 * Reads how words are to look from XML attributes, and refuses what is not handled instead of
 * passing over it. readTextStyle takes the plain attributes first and the style= declarations
 * after them, and hands the properties of both to readProperty, which fills the caller's
 * TextStyle, accepts a neutral value or reports the name as unknown. A non-empty string is a
 * refusal. The last two functions cover what that style leaves out: attributes of the element as a
 * whole, and properties set on the elements around it.
 */
#include "TextStyle.h"

#include <QStringList>

namespace tools {

namespace {

// Declarations editors write that change nothing of the words at these
// values (at any, when none are named: a renderer of SVG reads no such one).
struct Neutral
{
    const char *name;
    QStringList values;
};

const QList<Neutral> &neutrals()
{
    static const QList<Neutral> list = {
        {"font-style", {QStringLiteral("normal")}},
        {"font-variant", {QStringLiteral("normal")}},
        {"font-stretch", {QStringLiteral("normal")}},
        {"letter-spacing", {QStringLiteral("normal"), QStringLiteral("0"), QStringLiteral("0px")}},
        {"word-spacing", {QStringLiteral("normal"), QStringLiteral("0"), QStringLiteral("0px")}},
        {"stroke", {QStringLiteral("none")}},
        {"font-variant-ligatures", {QStringLiteral("normal")}},
        {"font-variant-caps", {QStringLiteral("normal")}},
        {"font-variant-numeric", {QStringLiteral("normal")}},
        {"font-variant-east-asian", {QStringLiteral("normal")}},
        {"direction", {QStringLiteral("ltr")}},
        {"writing-mode", {QStringLiteral("lr-tb"), QStringLiteral("lr"), QStringLiteral("horizontal-tb")}},
        {"text-align", {}},
        {"line-height", {}},
    };
    return list;
}

// Properties a text element would inherit from those around it. fill is left out because the paths
// stand in the text's place and inherit it just the same. The order decides which name is reported
// first.
const QStringList &wordProperties()
{
    static const QStringList names = {
        QStringLiteral("font-family"), QStringLiteral("font-size"),      QStringLiteral("font-weight"),
        QStringLiteral("text-anchor"), QStringLiteral("letter-spacing"), QStringLiteral("word-spacing"),
        QStringLiteral("font-style"),  QStringLiteral("font"),
    };
    return names;
}

// Plain numbers and px are taken: 14 and 14px give 14, while 2em, a list such as 10 20 and an
// empty string give nothing.
std::optional<qreal> pixels(QString value)
{
    value = value.trimmed();
    if (value.endsWith(QLatin1String("px")))
        value.chop(2);
    bool ok = false;
    const qreal number = value.toDouble(&ok);
    return ok ? std::optional<qreal>(number) : std::nullopt;
}

// The first family of a list, unquoted: what a renderer looks up first.
QString firstFamily(const QString &value)
{
    QString family = value.section(QLatin1Char(','), 0, 0).trimmed();
    // The quotes go when both ends match: 'Noto Sans', serif gives Noto Sans. The length test
    // keeps a lone quote character from passing as a pair.
    if (family.size() >= 2 && (family.front() == QLatin1Char('\'') || family.front() == QLatin1Char('"'))
        && family.back() == family.front())
        family = family.mid(1, family.size() - 2);
    return family;
}

QString notHandled(const QString &what, const QString &value, const char *handled)
{
    return QStringLiteral("%1 \"%2\" is not handled (%3)").arg(what, value, QLatin1String(handled));
}

// One property, written as an attribute or in style=; an empty answer when handled.
QString readProperty(const QString &name, const QString &value, TextStyle *style, bool *known)
{
    *known = true;
    // An unknown name is not refused here: known turns false and the caller words the refusal,
    // since it knows whether it read an attribute or a declaration.
    if (name == QLatin1String("font-family")) {
        style->family = firstFamily(value);
    } else if (name == QLatin1String("font-size")) {
        const auto size = pixels(value);
        // A size of 0 is refused as well, because 0 in TextStyle stands for no size given.
        if (!size || *size <= 0)
            return notHandled(name, value, "a number of pixels");
        style->size = *size;
    } else if (name == QLatin1String("font-weight")) {
        const QString weight = value.trimmed();
        if (weight == QLatin1String("normal") || weight == QLatin1String("400"))
            style->weight = 400;
        else if (weight == QLatin1String("bold") || weight == QLatin1String("700"))
            style->weight = 700;
        else
            return notHandled(name, value, "normal, bold, 400 or 700");
    } else if (name == QLatin1String("text-anchor")) {
        const QString anchor = value.trimmed();
        if (anchor != QLatin1String("start") && anchor != QLatin1String("middle") && anchor != QLatin1String("end"))
            return notHandled(name, value, "start, middle or end");
        style->anchor = anchor;
    } else if (name == QLatin1String("fill") || name == QLatin1String("fill-opacity")) {
        // The earlier entry goes first, so that a value replaces the one inherited or read from an
        // attribute, and a path does not get the same attribute twice.
        style->paint.removeIf([&](const QPair<QString, QString> &p) { return p.first == name; });
        style->paint.append({name, value.trimmed()});
    } else {
        // An editor's own declaration, named with a leading dash.
        if (name.startsWith(QLatin1Char('-')))
            return {};
        for (const Neutral &neutral : neutrals())
            if (name == QLatin1String(neutral.name)) {
                // letter-spacing 0 passes here, while 2 is refused, as it would move the glyphs.
                if (!neutral.values.isEmpty() && !neutral.values.contains(value.trimmed()))
                    return notHandled(name, value, qPrintable(neutral.values.join(QLatin1String(", "))));
                return {};
            }
        *known = false;
    }
    return {};
}

} // namespace

// style has to come in holding what is inherited: a property not named keeps its value, while the
// place is cleared. After a refusal it may be half filled.
QString readTextStyle(const QXmlStreamAttributes &attributes, bool isText, TextStyle *style)
{
    style->x = style->y = style->dx = style->dy = std::nullopt;
    QString declarations;
    for (const QXmlStreamAttribute &attribute : attributes) {
        const QString name = attribute.qualifiedName().toString();
        const QString value = attribute.value().toString();
        // An editor's own attributes, in a namespace of its own, draw nothing.
        if (!attribute.namespaceUri().isEmpty() && attribute.prefix() != QLatin1String("xml"))
            continue;
        std::optional<qreal> *place = name == QLatin1String("x")    ? &style->x
                                      : name == QLatin1String("y")  ? &style->y
                                      : name == QLatin1String("dx") ? &style->dx
                                      : name == QLatin1String("dy") ? &style->dy
                                                                    : nullptr;
        if (place) {
            *place = pixels(value);
            if (!*place)
                return notHandled(name, value, "one number");
            continue;
        }
        if (name == QLatin1String("style")) {
            // Kept for after the loop, so that the declarations win wherever style= stands among
            // the attributes.
            declarations = value;
            continue;
        }
        // Other code reads these: id, transform and opacity go through wholeTextAttributes,
        // xml:space through readText. On a tspan an id is dropped, and the other three fall
        // through to a refusal.
        if (name == QLatin1String("id") || (isText && (name == QLatin1String("transform") || name == QLatin1String("opacity")
                                                       || name == QLatin1String("xml:space"))))
            continue;
        bool known = false;
        if (const QString refused = readProperty(name, value, style, &known); !refused.isEmpty())
            return refused;
        if (!known)
            return QStringLiteral("attribute \"%1\" is not handled").arg(name);
    }
    // A declaration of style= outweighs the attribute of the same name.
    for (const QString &declaration : declarations.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (declaration.trimmed().isEmpty())
            continue;
        const QString name = declaration.section(QLatin1Char(':'), 0, 0).trimmed();
        // Takes all that follows the first colon, so a value may hold colons itself.
        const QString value = declaration.section(QLatin1Char(':'), 1).trimmed();
        bool known = false;
        if (const QString refused = readProperty(name, value, style, &known); !refused.isEmpty())
            return refused;
        if (!known)
            return QStringLiteral("style \"%1\" is not handled").arg(declaration.trimmed());
    }
    return {};
}

// Has to match what readTextStyle passes over for a text element: a name let through there and
// missing here would be lost from the picture. xml:space is the exception, as it has done its work
// once the spaces are settled.
QList<QPair<QString, QString>> wholeTextAttributes(const QXmlStreamAttributes &attributes)
{
    QList<QPair<QString, QString>> whole;
    for (const char *name : {"id", "transform", "opacity"})
        if (attributes.hasAttribute(QLatin1String(name)))
            whole.append({QLatin1String(name), attributes.value(QLatin1String(name)).toString()});
    return whole;
}

// The value is not looked at: a group that sets font-size, as an attribute or in style=, gives
// "font-size" whatever the size. An empty answer means none of the names is set.
QString wordsSetAround(const QXmlStreamAttributes &attributes)
{
    for (const QString &name : wordProperties()) {
        if (attributes.hasAttribute(name))
            return name;
        for (const QString &declaration :
             attributes.value(QLatin1String("style")).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (declaration.section(QLatin1Char(':'), 0, 0).trimmed() == name)
                return name;
    }
    return {};
}

} // namespace tools
