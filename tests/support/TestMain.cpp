#include "TestMain.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace qvtest {
namespace {

std::string g_dataHome;

// Removes the data home with everything in it, giving back the permissions a
// test took away so nothing is left behind.
void RemoveDataHome()
{
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(g_dataHome, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code permEc;
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, permEc);
    }
    fs::remove_all(g_dataHome, ec);
}

} // namespace

const std::string& DataHome()
{
    return g_dataHome;
}

} // namespace qvtest

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "C");
    std::error_code ec;
    std::string home = (fs::temp_directory_path(ec) / "qv-tests-XXXXXX").string();
    if (ec || ::mkdtemp(home.data()) == nullptr) {
        std::cerr << "cannot create a temporary data home\n";
        return 2;
    }
    qvtest::g_dataHome = home;
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    const int result = qvtest::RunTests(argc, argv);
    qvtest::RemoveDataHome();
    return result;
}
