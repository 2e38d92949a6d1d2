#pragma once

#include "BAddressPickerDataSource.h"
#include "BAddressPickerDelegate.h"
#include "platform/ViewController.h"

#include <QPointer>

#include <functional>

#include "BAddressPickerController.h"

// The city picker as the flows push it. `isInteger` picks the city table:
// none = domestic cities, "1" train stations, "2"/"3" hotel cities,
// "4" international and "5" domestic cities with a toggle between the two.
class AddressPickerDemo : public platform::ViewController,
                          public BAddressPickerDataSource,
                          public BAddressPickerDelegate
{
    Q_OBJECT
public:
    using Block = std::function<void(const QString &city)>;

    explicit AddressPickerDemo(QObject *parent = nullptr);

    QString isInteger;
    Block block;
    void setBlock(Block callback) { block = std::move(callback); }
    BAddressPickerController *addressPickerController() const { return m_addressPickerController; }

    void switchOpen();
    void switch_NO();

    QStringList arrayOfHotCitiesInAddressPicker(BAddressPickerController *addressPicker) override;
    void addressPicker(BAddressPickerController *addressPicker, const QString &city) override;
    void beginSearch(platform::SearchBar *searchBar) override;
    void endSearch(platform::SearchBar *searchBar) override;

protected:
    QWidget *loadView() override;
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

private:
    void pop();
    QPointer<BAddressPickerController> m_addressPickerController;
};
