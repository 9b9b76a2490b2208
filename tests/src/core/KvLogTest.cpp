/*
 * Exercises the logging path from a formatted message down to its two sinks, the engine log and
 * the session file, and then the exception reporter. The fixture points the file logger at a
 * temporary folder and collects engine lines through a sink, so a test can compare both outputs of
 * one call. The logger's directory, open file and override are static state, which is why the
 * fixture sets them up and takes them down around each of its tests. The Reporter tests and the
 * final Init test do without that fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "src/core/FileLogger.h"
#include "src/core/KvLog.h"
#include "tests/src/core/CoreFixture.h"
#include "tests/support/TestEnvironment.h"

using Code::Core::FileLogger;
using Code::Core::FormatArg;
using Code::Core::KvLog;
using Code::Core::Reporter;
namespace fs = std::filesystem;

namespace {

// Gives an empty string when the file can't be opened, so a missing log shows up as a failed
// comparison and not as an exception.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk when the
// function returns. The parent folder must already exist.
void Touch(const fs::path& path) { std::ofstream(path) << "old log\n"; }

// Owns the log folder path and the engine lines captured so far. Engine lines arrive without a
// trailing newline, one vector element per message.
class KvLogTest : public coretest::CoreTest {
protected:
    void SetUp() override {
        // The base set-up has to come first because folder_ is used on the next line.
        coretest::CoreTest::SetUp();
        logs_ = folder_ / "logs";
        fs::create_directories(logs_);
        FileLogger::SetLogDirectory(logs_);
        // The sink captures this, so the token must be released before the fixture is gone.
        engineToken_ = engine::Log::AddSink([this](const engine::LogMessage& m) { engineLines_.push_back(m.text); });
    }
    // Undoes SetUp before the base class cleans up. The override is static and may hold references
    // to a finished test's locals, so leaving it in place would make the next log call use dead
    // variables.
    void TearDown() override {
        engineToken_.Release();
        FileLogger::Stop();
        KvLog::LogOverride = nullptr;
        coretest::CoreTest::TearDown();
    }
    // Rebuilds the expected name from the fixture's fixed clock, to the second, and the process
    // id. Two paths made in the same second by one process are therefore equal.
    std::string SessionFileName() const {
        return "KvLog_2026-03-14-09-26-53_" + std::to_string(getpid()) + ".log";
    }

    fs::path logs_;
    std::vector<std::string> engineLines_;
    engine::LogSinkToken engineToken_;
};

TEST_F(KvLogTest, NamesTheSessionFileOnceAndListsIt) {
    EXPECT_EQ(FileLogger::LogPath(), (logs_ / SessionFileName()).string());
    FileLogger::CreateNewLogPath();  // the same second and process: no second entry
    EXPECT_EQ(FileLogger::LogPaths(), std::vector<std::string>{FileLogger::LogPath()});
    EXPECT_EQ(Store().GetString(FileLogger::LogFilePathsPrefKey), FileLogger::LogPath());
    // Choosing a path does not create the file; that waits for the first write.
    EXPECT_FALSE(fs::exists(FileLogger::LogPath()));
}

TEST_F(KvLogTest, WritesOneFormattedLineToBothSinks) {
    // The four calls cover the format variants: arguments fill {0} and {1}; without arguments the
    // braces stay as typed; an empty tag still prints its "#" while an absent tag prints no tag
    // part; and an exception adds its text in angle brackets.
    std::vector<FormatArg> args{5, "x"};
    KvLog::Log(KvLog::LogLevel::INFO, std::string("Tag"), "value {0} of {1}", nullptr, &args);
    KvLog::Log(KvLog::LogLevel::WARN, std::nullopt, "braces {0} kept");
    KvLog::Log(KvLog::LogLevel::INFO, std::string(""), "empty tag");
    std::runtime_error failure("broken");
    KvLog::Log(KvLog::LogLevel::INFO, std::nullopt, "with", &failure);

    ASSERT_EQ(engineLines_.size(), 4u);
    // Searching backwards from position 0 can match only at the start, so this is a "starts with"
    // check. Level names are padded to eight characters: "INFO" and "WARN" are each followed by
    // four spaces.
    EXPECT_EQ(engineLines_[0].rfind("INFO    2026-03-14 09:26:53.000 (t", 0), 0u) << engineLines_[0];
    EXPECT_NE(engineLines_[0].find(") -- #Tag -- value 5 of x"), std::string::npos) << engineLines_[0];
    EXPECT_EQ(engineLines_[1].rfind("WARN    ", 0), 0u);
    EXPECT_NE(engineLines_[1].find(") -- braces {0} kept"), std::string::npos) << engineLines_[1];
    EXPECT_NE(engineLines_[2].find(") -- # -- empty tag"), std::string::npos) << engineLines_[2];
    EXPECT_NE(engineLines_[3].find("with <broken>"), std::string::npos) << engineLines_[3];

    std::string file = ReadAll(FileLogger::LogPath());
    // The file opens with the banner line, and after it holds exactly what the engine received, in
    // the same order.
    EXPECT_EQ(file, std::string(FileLogger::LogFileStartLine) + "\n" + engineLines_[0] + "\n" + engineLines_[1] +
                        "\n" + engineLines_[2] + "\n" + engineLines_[3] + "\n");
}

TEST_F(KvLogTest, ErrorsCarryTheStackTraceInTheFileOnly) {
    KvLog::Log(KvLog::LogLevel::ERROR, std::nullopt, "went wrong");
    ASSERT_EQ(engineLines_.size(), 1u);
    EXPECT_EQ(engineLines_[0].find('\n'), std::string::npos);
    std::string file = ReadAll(FileLogger::LogPath());
    // Locates the engine's line inside the file so that what follows it can be examined without
    // knowing the trace's text.
    size_t line = file.find(engineLines_[0]);
    ASSERT_NE(line, std::string::npos);
    EXPECT_EQ(file[line + engineLines_[0].size()], '\n');
    // The newline sits right after the line, so this bound demands at least two more characters
    // behind it: the trace is there, whatever it says.
    EXPECT_GT(file.size(), line + engineLines_[0].size() + 2);
}

TEST_F(KvLogTest, LongLinesAreCutForTheEngineOnly) {
    std::string message(6000, 'a');
    KvLog::Log(KvLog::LogLevel::INFO, std::nullopt, message);
    ASSERT_EQ(engineLines_.size(), 1u);
    // The limit counts the whole line, prefix included, so fewer than 5120 of the 6000 letters
    // reach the engine. The file check below finds all 6000.
    EXPECT_EQ(engineLines_[0].size(), 5120u);
    EXPECT_NE(ReadAll(FileLogger::LogPath()).find(message + "\n"), std::string::npos);
    EXPECT_THROW(KvLog::LogToEngine(static_cast<KvLog::LogLevel>(7), "x"), std::out_of_range);
}

TEST_F(KvLogTest, AnOverrideThatTakesTheMessageSilencesBothSinks) {
    int seen = 0;
    // Returning true means the override has dealt with the message. The counter makes that so for
    // the first call only; the second returns false and goes on to the sinks.
    KvLog::LogOverride = [&](KvLog::LogLevel, const std::optional<std::string>&, const std::string&,
                             const std::exception*, const std::vector<FormatArg>*) { return ++seen == 1; };
    KvLog::Log(KvLog::LogLevel::INFO, std::nullopt, "first");
    EXPECT_TRUE(engineLines_.empty());
    EXPECT_FALSE(fs::exists(FileLogger::LogPath()));
    KvLog::Log(KvLog::LogLevel::INFO, std::nullopt, "second");
    EXPECT_EQ(engineLines_.size(), 1u);
    // The level operations write nothing.
    KvLog::Info("inert");
    // The override returns false by now, so it can't be what keeps these two calls quiet.
    KvLog::ErrorT("tag", std::runtime_error("e"), "msg {0}", 1);
    EXPECT_EQ(engineLines_.size(), 1u);
}

TEST_F(KvLogTest, ClearDeletesOnlyItsOwnFilesInsideTheLogFolder) {
    // Each path differs from a deletable one in a single respect. This one has the logger's name
    // pattern and lies directly in the log folder; the others have a foreign name, lie outside the
    // folder, or lie one level too deep.
    const fs::path oldOwn = logs_ / "KvLog_2020-01-01-00-00-00_42.log";
    const fs::path foreign = logs_ / "notes.txt";
    const fs::path outside = folder_ / "KvLog_2020-01-01-00-00-00_42.log";
    fs::create_directories(logs_ / "sub");
    const fs::path nested = logs_ / "sub" / "KvLog_2020-01-01-00-00-00_43.log";
    for (const fs::path& p : {oldOwn, foreign, outside, nested}) Touch(p);
    // Begins with the log folder's path but resolves to the file outside it, so comparing path
    // prefixes alone would let it through.
    const std::string traversal = (logs_ / ".." / "KvLog_2020-01-01-00-00-00_42.log").string();
    Store().SetString(FileLogger::LogFilePathsPrefKey,
                      oldOwn.string() + "," + foreign.string() + "," + outside.string() + "," + nested.string() +
                          "," + traversal + ",,/etc/passwd");
    FileLogger::SetLogDirectory(logs_);
    // Opens the session file, so that Clear has to deal with a file in use.
    FileLogger::Log("this session", false);

    FileLogger::Clear();
    EXPECT_FALSE(fs::exists(oldOwn));
    EXPECT_TRUE(fs::exists(foreign));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::exists(nested));
    EXPECT_EQ(FileLogger::LogPaths(), std::vector<std::string>{FileLogger::LogPath()});
    EXPECT_EQ(Store().GetString(FileLogger::LogFilePathsPrefKey), FileLogger::LogPath());
    // The open file was deleted and reopened with the session banner.
    EXPECT_EQ(ReadAll(FileLogger::LogPath()), std::string(FileLogger::LogFileStartLine) + "\n");

    EXPECT_FALSE(FileLogger::Delete(foreign.string()));
    EXPECT_FALSE(FileLogger::Delete(traversal));
    EXPECT_TRUE(fs::exists(outside));
}

TEST(Reporter, EscapesEveryControlCharacter) {
    EXPECT_EQ(Reporter::GetJsonString({}), "{}");
    EXPECT_EQ(Reporter::GetJsonString({{"key", "a\tb\"c"}}), "{\"key\":\"a\\tb\\\"c\"}");
    EXPECT_EQ(Reporter::GetJsonString({{"k", std::string("\x01\v\x1f\\\b\f\n\r", 8)}, {"z", "\xC3\xA9"}}),
              "{\"k\":\"\\u0001\\u000b\\u001f\\\\\\b\\f\\n\\r\",\"z\":\"\xC3\xA9\"}");
    std::string builder = "x";
    // A missing value becomes the bare word null, without quotes, so it stays distinct from the
    // string "null".
    Reporter::AppendEscapedJsonString(builder, std::nullopt);
    EXPECT_EQ(builder, "xnull");
}

TEST(Reporter, PublishesToSubscribersInOrder) {
    struct Recorder : Code::Core::IReportSubscriber {
        explicit Recorder(std::vector<std::string>& j, std::string n) : journal(j), name(std::move(n)) {}
        void NotifyException(const std::exception& e) override { journal.push_back(name + ":" + e.what()); }
        void NotifyFatalException(const std::exception& e) override { journal.push_back(name + "!" + e.what()); }
        std::vector<std::string>& journal;
        std::string name;
    };
    std::vector<std::string> journal;
    Reporter reporter;
    auto a = std::make_shared<Recorder>(journal, "a");
    auto b = std::make_shared<Recorder>(journal, "b");
    reporter.GetPublisher().Subscribe(a);
    reporter.GetPublisher().Subscribe(b);
    reporter.GetPublisher().Subscribe(a);
    // Subscribing twice gives two entries, a, b, a. Unsubscribing removes the first match and
    // leaves b, a, which is the order seen in the journal.
    EXPECT_TRUE(reporter.GetPublisher().Unsubscribe(a));
    reporter.NotifyException(std::runtime_error("e"));
    // The publisher does not keep its subscribers alive: once the last owner lets go of b, the
    // fatal notice reaches a alone.
    b.reset();
    reporter.NotifyFatalException(std::runtime_error("f"));
    EXPECT_EQ(journal, (std::vector<std::string>{"b:e", "a:e", "a!f"}));
    EXPECT_FALSE(reporter.GetPublisher().Unsubscribe(std::make_shared<Recorder>(journal, "c")));
}

}  // namespace

namespace {

TEST(KvLog, InitForwardsEngineMessagesToSubscribers) {
    const testsupport::TestEnvironment env({.label = "kvlog", .openStore = false});
    KvLog::Init();
    // The repeated call must not hook up a second forwarder, or the warning below would arrive
    // twice.
    KvLog::Init();
    EXPECT_EQ(KvLog::MainThreadId, KvLog::CurrentThreadId());
    std::vector<std::string> received;
    uint64_t id = KvLog::AddLogMessageReceivedThreaded(
        [&](const std::string& message, const std::string&, engine::LogLevel type) {
            // Keeps warnings only, so other engine messages can't upset the exact comparison at
            // the end.
            if (type == engine::LogLevel::Warning) received.push_back(message);
        });
    engine::Log::Warning("forwarded once");
    KvLog::RemoveLogMessageReceivedThreaded(id);
    engine::Log::Warning("not forwarded");
    EXPECT_EQ(received, std::vector<std::string>{"forwarded once"});
}

}  // namespace
