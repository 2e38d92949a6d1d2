#pragma once

#include "platform/TableViewCell.h"

#include <QUrl>

class QLabel;
namespace platform {
class ImageView;
}

// One option of the filter panel: an optional airline logo, the title and a
// tick mark. It unticks itself when its own panel says so.
class AP_MZSiftTableViewCell : public platform::TableViewCell
{
    Q_OBJECT

public:
    static const QString Identifier;

    // panel: the only sender of "cancelAllSelectState" this row hears.
    explicit AP_MZSiftTableViewCell(QObject *panel, QWidget *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString img() const { return m_img; }
    // An airline code and its logo's address: loads the logo; empty clears it.
    void setImg(const QString &code, const QUrl &logo);
    int integer = 0;   // 1: the row lays out a logo
    int isInteger = 0; // 1 while ticked
    void setTicked(bool ticked);
    bool isTicked() const { return isInteger == 1; }
    void cancelSelectButton();

    platform::ImageView *image = nullptr;
    platform::ImageView *selectButton = nullptr;
    QLabel *titleLabel = nullptr;

protected:
    void layoutSubviews() override;

private:
    QString m_title;
    QString m_img;
};
