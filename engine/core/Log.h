#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace engine {

enum class LogLevel : int32_t { Info = 0, Warning = 1, Error = 2 };

// One message of the engine log as sinks receive it.
struct LogMessage {
    std::string text;
    LogLevel level = LogLevel::Info;
    // Where the message came from; filled for errors, may be empty.
    std::string stackTrace;
};

class LogSinkToken;

// The engine log: every message goes to standard error (unless echo is off) and to every
// attached sink. Messages may come from any thread; sinks are called on the logging thread.
class Log {
public:
    using Sink = std::function<void(const LogMessage&)>;

    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...)); }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }

    // Attaches a sink until the token is released or destroyed. Once RemoveSink (or the
    // token's destructor) returns, the sink is never called again.
    [[nodiscard]] static LogSinkToken AddSink(Sink sink);
    static void RemoveSink(uint64_t id);

    // Turns the copy to standard error on or off (on by default).
    static void SetEchoToStderr(bool on);
    static bool IsEchoToStderr();

    // The current call stack as text, one frame a line.
    static std::string CaptureStackTrace();
};

// Keeps a log sink attached while it lives.
class LogSinkToken {
public:
    LogSinkToken() = default;
    explicit LogSinkToken(uint64_t id) : id_(id) {}
    LogSinkToken(LogSinkToken&& o) noexcept : id_(o.id_) { o.id_ = 0; }
    LogSinkToken& operator=(LogSinkToken&& o) noexcept {
        if (this != &o) {
            Release();
            id_ = o.id_;
            o.id_ = 0;
        }
        return *this;
    }
    LogSinkToken(const LogSinkToken&) = delete;
    LogSinkToken& operator=(const LogSinkToken&) = delete;
    ~LogSinkToken() { Release(); }

    void Release() {
        if (id_) Log::RemoveSink(id_);
        id_ = 0;
    }
    bool IsAttached() const { return id_ != 0; }

private:
    uint64_t id_ = 0;
};

}  // namespace engine
