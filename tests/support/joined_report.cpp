/*
 * Joins the test reports of several child processes into one report in GoogleTest's XML or JSON
 * format. Asked reads the output flag and settles the format and the target, and FlagFor makes
 * each child write that same format to a file of its own. Take then adds a child's file to the
 * running totals and keeps its suites as text, while TakeLost enters a failed test that has no
 * report. Write comes last, since it puts the totals in front of the suites collected so far.
 */
#include "support/joined_report.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace lumbrel {
namespace {

using Json = nlohmann::ordered_json;

// A file that cannot be opened gives an empty string, which Take then ignores.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes text fit for an attribute in double quotes, so single quotes can stay as they are. Other
// bytes pass unchanged, which keeps UTF-8 whole.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\n':
            // An XML parser turns a raw line break inside an attribute into a space; the character
            // reference keeps it.
            escaped += "&#x0A;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The value of an attribute of an XML tag, or "" where it has none.
std::string Attribute(const std::string& tag, const std::string& name) {
    // The space before and the equals sign after keep one name from matching inside another: a
    // search for time does not stop at timestamp.
    const std::string opening = " " + name + "=\"";
    const std::size_t start = tag.find(opening);
    if (start == std::string::npos) return "";
    const std::size_t from = start + opening.size();
    return tag.substr(from, tag.find('"', from) - from);
}

// An attribute that is missing arrives here as an empty string and adds nothing to a total.
long Number(const std::string& text) {
    return text.empty() ? 0 : std::stol(text);
}

// JSON reports give times as "0.25s".
double Seconds(const Json& time) {
    // The conversion stops at the letter, so "0.25s" gives 0.25. A missing time arrives as null
    // and counts as 0.
    return time.is_string() ? std::stod(time.get<std::string>()) : 0;
}

}  // namespace

std::optional<JoinedReport> JoinedReport::Asked(const std::string& flag, const std::string& program) {
    if (flag.empty()) return std::nullopt;
    // Only the first colon divides the flag, so the path may contain others.
    const std::size_t colon = flag.find(':');
    const std::string format = flag.substr(0, colon);
    if (format != "xml" && format != "json") return std::nullopt;  // the framework warns of it in each child

    const std::string path = colon == std::string::npos ? "" : flag.substr(colon + 1);
    const std::string fileName = std::filesystem::path(program).filename().string() + "." + format;
    // Both "xml" and "xml:" end here and give test_detail.xml in the current folder.
    if (path.empty()) return JoinedReport(format, "test_detail." + format);
    // A closing slash means a folder, and the file is named after the program: "xml:out/" with
    // bin/tests gives out/tests.xml.
    if (path.back() == '/') return JoinedReport(format, std::filesystem::path(path) / fileName);
    return JoinedReport(format, path);
}

JoinedReport::JoinedReport(std::string format, std::filesystem::path target)
    : format_(std::move(format)), target_(std::move(target)) {}

std::string JoinedReport::FlagFor(const std::filesystem::path& file) const {
    return "--gtest_output=" + format_ + ":" + file.string();
}

// A report that is missing or cut short is dropped whole, before any total is touched, and the
// caller is not told.
void JoinedReport::Take(const std::filesystem::path& file) {
    const std::string text = ReadAll(file);
    if (isXml()) {
        const std::size_t root = text.find("<testsuites"), rootEnd = text.find('>', root);
        const std::size_t end = text.rfind("</testsuites>");
        if (root == std::string::npos || rootEnd == std::string::npos || end == std::string::npos
            || end < rootEnd)
            return;
        const std::string tag = text.substr(root, rootEnd - root);
        tests_ += Number(Attribute(tag, "tests"));
        failures_ += Number(Attribute(tag, "failures"));
        disabled_ += Number(Attribute(tag, "disabled"));
        errors_ += Number(Attribute(tag, "errors"));
        const std::string time = Attribute(tag, "time");
        seconds_ += time.empty() ? 0 : std::stod(time);
        // The first report that has a timestamp gives the joined one its own.
        if (timestamp_.empty()) timestamp_ = Attribute(tag, "timestamp");
        // Cuts out what lies between the root tags and trims it to whole lines, so that Write can
        // put the pieces one after another. One piece may hold several suites.
        std::string suites = text.substr(rootEnd + 1, end - rootEnd - 1);
        if (suites.starts_with('\n')) suites.erase(0, 1);
        while (!suites.empty() && suites.back() == ' ') suites.pop_back();  // the indent of the closing tag
        suites_.push_back(suites);
        return;
    }

    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // so ends at the next line.
    const Json report = Json::parse(text, nullptr, false);
    if (!report.is_object()) return;
    tests_ += report.value("tests", 0L);
    failures_ += report.value("failures", 0L);
    disabled_ += report.value("disabled", 0L);
    errors_ += report.value("errors", 0L);
    seconds_ += Seconds(report.value("time", Json()));
    if (timestamp_.empty()) timestamp_ = report.value("timestamp", "");
    // Kept as text, one suite to an entry, so that both formats share the same list.
    for (const Json& suite : report.value("testsuites", Json::array())) suites_.push_back(suite.dump());
}

