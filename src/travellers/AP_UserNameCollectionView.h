/*
 * Declares a grid of names that serves as its own data source and delegate, with chip sizes worked
 * out once from the width given at construction.
 */
#pragma once

#include "platform/CollectionView.h"

#include <QStringList>

// Chosen travellers as chips, five to a row; a tap removes one.
class AP_UserNameCollectionView : public platform::CollectionView,
                                  public platform::CollectionViewDataSource,
                                  public platform::CollectionViewDelegate
{
    Q_OBJECT
public:
    explicit AP_UserNameCollectionView(int width, QWidget *parent = nullptr);
    ~AP_UserNameCollectionView() override;

    // The names shown, in order; an item's row is its index here. Call reloadData after changing
    // the list from outside.
    QStringList userArray;

    int numberOfItemsInSection(platform::CollectionView *, int) override { return int(userArray.size()); }
    platform::CollectionViewCell *cellForItemAtIndexPath(platform::CollectionView *collectionView,
                                                         const platform::IndexPath &indexPath) override;
    void didSelectItemAtIndexPath(platform::CollectionView *collectionView,
                                  const platform::IndexPath &indexPath) override;
};
