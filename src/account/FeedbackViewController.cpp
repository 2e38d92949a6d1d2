#include "FeedbackViewController.h"

FeedbackViewController::FeedbackViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void FeedbackViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(QStringLiteral("反馈意见"));
}
