#pragma once

#include "platform/TableViewCell.h"

#include <QJsonObject>

class QLabel;
namespace platform {
class ImageView;
}
namespace ui {
class Button;
}

// A chosen traveller on the fill-in page of a key customer (the file is named
// for that role): delete button, portrait, name, document, cost centre and
// insurance copies per leg.
class SpecialTravellerCell : public platform::TableViewCell
{
    Q_OBJECT
public:
    // Posted with the pressed delete button's tag under "object".
    static const QString DeleteUserNotification;

    explicit SpecialTravellerCell(Style style = Style::Value1,
                                  const QString &reuseIdentifier = QStringLiteral("SpecialTravellerCell63045"),
                                  QWidget *parent = nullptr);

    const QJsonObject &mainDict() const { return m_mainDict; }
    void setMainDict(const QJsonObject &dictionary);

    ui::Button *deleget = nullptr;
    platform::ImageView *portrait = nullptr;
    QLabel *name = nullptr;
    QLabel *nameType = nullptr;
    QLabel *costcenter = nullptr;
    QLabel *hyx_BX = nullptr;
    ui::Button *go_BX = nullptr;
    ui::Button *to_BX = nullptr;
    platform::ImageView *triangle = nullptr;

    void pressDelete();
    void pressGo();
    void pressTo();

signals:
    // An insurance button: its tag and the leg, 1 outbound or 2 return.
    void bx_block(int tag, int leg);
    // The delete button: its tag.
    void specialTraveller_block(int tag);

protected:
    void layoutSubviews() override;

private:
    QJsonObject m_mainDict;
};
