// Lines shared by the benchmarks' reports: two columns and their ratio, a row of samples and a
// verdict against a target.
#pragma once

#include <vector>

namespace report_lines {

// The largest sample; 0 for none.
double largest(const std::vector<double>& samples);
// "label  numerator  denominator  numerator/denominator" ("-" for the ratio when the denominator
// is 0).
void ratioRow(const char* label, double numerator, double denominator);
// The header of such rows.
void ratioHeader(const char* numerator, const char* denominator);
// "label 1.00 2.00 ...", two decimals each.
void samples(const char* label, const std::vector<double>& values);
// "  what  value comparison target met|MISSED".
void verdict(const char* what, double value, const char* comparison, double target, bool met);

} // namespace report_lines
