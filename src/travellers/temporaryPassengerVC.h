/*
 * Declares a form whose table asks this object for its rows and reports taps back to it. The
 * number of rows comes from imageArr, while titleArr labels them from the second row on, so the
 * two lists and the tags have to change together. Edits, dialling and saving all work on the one
 * shared record.
 */
#pragma once

#include "passengerModel.h"

#include "platform/TableView.h"
#include "ui/NoNavViewController.h"

#include <QPointer>
#include <QStringList>

#include <memory>

namespace platform {
class BarButtonItem;
class TextField;
}

// "修改临时乘客信息": one temporary passenger's mobile, e-mail, native place and
// relation, edited in the list's own record, and the way to its documents.
class temporaryPassengerVC : public NoNavViewController,
                             public platform::TableViewDataSource,
                             public platform::TableViewDelegate
{
    Q_OBJECT
public:
    explicit temporaryPassengerVC(QObject *parent = nullptr);

    std::shared_ptr<passengerModel> model;
    // Only stores the pointer; a table already on screen is not reloaded, so set the record before
    // the page is shown.
    void setModel(std::shared_ptr<passengerModel> passenger) { model = std::move(passenger); }

    QPointer<platform::TableView> MyTabelView;
    QPointer<platform::BarButtonItem> SeleKBtn;
    const QStringList imageArr{QStringLiteral("ico_user_logo"),  QStringLiteral("ico_certificate_name"),
                               QStringLiteral("ico_phone"),      QStringLiteral("ico_email"),
                               QStringLiteral("icon_agreement"), QStringLiteral("icon_lvkexinxi")};
    const QStringList titleArr{QStringLiteral("证件信息"), QStringLiteral("手机号"), QStringLiteral("邮箱"),
                               QStringLiteral("籍贯"), QStringLiteral("关系")};

    // What row 1 shows: the first document masked, or what the documents page handed back, masked.
    QString documentText() const;

    // The tag is 300 plus the row; a tag outside 302 to 305 changes nothing.
    void NameFieldDidChange(int tag, const QString &text);
    void telBtn();
    void rightItem();

    int numberOfRowsInSection(platform::TableView *, int) override { return int(imageArr.size()); }
    platform::TableViewCell *cellForRowAtIndexPath(platform::TableView *table,
                                                   const platform::IndexPath &indexPath) override;
    qreal heightForRowAtIndexPath(platform::TableView *, const platform::IndexPath &indexPath) override;
    qreal heightForHeaderInSection(platform::TableView *, int) override { return 1; }
    void didSelectRowAtIndexPath(platform::TableView *table, const platform::IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;

private:
    // Kept unmasked, and null until the documents page first reports; after that it is empty or
    // filled, not null.
    QString m_returnedDocument;
    // True from sending a save until its reply arrives.
    bool m_saving = false;
};
