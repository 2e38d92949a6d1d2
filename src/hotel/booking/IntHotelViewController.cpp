/*
 * Passes its parent to the base page and adds nothing else.
 */
#include "IntHotelViewController.h"

IntHotelViewController::IntHotelViewController(QObject *parent)
    : NoNavViewController(parent)
{
}
