#pragma once

#include <QString>
#include <QValidator>

#include <functional>

class QLineEdit;

namespace account {

// Puts a field's edits to a question before they happen: which characters
// (start, length) of the current text are about to become replacement. A
// refused edit leaves the text as it was; text set by the program is not asked.
class CharacterFilter : public QValidator
{
    Q_OBJECT

public:
    using Question = std::function<bool(int start, int length, const QString &replacement)>;

    static CharacterFilter *attach(QLineEdit *field, Question question);

    State validate(QString &input, int &pos) const override;

private:
    CharacterFilter(QLineEdit *field, Question question);

    Question m_question;
    QString m_shown; // the text before the edit under question
};

// Only "A"-"Z", "a"-"z" and "0"-"9"; an empty replacement, a deletion, always passes.
bool isLettersAndDigits(const QString &replacement);

} // namespace account
