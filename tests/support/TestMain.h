// The one entry of every test program (TestMain.cpp): it pins the "C" locale,
// points $XDG_DATA_HOME at a private temporary folder that is removed again at
// the end, and hands over to RunTests.
#pragma once

#include <string>

namespace qvtest {

// The temporary data home ($XDG_DATA_HOME) of this test process.
const std::string& DataHome();

// Runs the tests. Plain programs link the version that runs them directly
// (PlainRun.cpp); window test programs link the one that runs them inside a
// QApplication on the offscreen platform (WindowRun.cpp).
int RunTests(int argc, char** argv);

} // namespace qvtest
