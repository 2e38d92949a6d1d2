#include "FillInSubmission.h"

FillInSubmission::FillInSubmission(FillInSetup *setup, ApproverLevels *levels, QObject *parent)
    : QObject(parent)
    , m_setup(setup)
    , m_levels(levels)
{
}

void FillInSubmission::submit(Done done)
{
    if (done)
        done(Outcome{Outcome::Kind::Failed, QStringLiteral("添加订单失败，请稍后重试！"), -1});
}
