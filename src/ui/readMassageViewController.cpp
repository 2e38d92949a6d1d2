/*
 * Shows a given text on a page of its own, using writeViewController's styling so that both pages
 * share one text area and font.
 */
#include "readMassageViewController.h"

#include "Push.h"
#include "writeViewController.h"

#include "platform/Screen.h"
#include "platform/TextView.h"

readMassageViewController::readMassageViewController(QObject *parent)
    : NoNavViewController(parent)
{
}

void readMassageViewController::showText(platform::ViewController *from, const QString &title, const QString &text)
{
    auto *read = new readMassageViewController;
    // Both fields are set before the push because viewDidLoad copies them once; a later change
    // would not reach the widgets.
    read->titleStr = title;
    read->seleString = text;
    ui::push(from, read);
}

platform::TextView *readMassageViewController::textView()
{
    if (!m_textView) {
        m_textView = new platform::TextView(view());
        writeViewController::styleTextView(m_textView, platform::Screen::width());
    }
    return m_textView;
}

void readMassageViewController::viewDidLoad()
{
    NoNavViewController::viewDidLoad();
    setTitle(titleStr);
    textView()->setText(seleString);
}
