// The report that --gtest_output asks for, joined from the reports of the children that each ran one test.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace lumbrel {

class JoinedReport {
public:
    // From the flag's value, FORMAT or FORMAT:PATH as the test framework reads it; nothing when it is empty.
    // Where the path names a folder, the report is named after the program.
    static std::optional<JoinedReport> Asked(const std::string& flag, const std::string& program);

    // The flag that has a child write its report to `file`.
    std::string FlagFor(const std::filesystem::path& file) const;

    // Takes the report that a child wrote.
    void Take(const std::filesystem::path& file);
    // Records a test whose child could write no report of its own: it crashed, hung or failed after the test.
    void TakeLost(const std::string& suite, const std::string& name, const std::string& why, double seconds);

    // Returns false where the report cannot be written.
    bool Write() const;

private:
    JoinedReport(std::string format, std::filesystem::path target);

    bool isXml() const { return format_ == "xml"; }

    std::string format_;
    std::filesystem::path target_;
    long tests_ = 0, failures_ = 0, disabled_ = 0, errors_ = 0;
    double seconds_ = 0;
    std::string timestamp_;
    std::vector<std::string> suites_;  // each an element of the report's format
};

}  // namespace lumbrel
