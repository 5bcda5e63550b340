// Every figure in a row is the median over the runs of that figure.
#include "KeyReadsReport.h"

#include "Percentiles.h"
#include "ReportLines.h"

#include <cstdio>
#include <string>

using percentiles::median;

void printReaderTable(std::span<const Reader> readers) {
    // These widths must match the row format below, or the titles drift off their columns.
    std::printf("\n%-26s %8s %8s %8s %8s %8s %9s %9s\n", "medians of the runs", "CPU %", "sched %",
                "runs/s", "Xvfb %", "Xvfb r/s", "poll us", "p95 us");
    // The p95 column is the median of each run's own p95, not a p95 over the polls of all runs:
    // runs of 10, 12 and 50 us show 12.
    for (const Reader& reader : readers)
        std::printf("%-26s %8.2f %8.2f %8.1f %8.2f %8.1f %9.1f %9.1f\n", reader.what,
                    median(reader.percent), median(reader.scheduledPercent), median(reader.runs),
                    median(reader.serverPercent), median(reader.serverRuns),
                    median(reader.medianUs), median(reader.p95Us));
    // One value per run, in the order measured, so the spread behind the CPU median can be seen.
    for (const Reader& reader : readers)
        report_lines::samples((std::string("CPU samples, ") + reader.name + " (%):").c_str(),
                              reader.percent);
}

void printListenTable(std::span<const Reader> readers) {
    std::printf("\nlistening: start = setListening(true) + first poll (New, resume); "
                "stop = setListening(false) (Pause, End)\n");
    std::printf("%-26s %9s %9s %9s %9s %9s %9s %9s\n", "medians of the runs, us", "start", "p95",
                "max", "stop", "p95", "max", "poll");
    for (const Reader& reader : readers) {
        const ListenFigures& listen = reader.listen;
        // The six listening lists are filled together, one entry per run, so an empty first list
        // means this reader was never timed for listening.
        if (listen.startMedianUs.empty())
            continue;
        // Each max is a median of the runs' maxima, so a single slow run does not show: 100, 120
        // and 900 give 120. The last column comes from the ordinary polls, to set against a start,
        // which includes one poll.
        std::printf("%-26s %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f %9.1f\n", reader.what,
                    median(listen.startMedianUs), median(listen.startP95Us),
                    median(listen.startMaxUs), median(listen.stopMedianUs),
                    median(listen.stopP95Us), median(listen.stopMaxUs), median(reader.medianUs));
    }
}
