// The two requests that the game makes, against a real server on loopback, and the settings behind them.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/ec.h>

#include <future>

#include "core/global_config.h"
#include "engine/os/application.h"
#include "engine/os/http.h"
#include "engine/os/storage/files.h"
#include "engine/os/storage/preferences.h"
#include "services/analytics/analytics_consent.h"
#include "services/links.h"
#include "services/remote_config.h"
#include "services/services_config.h"
#include "support/data_path.h"
#include "support/log_capture.h"
#include "support/loopback_server.h"

namespace lumbrel {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using EEAState = EUChecker::EEAState;

// Gives `reply` at /document, and misbehaves at the other paths.
class Network : public testing::Test {
protected:
    Network() {
        using httplib::DataSink;
        On("/document", [this](auto& response) {
            ++requests;
            const std::lock_guard lock(mutex_);
            response.set_content(reply_, "text/plain");
        });
        On("/moved", [](auto& response) { response.set_redirect("/document"); });
        On("/loop", [](auto& response) { response.set_redirect("/loop"); });
        On("/to-a-file", [](auto& response) { response.set_redirect("file:///etc/hostname"); });
        On("/huge", [](auto& response) {
            response.set_content(std::string(Http::kMaxReplyBytes + 1, ' '), "text/plain");
        });
        On("/silent", [this](auto&) { end_.wait(); });
        On("/cut-off", [](auto& response) {
            response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, DataSink& sink) {
                return sink.write("{}", 2) && false;
            });
        });
        On("/trickle", [this](auto& response) {
            response.set_chunked_content_provider("text/plain", [this](std::size_t, DataSink& sink) {
                return end_.wait_for(5ms) == std::future_status::timeout && sink.write(" ", 1);
            });
        });
        serving_.emplace(server_);

        GlobalConfig::RemoteConfigUrl = ServicesConfig::consentUrl = Url("/document");
        ServicesConfig::checksumCode = u"k3y-Ünï";
        ServicesConfig::checksumSeed = 1234567;
    }

    ~Network() override { ending_.set_value(); }

    std::string Url(std::string_view path) const {
        return fmt::format("http://127.0.0.1:{}{}", serving_->port, path);
    }

    void Serve(std::string reply) {
        const std::lock_guard lock(mutex_);
        reply_ = std::move(reply);
    }

    void LoadSigned(const std::string& body) {
        Serve(RemoteConfig::CalcHash(body) + body);
        RemoteConfig::Load();
    }

    std::atomic<int> requests = 0;
    LogCapture log;

private:
    void On(const std::string& path, std::function<void(httplib::Response&)> answer) {
        server_.Get(path, [=](const httplib::Request&, httplib::Response& response) { answer(response); });
    }

    httplib::Server server_;
    std::promise<void> ending_;
    const std::shared_future<void> end_ = ending_.get_future();
    std::mutex mutex_;
    std::string reply_;
    std::optional<Serving> serving_;  // last, so that it stops while the rest is still there
};

TEST_F(Network, ADownloadFollowsRedirectsAndGivesUpOnEveryBadReply) {
    Serve("here");
    EXPECT_EQ(Http::Get(Url("/moved"), 10s), "here");
    for (const char* path : {"/missing", "/loop", "/to-a-file", "/huge", "/cut-off"}) {
        EXPECT_THROW(Http::Get(Url(path), 10s), HttpError) << path;
    }
    for (const char* path : {"/silent", "/trickle"})
        EXPECT_THROW(Http::Get(Url(path), 60ms), HttpError) << path;
    EXPECT_THROW(Http::Get("file:///etc/hostname", 10s), HttpError);
}

// The sums were worked out apart from this code. The last one is negative.
TEST_F(Network, TheCheckSumRunsOverSixteenBitUnits) {
    EXPECT_EQ(RemoteConfig::CalcHash("{}"), "5647CD");
    Serve(
        "\xEF\xBB\xBF"
        R"(51CD956D{"Shared":{"GlobalConfig.GameName":"Башни 塔 🧊"}})");
    RemoteConfig::Load();
    EXPECT_EQ(GlobalConfig::GameName, "Башни 塔 🧊");
    ServicesConfig::checksumCode = u"塔塔塔塔塔塔塔";
    EXPECT_EQ(RemoteConfig::CalcHash("{é}"), "FFFFFFFF430A73F0");
}

