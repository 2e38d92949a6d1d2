#pragma once

#include <QObject>
#include <QStringList>

class QWidget;

namespace testing_support {

// What a screen reader would stumble on in the page and everything shown in
// it: a button without a name, a choice mark, however drawn, whose control
// reports no checked state (a row showing a mark that is not checkable) or
// reads as neither a radio button nor a check box, a
// value button read by the caption beside it without what it shows or by
// the date it shows without a caption, a tab
// not read as a page tab or standing in no tab list, a button other than a
// tab drawn as chosen that reads as no checked choice, a name that is an
// identifier ("train_One_numLab") rather than words, a label read by a name
// instead of its text, a list whose shown rows are read in another order
// than they are drawn top to bottom, a widget read as showing that nobody
// sees (covered by an opaque view, a cover or an alert drawn above it, or
// outside the part of its page in view, or its window; a list's rows out of
// its view count as seen while the list is, since a reader scrolls to them,
// but not rows in its view under a sheet, a panel or a cover, nor a part
// slid out of its row). One line per problem, naming
// the widget; empty when the page reads well.
QStringList accessibilityProblems(QWidget *page);

// Audits every page of the navigation stacks as it is left (covered by the
// next one or popped) and, on finish(), what the window shows last.
class AccessibilityAudit : public QObject
{
public:
    AccessibilityAudit();
    ~AccessibilityAudit() override;

    // Audits root (the key window) and stops watching; every problem met.
    QStringList finish(QWidget *root);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList m_problems;
    bool m_watching = true;
};

} // namespace testing_support
