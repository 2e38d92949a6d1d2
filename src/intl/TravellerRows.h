#pragma once

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The nine rows of the traveller editor and the seven of the applicant
// page: which key of the dictionary each shows and how it is changed.
namespace intl {

struct EditorRow
{
    enum class Kind { Text, Choice, Date };
    QString label;
    QString key;
    Kind kind;
    QString addImage;
    QString editImage;
};

class TravellerRows
{
public:
    enum Row { Name, DocumentType, DocumentNumber, Validity, Phone, Email, Sex, Birthday, Nationality };

    static const QList<EditorRow> &rows();
    // What a choice row offers, in order.
    static QStringList choices(int row);
    // The choice list's title.
    static QString choiceTitle(int row);

    // Empty for a new traveller, else the dictionary's values ("" for a missing key).
    explicit TravellerRows(const QJsonObject &traveller = {});

    QString value(int row) const { return m_values.value(row); }
    void setValue(int row, const QString &value);
    // Where the date wheel starts: the row's day, today when it holds none.
    QDate wheelStart(int row, const QDate &today) const;
    // Writes the nine keys into the dictionary; its other keys stay.
    void writeInto(QJsonObject &traveller) const;

private:
    QStringList m_values;
};

class ContactRows
{
public:
    static const QList<EditorRow> &rows();

    explicit ContactRows(const QJsonObject &applicant = {});

    QString value(int row) const { return m_values.value(row); }
    void setValue(int row, const QString &value);
    // A new dictionary of exactly the seven keys.
    QJsonObject dictionary() const;

private:
    QStringList m_values;
};

} // namespace intl
