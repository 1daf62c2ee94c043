// Template windows at scale, on the real calculator window (offscreen):
//   qv_bench_template_windows startup N   start-up on a template file of N
//       templates of 75 bytes: time until the window is shown and drawn, and
//       the process's peak resident memory (compare N = 3 with N = 1000000);
//   qv_bench_template_windows windows N   with N templates: opening the Edit
//       Template dialog, and opening the drop-down list of the main window's
//       and of the dialog's template combo box (median and max of 7 runs).
#include "app/CalculatorApp.h"
#include "app/CalculatorDlg.h"
#include "templates/ui/EditTemplate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t0)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// N templates, each 73 bytes and CR LF: 1,000,000 of them make 75 MB.
void WriteTemplateFile(const std::string& path, long n)
{
    std::ofstream out(path, std::ios::binary);
    char line[128];
    for (long i = 0; i < n; ++i) {
        const int len =
            std::snprintf(line, sizeof line,
                          "PAIR%07ld: Leverage 100|100.0|1.0|150|200|1.0|0.00025|-0.00025|"
                          "1|1\r\n",
                          i);
        out.write(line, len);
    }
}

// Processor time of the process so far (user and system), which a busy
// machine disturbs less than the time on the clock.
double CpuMs()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 +
           (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
}

long PeakKb()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return ru.ru_maxrss;
}

void Report(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-28s median %8.1f ms   max %8.1f ms\n", what, ms[ms.size() / 2], ms.back());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s startup|windows N\n", argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    const long n = std::atol(argv[2]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const std::string folder = home.path().toStdString() + "/brindlecove/marvex";
    std::system(("mkdir -p '" + folder + "'").c_str());
    WriteTemplateFile(folder + "/template.dat", n);

    app::CCalculatorApp qapp(argc, argv);
    std::setlocale(LC_ALL, "C");
    const long beforeKb = PeakKb();

    const auto t0 = Clock::now();
    const double cpu0 = CpuMs();
    auto dlg = std::make_unique<app::CCalculatorDlg>();
    dlg->Create();
    dlg->show();
    QApplication::processEvents();
    const double startMs = MsSince(t0);
    const double startCpuMs = CpuMs() - cpu0;
    if (mode == "startup") {
        std::printf("templates %ld: start-up %.1f ms (processor %.1f ms), peak resident %ld kB "
                    "(%ld kB before the window)\n",
                    n, startMs, startCpuMs, PeakKb(), beforeKb);
        return 0;
    }

    auto* mainCombo = dlg->Item<QComboBox>(1023);
    std::vector<double> editOpen, mainList, editList;
    for (int round = 0; round < 7; ++round) {
        auto t = Clock::now();
        mainCombo->showPopup();
        QApplication::processEvents();
        mainList.push_back(MsSince(t));
        mainCombo->hidePopup();
        QApplication::processEvents();

        tmplui::CEditTemplate edit(dlg.get());
        t = Clock::now();
        edit.Create();
        edit.show();
        QApplication::processEvents();
        editOpen.push_back(MsSince(t));

        auto* editCombo = edit.Item<QComboBox>(1047);
        t = Clock::now();
        editCombo->showPopup();
        QApplication::processEvents();
        editList.push_back(MsSince(t));
        editCombo->hidePopup();
        edit.hide();
        QApplication::processEvents();
    }
    std::printf("templates %ld\n", n);
    Report("Edit Template dialog opens", editOpen);
    Report("main window list opens", mainList);
    Report("Edit Template list opens", editList);
    return 0;
}
