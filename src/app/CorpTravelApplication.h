#pragma once

#include <QApplication>

// The application object: every event goes through the crash catcher, so
// an exception thrown by a handler reaches the user as an alert, not as an
// end of the process.
class CorpTravelApplication : public QApplication
{
    Q_OBJECT
public:
    CorpTravelApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};
