/*
 * Provides a fixture with a key window, and lets googletest print a QString as text. The window is
 * made after the base set-up.
 */
#pragma once

#include "support/AppFixture.h"

#include "platform/Screen.h"
#include "platform/Window.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// The app fixture with a key window on screen.
class UiTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        window = std::make_unique<platform::Window>();
        window->makeKeyAndVisible();
    }

    // The window goes before the base is torn down, then the global screen size returns to its
    // default.
    void TearDown() override
    {
        window.reset();
        AppFixture::TearDown();
        platform::Screen::setSize(platform::Screen::DefaultWidth, platform::Screen::DefaultHeight);
    }

    std::unique_ptr<platform::Window> window;
};