TEST_F(Network, ADocumentSetsSharedValuesAndThenThisVersions) {
    LoadSigned(R"({")" + std::string(Application::version()) + R"(": {"GlobalConfig.InitialSkips": 6},
        "0.0.1": {"GlobalConfig.DebugLogs": true},
        "Shared": {"GlobalConfig.InitialSkips": 4, "Nothing.Here": 1, "GlobalConfig.Code": "1234567",
                   "GlobalConfig.DailyHintCredits": 2.5, "GlobalConfig.AppReviewMinLevel": 3.5,
                   "GlobalConfig.DebugNoAds": "True", "GlobalConfig.FreezeHunterOn": 0,
                   "GlobalConfig.CheckAdsPeriodSec": 3, "GlobalConfig.FlurryApiKey2": "SECRET",
                   "GlobalConfig.MainMenuModes": ["Raise", 3, "2"]}})");

    EXPECT_EQ(GlobalConfig::InitialSkips, 6);
    EXPECT_FALSE(GlobalConfig::DebugLogs);
    EXPECT_EQ(GlobalConfig::DailyHintCredits, 2);
    EXPECT_EQ(GlobalConfig::AppReviewMinLevel, 4);
    EXPECT_TRUE(GlobalConfig::DebugNoAds && !GlobalConfig::FreezeHunterOn);
    EXPECT_EQ(GlobalConfig::CheckAdsPeriodSec, 3);
    EXPECT_EQ(GlobalConfig::FlurryApiKey2, "SECRET");
    EXPECT_THAT(GlobalConfig::MainMenuModes, ElementsAre(GameMode::Raise, GameMode::Hard, GameMode::Normal));
    EXPECT_THAT(log.errors, ElementsAre("RemoteConfig: Can't find type: Nothing",
                                        "RemoteConfig: Can't find field: Code"));
    EXPECT_THAT(log.lines, Contains("RemoteConfig: GlobalConfig.InitialSkips = 4"));
    EXPECT_THAT(log.lines, Each(AllOf(StartsWith("RemoteConfig: "), Not(HasSubstr("SECRET")))));
}

TEST_F(Network, ADocumentThatFailsItsCheckChangesNothing) {
    const std::string body = R"({"Shared": {"GlobalConfig.InitialSkips": 4}})";
    const std::string sum = RemoteConfig::CalcHash(body);
    std::string lowerCase = sum;
    std::ranges::transform(sum, lowerCase.begin(), ::tolower);
    const std::string cutShort = body.substr(0, body.size() - 1);

    for (const std::string& document :
         {body, lowerCase + body, "0" + sum + body, sum + body + " ", sum, std::string("\xFF{\0\xC3", 4),
          RemoteConfig::CalcHash(cutShort) + cutShort}) {
        log.errors.clear();
        Serve(document);
        RemoteConfig::Load();
        EXPECT_THAT(log.errors, ElementsAre(StartsWith("RemoteConfig: "))) << document;
    }
    EXPECT_EQ(GlobalConfig::InitialSkips, 3);
}

TEST_F(Network, AValueThatCannotBeTakenEndsTheLoadingThere) {
    const std::vector<GameMode> modes = GlobalConfig::MainMenuModes;
    int round = 0;
    for (const char* member :
         {R"("NoDot": 1)", R"("GlobalConfig.InitialSkips": "4")", R"("GlobalConfig.InitialSkips": 1e10)",
          R"("GlobalConfig.MainMenuModes": "Hard")", R"("GlobalConfig.MainMenuModes": ["Hard", 99])",
          R"("GlobalConfig.MainMenuModes": ["hard"])",
          R"("GlobalConfig.TotalAvailableLevels": {"Hard": 1})"}) {
        log.errors.clear();
        LoadSigned(fmt::format(
            R"({{"Shared": {{"GlobalConfig.AppReviewMinLevel": {}, {}, "GlobalConfig.DebugLogs": true}}}})",
            ++round, member));
        EXPECT_EQ(GlobalConfig::AppReviewMinLevel, round);
        EXPECT_FALSE(GlobalConfig::DebugLogs) << member;
        EXPECT_THAT(log.errors, Not(IsEmpty())) << member;
    }
    EXPECT_EQ(GlobalConfig::InitialSkips, 3);
    EXPECT_EQ(GlobalConfig::MainMenuModes, modes);
}

TEST_F(Network, AnEndlessListOrSectionIsRefusedInOneLine) {
    const auto repeated = [](std::string_view entry) {
        return fmt::format("{}", fmt::join(std::vector(5000, entry), ","));
    };
    LoadSigned(R"({"Shared": {"GlobalConfig.MainMenuModes": [)" + repeated("3") + "]}}");
    LoadSigned(R"({"Shared": {)" + repeated(R"("No.Such": 0)") + "}}");
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("list is too long"), HasSubstr("section is too long")));
}

TEST_F(Network, ADocumentCannotDriveTheTerminalThroughTheLog) {
    LoadSigned(R"({"Shared": {"\u001B[2J\r\u009B°.Field": 1}})");
    EXPECT_THAT(log.errors, ElementsAre("RemoteConfig: Can't find type: ?[2J???°"));
}

TEST_F(Network, ASilentHostDoesNotStopTheStart) {
    GlobalConfig::RemoteConfigUrl = Url("/silent");
    RemoteConfig::Load();
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("RemoteConfig: Timeout")));
}

