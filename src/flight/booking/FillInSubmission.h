#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

#include <functional>

class ApproverLevels;
class FillInSetup;

// "下一步" of the fill-in page: the company's checks in their fixed order,
// the order parameters, and "Add_IBE_Data".
class FillInSubmission : public QObject
{
    Q_OBJECT
public:
    struct Outcome
    {
        enum class Kind {
            Gap,    // a check failed: message, and the section to show (-1: none)
            Failed, // the order was not saved: message for the page's alert
            Added,  // saved under the search code: the confirm page follows
        };
        Kind kind = Kind::Gap;
        QString message;
        int section = -1;
    };
    using Done = std::function<void(const Outcome &)>;

    FillInSubmission(FillInSetup *setup, ApproverLevels *levels, QObject *parent = nullptr);

    // Checks, builds nextDict and sends it; done is called once per attempt.
    void submit(Done done);

    // The order parameters, kept between attempts.
    QJsonObject nextDict;

private:
    FillInSetup *m_setup;
    ApproverLevels *m_levels;
};
