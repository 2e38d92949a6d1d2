#pragma once

#include "approInforModel.h"

#include <QPointer>
#include <QPushButton>
#include <QWidget>

class QLabel;

// One approval step: level, approver, status badge and the remark caption.
class approView : public QWidget
{
    Q_OBJECT
public:
    approView(const QRect &frame, const approInforModel &model, QWidget *parent = nullptr);

    QLabel *approvalLevel = nullptr;
    QLabel *approvalName = nullptr;
    QLabel *approvalStatus = nullptr;
    QPointer<QPushButton> approvalnote;
    QLabel *noteCaption = nullptr;
};
