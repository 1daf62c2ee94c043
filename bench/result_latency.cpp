// Latency of one "Result" press in universal mode, on the real calculator
// window (offscreen platform): from the click until every text of the window
// and its panel is updated and the windows are repainted.
//
// Each press starts from the same form: leverage, lots, open price, take
// profit and loss filled, stop loss and profit empty, so one press fills the
// profit, then the stop loss, and the derived figures on the panel.
//
//   bench/qv_bench_result    (10 repetitions; min, median and max of the mean press time)
#include "app/CalculatorApp.h"
#include "app/CalculatorDlg.h"
#include "app/Setting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

app::CCalculatorDlg* g_dlg = nullptr;

constexpr int kLeverage = 1016, kLots = 1018, kOpenPos = 1015, kStopLoss = 1014, kTakeProfit = 1017,
              kLoss = 1019, kProfit = 1020, kResult = 1001;
constexpr int kOnePip = 1029, kProfitPips = 1028, kLossPips = 1031, kRatio = 1030;

void FillForm(app::CCalculatorDlg& dlg)
{
    dlg.SetFieldText(kLeverage, "100");
    dlg.SetFieldText(kLots, "1");
    dlg.SetFieldText(kOpenPos, "1.10000");
    dlg.SetFieldText(kTakeProfit, "1.10500");
    dlg.SetFieldText(kLoss, "150");
    dlg.SetFieldText(kStopLoss, "");
    dlg.SetFieldText(kProfit, "");
    for (int id : {kOnePip, kProfitPips, kLossPips, kRatio})
        dlg.SetFieldText(id, "");
    QApplication::processEvents();
}

bool Filled(const std::string& s)
{
    return !s.empty() && s.find('?') == std::string::npos;
}

void BM_ResultPressUniversal(benchmark::State& state)
{
    app::CCalculatorDlg& dlg = *g_dlg;
    auto* result = dlg.Item<QAbstractButton>(kResult);
    for (auto _ : state) {
        FillForm(dlg);
        const auto t0 = std::chrono::steady_clock::now();
        result->click();
        QApplication::processEvents(); // the repaint of every changed field
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        if (!Filled(dlg.GetFieldText(kProfit)) || !Filled(dlg.GetFieldText(kStopLoss)) ||
            !Filled(dlg.GetFieldText(kOnePip))) {
            state.SkipWithError("the press did not fill profit, stop loss and one pip");
            break;
        }
    }
}
BENCHMARK(BM_ResultPressUniversal)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ComputeStatistics("min",
                        [](const std::vector<double>& v) {
                            return *std::min_element(v.begin(), v.end());
                        })
    ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
    });

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    // The application object of the program itself, so the window is drawn
    // in the same style as when the calculator runs.
    app::CCalculatorApp qapp(argc, argv);
    std::setlocale(LC_ALL, "C");

    auto dlg = std::make_unique<app::CCalculatorDlg>();
    dlg->Create();
    dlg->show();
    QApplication::processEvents();
    g_dlg = dlg.get();
    // Show the panel so that its derived figures are drawn too.
    if (dlg->PanelHidden())
        dlg->ShowHiddenPanel();
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("after the last press: profit %s, stop loss %s, one pip %s, profit/loss %s\n",
                g_dlg->GetFieldText(kProfit).c_str(), g_dlg->GetFieldText(kStopLoss).c_str(),
                g_dlg->GetFieldText(kOnePip).c_str(), g_dlg->GetFieldText(kRatio).c_str());
    return 0;
}
