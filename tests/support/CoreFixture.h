#pragma once

#include "FakeService.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// A clean app without screens for each test: private Documents and
// preferences, a 375 × 667 screen size, no notifications, the network
// marked up, reachability monitors replaced by doubles, and a fake service
// on demand.
class CoreFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    static void resetSeams();

    // Starts the fake service and points the "service" setting at it.
    FakeService &service();
    // Writes the session files a login leaves behind.
    void signIn(const QString &userId = "U-1001", const QString &customerNumber = "0061");

    QString dataDir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<FakeService> m_service;
};