TEST_F(Network, TheRegionIsAskedForUntilThereIsAnAnswer) {
    const std::pair<std::string, EEAState> cases[] = {
        {R"({"is_request_in_eea_or_unknown": false})", EEAState::NotEEA},
        {R"({"is_request_in_eea_or_unknown": true})", EEAState::EEAorUnknown},
        {R"({"vendors": []})", EEAState::EEAorUnknown},
        {R"({"is_request_in_eea_or_unknown": 0})", EEAState::Undefined},
        {"<html>\x1B[2J", EEAState::Undefined},
    };
    for (const auto& [reply, state] : cases) {
        Preferences::DeleteAll();
        log.errors.clear();
        requests = 0;
        Serve(reply);
        EXPECT_EQ(EUChecker::EuCitizenOrUnknown(), state) << reply;
        EXPECT_EQ(EUChecker::EuCitizenOrUnknown(), state) << reply;
        EXPECT_EQ(requests, state == EEAState::Undefined ? 2 : 1) << reply;
        EXPECT_EQ(log.errors.empty(), state != EEAState::Undefined) << reply;
    }
    EXPECT_THAT(log.lines, Each(Not(HasSubstr("\x1B"))));
}

TEST_F(Network, AsShippedTheGameAsksNobody) {
    ServicesConfig::Load();
    RemoteConfig::Load();
    EXPECT_EQ(EUChecker::EuCitizenOrUnknown(), EEAState::Undefined);
    EXPECT_EQ(requests, 0);
    EXPECT_THAT(log.lines, IsEmpty());
}

// Sound in every way, its address and dates included, except that nobody vouches for it.
struct SelfSignedCertificate {
    SelfSignedCertificate() {
        constexpr long kDay = 24 * 60 * 60;
        X509* const x509 = certificate.get();
        const auto* const address = reinterpret_cast<const unsigned char*>("127.0.0.1");
        X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC, address, -1, -1, 0);
        X509_set_issuer_name(x509, X509_get_subject_name(x509));
        X509_gmtime_adj(X509_getm_notBefore(x509), -kDay);
        X509_gmtime_adj(X509_getm_notAfter(x509), kDay);
        X509_set_pubkey(x509, key.get());
        X509_sign(x509, key.get(), EVP_sha256());
    }

    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    const std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

TEST(Https, ACertificateThatIsNotTrustedIsRefused) {
    const SelfSignedCertificate identity;
    httplib::SSLServer server(identity.certificate.get(), identity.key.get());
    server.Get("/",
               [](const auto&, httplib::Response& response) { response.set_content("here", "text/plain"); });
    const Serving serving(server);

    EXPECT_THAT([&] { Http::Get(fmt::format("https://127.0.0.1:{}/", serving.port), 10s); },
                testing::ThrowsMessage<HttpError>(HasSubstr("peer certificate")));

    httplib::SSLClient credulous("127.0.0.1", serving.port);
    credulous.enable_server_certificate_verification(false);
    EXPECT_TRUE(credulous.Get("/")) << "the server itself is in order";
}

TEST(ServicesConfig, AnotherFileReplacesOnlyTheMembersThatItHas) {
    ServicesConfig::Load();
    const std::u16string shippedCode = ServicesConfig::checksumCode;
    ServicesConfig::file = DataPath("services.json");
    Files::Write(ServicesConfig::file, R"({"rateUsUrl": "https://store.example/", "checksumSeed": 5})");
    ServicesConfig::Load();
    EXPECT_EQ(GlobalConfig::RateUsUrl, "https://store.example/");
    EXPECT_EQ(ServicesConfig::checksumSeed, 5);
    EXPECT_EQ(ServicesConfig::checksumCode, shippedCode);

    for (const char* damaged :
         {R"({"checksumCode": ""})", R"({"checksumSeed": -1})", R"({"analyticsKeys": ["A"]})"}) {
        Files::Write(ServicesConfig::file, damaged);
        EXPECT_THROW(ServicesConfig::Load(), FileError) << damaged;
    }
}

TEST(Links, OnlyHttpsIsOpenedAndThePrivacyButtonFallsBackOnTheShippedPage) {
    std::vector<std::string> opened;
    int shippedPages = 0;
    Application::urlOpener = [&](const std::string& url) { opened.push_back(url); };
    const Connection listener = Links::onShowShippedPrivacyPage.Connect([&] { ++shippedPages; });
    for (const char* link : {"", "http://a.example/", "file:///etc/passwd", "--help", "https://",
                             "https://a.example/ -x", "https://a.example/p?id=1"}) {
        GlobalConfig::PrivacyPolicyLink = link;
        Links::OpenPrivacyPolicy();
    }
    EXPECT_THAT(opened, ElementsAre("https://a.example/p?id=1"));
    EXPECT_EQ(shippedPages, 6);
}

}  // namespace
}  // namespace lumbrel
