#include "CharacterFilter.h"

#include <QLineEdit>

namespace account {

CharacterFilter *CharacterFilter::attach(QLineEdit *field, Question question)
{
    auto *filter = new CharacterFilter(field, std::move(question));
    field->setValidator(filter);
    return filter;
}

CharacterFilter::CharacterFilter(QLineEdit *field, Question question)
    : QValidator(field)
    , m_question(std::move(question))
    , m_shown(field->text())
{
    // The field holds the new text already while it asks; keep the old one.
    connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { m_shown = text; });
}

QValidator::State CharacterFilter::validate(QString &input, int &) const
{
    // The field hands over the whole new text; the edit is what differs
    // from the text it showed.
    const QString &current = m_shown;
    const qsizetype shorter = qMin(current.size(), input.size());
    qsizetype head = 0;
    while (head < shorter && current.at(head) == input.at(head))
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && current.at(current.size() - 1 - tail) == input.at(input.size() - 1 - tail))
        ++tail;
    const QString replacement = input.mid(head, input.size() - head - tail);
    const int length = int(current.size() - head - tail);
    return !m_question || m_question(int(head), length, replacement) ? Acceptable : Invalid;
}

bool isLettersAndDigits(const QString &replacement)
{
    for (const QChar c : replacement) {
        const char16_t u = c.unicode();
        const bool letter = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
        if (!letter && !(u >= u'0' && u <= u'9'))
            return false;
    }
    return true;
}

} // namespace account
