/*
 * Gives the web page base the path of the contact page.
 */
#include "contactViewController.h"

contactViewController::contactViewController(QObject *parent)
    : HelpWebViewController(QStringLiteral("/m/help/help_contact.htm"), parent)
{
}
