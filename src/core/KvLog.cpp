/*
 * Formats log lines and writes them to the file logger and the engine's log; in the other
 * direction it passes engine messages and reported exceptions on to registered listeners. A
 * message goes from Log through the override hook, FormatLog, LogToFile and LogToEngine in that
 * order, on the calling thread. Init hooks one sink into the engine, and that sink calls the
 * handlers kept in a mutex-guarded list, which the add, remove and receive methods share. The
 * reporter stands apart from that path: an exception given to Log is only printed, not sent to the
 * subscribers.
 */
#include "src/core/KvLog.h"

#include <atomic>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <mutex>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/FrameTime.h"
#include "fmt/format.h"
#include "src/core/CompositeFormat.h"
#include "src/core/FileLogger.h"
#include "src/core/LocalTime.h"

namespace Code::Core {

Reporter KvLog::Report;

namespace {

struct EngineForwarding {
    std::mutex mutex;
    std::vector<std::pair<uint64_t, KvLog::EngineMessageHandler>> handlers;
    uint64_t lastId = 0;
    engine::LogSinkToken token;
};

// Built on the first call, which C++ makes thread-safe, so a handler can be added before Init has
// run.
EngineForwarding& Forwarding() {
    static EngineForwarding forwarding;
    return forwarding;
}

// The first `units` UTF-16 code units of a UTF-8 text, never splitting a character.
std::string CutToUtf16Units(const std::string& text, size_t units) {
    size_t count = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[pos]);
        // The lead byte gives the character's length in UTF-8; a stray byte counts as one
        // character so that the walk still moves on. Only a four-byte character takes two UTF-16
        // units, a surrogate pair.
        size_t bytes = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        size_t width = bytes == 4 ? 2 : 1;
        // With units = 2, a letter followed by a four-byte character counts 1, then 1 + 2 > 2, so
        // only the letter is kept rather than half a pair.
        if (count + width > units) break;
        count += width;
        pos += bytes;
    }
    return text.substr(0, pos);
}

}  // namespace

// ---------------------------------------------------------------- reporter

void Publisher::Subscribe(const std::shared_ptr<IReportSubscriber>& subscriber) { Subscribers.push_back(subscriber); }

bool Publisher::Unsubscribe(const std::shared_ptr<IReportSubscriber>& subscriber) {
    for (auto it = Subscribers.begin(); it != Subscribers.end(); ++it) {
        if (it->lock() == subscriber) {
            Subscribers.erase(it);
            return true;
        }
    }
    return false;
}

void Publisher::Publish(const std::function<void(IReportSubscriber&)>& action) const {
    // Walks a copy, so an action may subscribe or unsubscribe without invalidating the loop.
    // lock() also keeps the subscriber alive while its action runs.
    auto copy = Subscribers;
    for (const auto& weak : copy)
        if (auto subscriber = weak.lock()) action(*subscriber);
}

void Reporter::NotifyException(const std::exception& e) const {
    publisher_.Publish([&](IReportSubscriber& s) { s.NotifyException(e); });
}

void Reporter::NotifyFatalException(const std::exception& e) const {
    publisher_.Publish([&](IReportSubscriber& s) { s.NotifyFatalException(e); });
}

std::string Reporter::GetJsonString(const std::vector<std::pair<std::string, std::string>>& dictionary) {
    std::string out = "{";
    for (size_t i = 0; i < dictionary.size(); ++i) {
        if (i) out.push_back(',');
        AppendEscapedJsonString(out, dictionary[i].first);
        out.push_back(':');
        AppendEscapedJsonString(out, dictionary[i].second);
    }
    out.push_back('}');
    return out;
}

void Reporter::AppendEscapedJsonString(std::string& builder, std::optional<std::string_view> text) {
    if (!text) {
        builder += "null";
        return;
    }
    builder.reserve(builder.size() + text->size() + 2);
    builder.push_back('"');
    for (char ch : *text) {
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
            case '\b': builder += "\\b"; break;
            case '\t': builder += "\\t"; break;
            case '\n': builder += "\\n"; break;
            case '\f': builder += "\\f"; break;
            case '\r': builder += "\\r"; break;
            case '"': builder += "\\\""; break;
            case '\\': builder += "\\\\"; break;
            default:
                if (c < 0x20) builder += fmt::format("\\u{:04x}", c);
                else builder.push_back(ch);
        }
    }
    builder.push_back('"');
}

// ---------------------------------------------------------------- facade

const char* KvLog::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::INFO: return "INFO";
        case LogLevel::WARN: return "WARN";
        case LogLevel::ERROR: return "ERROR";
    }
    return "";
}

void KvLog::Init() {
    if (Initialized) return;
    Initialized = true;
    Forwarding().token = engine::Log::AddSink(
        [](const engine::LogMessage& m) { LogMessageReceivedThreaded(m.text, m.stackTrace, m.level); });
    SetMainThread();
}

void KvLog::SetMainThread() { MainThreadId = CurrentThreadId(); }

int32_t KvLog::CurrentThreadId() {
    // Touched once per thread, when its thread_local id is initialised. Ids start at 1, so
    // MainThreadId's initial -1 matches no thread.
    static std::atomic<int32_t> next{1};
    thread_local int32_t id = next.fetch_add(1);
    return id;
}

