#pragma once

#include "ui/Button.h"

#include <QJsonObject>
#include <QPointer>
#include <QWidget>

class QLabel;

// A traveller row of the application form: name, nationality, passport,
// and a delete button that removes the row the cell shows now.
class StaffCell : public QWidget
{
    Q_OBJECT
public:
    explicit StaffCell(QWidget *parent = nullptr);

    void setTraveller(int row, const QJsonObject &traveller);
    int currentInteger() const { return m_row; }

    QPointer<QLabel> name;
    QPointer<QLabel> user_GJ;
    QPointer<QLabel> user_HZ;
    QPointer<QLabel> user_HZ_NO;
    QPointer<ui::Button> deleteButton;

signals:
    // The delete button, with the row the cell shows now.
    void removeBlock(int row);
    // A tap on the rest of the cell, with that row.
    void tapped(int row);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_row = -1;
};
