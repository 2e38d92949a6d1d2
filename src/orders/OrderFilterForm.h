#pragma once

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The order filter form without widgets: one configuration per kind of
// order, the value each row shows, and what confirm hands back.
class OrderFilterForm
{
public:
    struct Row
    {
        enum class Kind { Date, City, Choice, Text };
        Kind kind = Kind::Text;
        QString title;
        QString icon;
        QString key;
        QString freshDefault; // "" for an empty text field
        QString blank = QStringLiteral("请选择");
        // Date rows of a pair: 1 the first pair, 2 the second; 0 none.
        int pair = 0;
        bool pairStart = false;
        QStringList choices;
        QString choiceTitle;
        bool ascii = false;
    };
    struct Section
    {
        QString header;
        QList<Row> rows;
    };
    struct Config
    {
        QString title;
        QList<Section> sections;
        QStringList keyOrder;         // the order confirm fills the keys in
        bool cityCodes = false;       // flights send codes, the others names
        bool allMeansNothing = false; // "全部" is sent as ""
        bool rangeCheck = false;
        bool keyboardHandling = false;
    };

    static Config flights();
    static Config hotels();
    static Config trains();

    explicit OrderFilterForm(Config config);

    const Config &config() const { return m_config; }
    const Row *row(const QString &key) const;
    QString value(const QString &key) const { return m_values.value(key); }
    // True when the row shows its grey blank marker.
    bool showsPlaceholder(const QString &key) const;

    // Fresh defaults, or the previous filter when str is "筛选过".
    void open(const QJsonObject &dict, const QString &str);
    // Every row back to its fresh default.
    void clear();

    // False, and nothing changes, when the date breaks its pair's range.
    bool chooseDate(const QString &key, const QString &date);
    void chooseCity(const QString &key, const QString &name);
    void chooseChoice(const QString &key, const QString &text);
    void setText(const QString &key, const QString &text);

    // The filter dictionary, every value a text.
    QJsonObject confirm() const;

    // City names and codes: the domestic table "CityData.sql" first, then the built-in eleven.
    static QString cityCode(const QString &name);
    static QString cityName(const QString &code);

private:
    Config m_config;
    QMap<QString, QString> m_values;
};
