#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "src/core/FormatArg.h"

namespace Code::Core {

// Receives the exceptions that the log's reporter passes on.
class IReportSubscriber {
public:
    virtual ~IReportSubscriber() = default;
    virtual void NotifyException(const std::exception& e) = 0;
    virtual void NotifyFatalException(const std::exception& e) = 0;
};

// The subscribers of the reporter, in subscription order; one may be present more than once.
// Subscribers are held weakly and skipped once gone.
class Publisher {
public:
    void Subscribe(const std::shared_ptr<IReportSubscriber>& subscriber);
    // Removes the first occurrence; false when there was none.
    bool Unsubscribe(const std::shared_ptr<IReportSubscriber>& subscriber);
    void Publish(const std::function<void(IReportSubscriber&)>& action) const;

private:
    std::vector<std::weak_ptr<IReportSubscriber>> Subscribers;
};

// Passes exceptions to the subscribers and builds JSON texts from text tables.
class Reporter {
public:
    Publisher& GetPublisher() { return publisher_; }
    void NotifyException(const std::exception& e) const;
    void NotifyFatalException(const std::exception& e) const;

    // A JSON object of the entries in their order; {} when there are none.
    static std::string GetJsonString(const std::vector<std::pair<std::string, std::string>>& dictionary);
    // Appends text as one JSON string, or null when there is none. Every control character is
    // escaped.
    static void AppendEscapedJsonString(std::string& builder, std::optional<std::string_view> text);

private:
    Publisher publisher_;
};

// The log facade: levels, the line format, the file and engine sinks, an override hook and the
// forwarding of engine log messages. The level operations are inert: only Log writes.
class KvLog {
public:
    enum class LogLevel : int32_t { INFO = 0, WARN = 1, ERROR = 2 };

    // Takes a message over when it returns true; the facade then writes nothing.
    using Logger = std::function<bool(LogLevel logLevel, const std::optional<std::string>& tag,
                                      const std::string& message, const std::exception* e,
                                      const std::vector<FormatArg>* args)>;
    using EngineMessageHandler = std::function<void(const std::string& message, const std::string& stackTrace,
                                                    engine::LogLevel type)>;

    static inline bool EnabledInfo = true;
    static inline bool EnabledWarn = true;
    static inline bool EnabledError = true;
    static inline int32_t MainThreadId = -1;
    static inline std::function<std::string()> CustomLogDataCallback;
    static inline bool IncludeStackTraceInFileLog = false;
    static inline int32_t MaxEngineLogLength = 5120;
    static Reporter Report;
    static inline Logger LogOverride;
    static inline bool Initialized = false;

    static const char* LevelName(LogLevel level);

    // The level operations write nothing.
    template <class... A>
    static void Info(A&&...) {}
    template <class... A>
    static void InfoT(A&&...) {}
    template <class... A>
    static void Warn(A&&...) {}
    template <class... A>
    static void WarnT(A&&...) {}
    template <class... A>
    static void Error(A&&...) {}
    template <class... A>
    static void ErrorT(A&&...) {}

    // Once: forwards the engine's log messages to OnLogMessageReceivedThreaded and records the
    // calling thread as the main thread.
    static void Init();
    static void SetMainThread();
    // Threads are numbered from 1 in the order they first ask.
    static int32_t CurrentThreadId();
    // The enclosing type of the function that called StackTag's caller, when the symbols tell.
    static std::optional<std::string> StackTag();

    // Subscribers of the engine's log messages; may be called on any thread.
    static uint64_t AddLogMessageReceivedThreaded(EngineMessageHandler handler);
    static void RemoveLogMessageReceivedThreaded(uint64_t id);
    static void LogMessageReceivedThreaded(const std::string& message, const std::string& stackTrace,
                                           engine::LogLevel type);

    // The write path: one line to the file sink and to the engine's log.
    static void Log(LogLevel level, const std::optional<std::string>& tag, const std::string& message,
                    const std::exception* e = nullptr, const std::vector<FormatArg>* args = nullptr);
    static std::string FormatLog(LogLevel level, const std::optional<std::string>& tag, const std::string& message,
                                 const std::exception* e, const std::vector<FormatArg>* args);
    static void LogToFile(LogLevel level, std::string& builder, const std::string& line,
                          const std::optional<std::string>& stackTrace);
    // Throws std::out_of_range for a level outside the three.
    static void LogToEngine(LogLevel level, const std::string& line);
    static void LogToConsole(const std::string& line) {}
};

}  // namespace Code::Core
