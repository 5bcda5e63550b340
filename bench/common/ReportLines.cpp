// Formats sample lists and verdicts the same way in every benchmark report.
#include "ReportLines.h"

#include <algorithm>
#include <cstdio>

namespace report_lines {

double largest(const std::vector<double>& samples) {
    // max_element returns end() for an empty list, which must not be dereferenced, so that case is
    // answered first.
    return samples.empty() ? 0 : *std::max_element(samples.begin(), samples.end());
}

void ratioRow(const char* label, double numerator, double denominator) {
    std::printf("%-44s %10.2f %10.2f", label, numerator, denominator);
    // Zero, negative and NaN denominators all take the dash, padded to the same ten characters so
    // the column stays aligned.
    if (denominator > 0)
        std::printf(" %10.2f\n", numerator / denominator);
    else
        std::printf(" %10s\n", "-");
}

void ratioHeader(const char* numerator, const char* denominator) {
    std::printf("%-44s %10s %10s %10s\n", "", numerator, denominator, "ratio");
}

void samples(const char* label, const std::vector<double>& values) {
    std::printf("%s", label);
    for (double value : values)
        std::printf(" %.2f", value);
    std::printf("\n");
}

void verdict(const char* what, double value, const char* comparison, double target, bool met) {
    // The caller decides `met`; value and target are only printed. A value of 1.004 missed against
    // 1 therefore shows as 1.00 with MISSED.
    std::printf("  %-44s %8.2f %s %-6g %s\n", what, value, comparison, target,
                met ? "met" : "MISSED");
}

} // namespace report_lines
