#pragma once

#include <QWidget>

class QLabel;

// One segment line of a flight order row: number, date and route.
class orderPathView : public QWidget
{
    Q_OBJECT
public:
    orderPathView(const QRect &frame, const QString &numPathLabText, const QString &datePathLabText,
                  const QString &planPathLabText, QWidget *parent = nullptr);

    QLabel *numPathLab = nullptr;
    QLabel *datePathLab = nullptr;
    QLabel *planPathLab = nullptr;
};
