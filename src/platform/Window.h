#pragma once

#include <QWidget>

namespace platform {

class ViewController;

// The app window, phone-screen sized. From bottom to top: the root
// controller's view, the layer of presented controllers, and the overlay
// layer for alerts and pop-ups. Each layer shows only while it has children,
// and every child of a layer is kept window-sized.
class Window : public QWidget
{
    Q_OBJECT

public:
    explicit Window(QWidget *parent = nullptr);
    ~Window() override;

    // Takes ownership; the former root leaves the screen and is deleted later.
    void setRootViewController(ViewController *controller);
    ViewController *rootViewController() const { return m_root; }

    void makeKeyAndVisible();
    static Window *keyWindow();

    QWidget *presentationLayer() const { return m_presentationLayer; }
    QWidget *overlayLayer() const { return m_overlayLayer; }
    // Keeps a view of the overlay layer above the layer's other views,
    // whenever they come or are raised, until it goes; of the views kept so,
    // the one that joined last is on top.
    void keepOnTop(QWidget *view);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void childEvent(QChildEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layout();
    void keepLayersOnTop();
    void retireRoot(ViewController *old);
    void bringRootOnScreen();

    ViewController *m_root = nullptr;
    QWidget *m_presentationLayer = nullptr;
    QWidget *m_overlayLayer = nullptr;
};

} // namespace platform