// The test gets a suite entry of its own, even if a report already taken has a suite of that name.
void JoinedReport::TakeLost(const std::string& suite, const std::string& name, const std::string& why,
                            double seconds) {
    ++tests_;
    ++failures_;
    seconds_ += seconds;
    if (isXml()) {
        // The reason appears twice: escaped in the attribute, and as it is inside CDATA, where
        // entities would not be decoded.
        suites_.push_back(fmt::format(
            "  <testsuite name=\"{0}\" tests=\"1\" failures=\"1\" disabled=\"0\" skipped=\"0\" errors=\"0\" "
            "time=\"{2:.3f}\">\n"
            "    <testcase name=\"{1}\" status=\"run\" result=\"completed\" time=\"{2:.3f}\" "
            "classname=\"{0}\">\n"
            "      <failure message=\"{3}\" type=\"\"><![CDATA[{4}]]></failure>\n"
            "    </testcase>\n"
            "  </testsuite>\n",
            Escaped(suite), Escaped(name), seconds, Escaped(why), why));
        return;
    }
    const std::string time = fmt::format("{:.3f}s", seconds);
    // The extra braces around the failure make a list with one object in it, since a plain list of
    // name and value pairs would become an object.
    const Json test = {{"name", name},          {"status", "RUN"},
                       {"result", "COMPLETED"}, {"time", time},
                       {"classname", suite},    {"failures", {{{"failure", why}, {"type", ""}}}}};
    const Json entry = {{"name", suite}, {"tests", 1},   {"failures", 1},      {"disabled", 0},
                        {"errors", 0},   {"time", time}, {"testsuite", {test}}};
    suites_.push_back(entry.dump());
}

bool JoinedReport::Write() const {
    std::error_code ignored;
    // The error is ignored here because a folder that could not be made shows up when the file
    // fails to open. A bare file name has no parent to create.
    if (target_.has_parent_path()) std::filesystem::create_directories(target_.parent_path(), ignored);
    std::ofstream out(target_, std::ios::binary);
    if (isXml()) {
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            << fmt::format(
                   "<testsuites tests=\"{}\" failures=\"{}\" disabled=\"{}\" errors=\"{}\" time=\"{:.3f}\" "
                   "timestamp=\"{}\" name=\"AllTests\">\n",
                   tests_, failures_, disabled_, errors_, seconds_, Escaped(timestamp_));
        for (const std::string& suites : suites_) out << suites;
        out << "</testsuites>\n";
    } else {
        Json report = {{"tests", tests_},         {"failures", failures_},
                       {"disabled", disabled_},   {"errors", errors_},
                       {"timestamp", timestamp_}, {"time", fmt::format("{:.3f}s", seconds_)},
                       {"name", "AllTests"},      {"testsuites", Json::array()}};
        for (const std::string& suite : suites_) report["testsuites"].push_back(Json::parse(suite));
        out << report.dump(2) << '\n';
    }
    // Closing flushes what is still buffered, so the result also covers a write that fails only at
    // the end, as on a full disk.
    out.close();
    return !out.fail();
}

}  // namespace lumbrel