std::optional<std::string> KvLog::StackTag() {
    void* frames[3];
    // Frame 0 is StackTag, 1 its caller and 2 the function that called that one; a shallower stack
    // gives no answer.
    if (backtrace(frames, 3) < 3) return std::nullopt;
    Dl_info info;
    if (!dladdr(frames[2], &info) || !info.dli_sname) return std::nullopt;
    int status = 0;
    char* demangled = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
    if (status != 0 || !demangled) return std::nullopt;
    std::string name(demangled);
    std::free(demangled);
    // Code::Core::Main::OnFrame() loses its parameters, then the method name, then the outer
    // scopes, which leaves Main. A name without :: has no enclosing scope and gives nullopt.
    size_t paren = name.find('(');
    if (paren != std::string::npos) name.resize(paren);
    size_t method = name.rfind("::");
    if (method == std::string::npos) return std::nullopt;
    std::string scope = name.substr(0, method);
    size_t outer = scope.rfind("::");
    return outer == std::string::npos ? scope : scope.substr(outer + 2);
}

uint64_t KvLog::AddLogMessageReceivedThreaded(EngineMessageHandler handler) {
    EngineForwarding& f = Forwarding();
    std::lock_guard lock(f.mutex);
    // Ids are not reused after a removal, so a stale id cannot remove a later handler.
    f.handlers.emplace_back(++f.lastId, std::move(handler));
    return f.lastId;
}

void KvLog::RemoveLogMessageReceivedThreaded(uint64_t id) {
    EngineForwarding& f = Forwarding();
    std::lock_guard lock(f.mutex);
    for (auto it = f.handlers.begin(); it != f.handlers.end(); ++it) {
        if (it->first == id) {
            f.handlers.erase(it);
            return;
        }
    }
}

void KvLog::LogMessageReceivedThreaded(const std::string& message, const std::string& stackTrace,
                                       engine::LogLevel type) {
    std::vector<std::pair<uint64_t, EngineMessageHandler>> handlers;
    {
        EngineForwarding& f = Forwarding();
        std::lock_guard lock(f.mutex);
        // Copied under the lock and called outside it, so a handler may add or remove handlers
        // without deadlocking on the mutex. One removed during the calls can still receive the
        // current message.
        handlers = f.handlers;
    }
    for (const auto& h : handlers) h.second(message, stackTrace, type);
}

void KvLog::Log(LogLevel level, const std::optional<std::string>& tag, const std::string& message,
                const std::exception* e, const std::vector<FormatArg>* args) {
    if (LogOverride && LogOverride(level, tag, message, e, args)) return;
    std::string builder = FormatLog(level, tag, message, e, args);
    // Taken before LogToFile appends a stack trace to builder, so the engine's log gets the bare
    // line.
    std::string text = builder;
    LogToFile(level, builder, text, std::nullopt);
    LogToEngine(level, text);
}

std::string KvLog::FormatLog(LogLevel level, const std::optional<std::string>& tag, const std::string& message,
                             const std::exception* e, const std::vector<FormatArg>* args) {
    std::string b;
    b.reserve(512);
    b += CompositeFormat::Format("{0,-8}", {LevelName(level)});
    b += LocalTime::ToTextWithMilliseconds(LocalTime::NowTicks());
    b += " (t";
    b += std::to_string(CurrentThreadId());
    // On the main thread, thread 1 in frame 42 is written as (t1 f42); other threads show no frame
    // number.
    if (CurrentThreadId() == MainThreadId && engine::Engine::Current()) {
        b += " f";
        b += std::to_string(engine::FrameTime::FrameCount());
    }
    if (CustomLogDataCallback) {
        std::string custom = CustomLogDataCallback();
        if (!custom.empty()) {
            b += " ";
            b += custom;
        }
    }
    b += ") -- ";
    if (tag) {
        b += "#";
        b += *tag;
        b += " -- ";
    }
    // Without arguments the message is appended untouched, so braces in it stay plain text.
    b += args && !args->empty() ? CompositeFormat::Format(message, *args) : message;
    if (e) {
        b += " <";
        b += e->what();
        b += ">";
    }
    return b;
}

void KvLog::LogToFile(LogLevel level, std::string& builder, const std::string& line,
                      const std::optional<std::string>& stackTrace) {
    std::string text = line;
    // An error carries a stack trace in the file whatever the flag says; it is captured here
    // unless the caller passed one.
    if (level == LogLevel::ERROR || IncludeStackTraceInFileLog) {
        builder += "\n";
        builder += stackTrace ? *stackTrace : engine::Log::CaptureStackTrace();
        text = builder;
    }
    FileLogger::Log(text, level == LogLevel::ERROR);
}

void KvLog::LogToEngine(LogLevel level, const std::string& line) {
    std::string text = line;
    // A negative limit switches the cut off, and 0 leaves an empty text. The file's line is not
    // shortened.
    if (MaxEngineLogLength >= 0) text = CutToUtf16Units(line, static_cast<size_t>(MaxEngineLogLength));
    switch (level) {
        case LogLevel::ERROR: engine::Log::Error(text); return;
        case LogLevel::WARN: engine::Log::Warning(text); return;
        case LogLevel::INFO: engine::Log::Info(text); return;
    }
    throw std::out_of_range(fmt::format("Unknown log level (Parameter 'level')\nActual value was {}.",
                                        static_cast<int32_t>(level)));
}

}  // namespace Code::Core
