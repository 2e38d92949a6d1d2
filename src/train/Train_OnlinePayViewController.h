#pragma once

#include "ui/NoNavViewController.h"

#include <QString>

#include <functional>

// The train payment web page.
class Train_OnlinePayViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit Train_OnlinePayViewController(QObject *parent = nullptr);

    void setTrainPayID(const QString &value) { m_trainPayID = value; }
    const QString &trainPayID() const { return m_trainPayID; }
    void setTrain_Order_Block(const std::function<void(const QString &)> &value) { m_Train_Order_Block = value; }
    const std::function<void(const QString &)> &Train_Order_Block() const { return m_Train_Order_Block; }

protected:
    void viewDidLoad() override;

private:
    QString m_trainPayID{};
    std::function<void(const QString &)> m_Train_Order_Block{};
};
