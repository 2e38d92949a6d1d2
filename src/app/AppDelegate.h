#pragma once

#include <QObject>
#include <memory>

namespace platform {
class Window;
}

// The application's delegate: launch steps and becoming active.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    static AppDelegate *shared();

    AppDelegate();
    ~AppDelegate() override;

    void didFinishLaunching();
    void didBecomeActive();

    platform::Window *window() const { return m_window.get(); }

private:
    std::unique_ptr<platform::Window> m_window;
};
