#include "TestMain.h"

// Model tests run without a screen: a core application is all they get.
int main(int argc, char **argv)
{
    return runAllTests(argc, argv, [](int &c, char **v) { return std::make_unique<QCoreApplication>(c, v); });
}
