#pragma once

#include <QCoreApplication>

#include <memory>

// Runs every test under the application the executable needs (a
// QCoreApplication for model tests, a QApplication for screens), then checks
// that no network thread outlived it.
int runAllTests(int &argc, char **argv, std::unique_ptr<QCoreApplication> (*makeApp)(int &, char **));
