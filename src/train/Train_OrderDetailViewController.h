#pragma once

#include "ui/NoNavViewController.h"

#include <QString>

#include <functional>

// The train order detail page.
class Train_OrderDetailViewController : public NoNavViewController
{
    Q_OBJECT
public:
    explicit Train_OrderDetailViewController(QObject *parent = nullptr);

    void setCoodeStr(const QString &value) { m_coodeStr = value; }
    const QString &coodeStr() const { return m_coodeStr; }
    void setTrain_Pay_block(const std::function<void(const QString &)> &value) { m_Train_Pay_block = value; }
    const std::function<void(const QString &)> &Train_Pay_block() const { return m_Train_Pay_block; }

protected:
    void viewDidLoad() override;

private:
    QString m_coodeStr{};
    std::function<void(const QString &)> m_Train_Pay_block{};
};
