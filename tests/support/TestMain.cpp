#include "TestMain.h"

#include "TempFolder.h"

#include <clocale>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

namespace qvtest {
namespace {
std::string g_dataHome;
} // namespace

const std::string& DataHome()
{
    return g_dataHome;
}

} // namespace qvtest

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    std::unique_ptr<qvtest::TempFolder> home;
    try {
        home = std::make_unique<qvtest::TempFolder>("qv-tests");
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    qvtest::g_dataHome = home->Path();
    ::setenv("XDG_DATA_HOME", home->Path().c_str(), 1);
    // Every folder a test makes is inside the data home, removed with it.
    qvtest::SetTempBase(home->Path());
    return qvtest::RunTests(argc, argv);
}
