/*
 * Holds one process-wide log state: the open file, this session's path and the list of session
 * paths mirrored in the preferences. First use through Get names and lists the session's file, and
 * Start or the first Log opens it. Operations on the state share one recursive lock, because they
 * call one another while holding it.
 */
#include "src/core/FileLogger.h"

#include <regex>
#include <stdexcept>
#include <system_error>
#include <unistd.h>

#include "engine/store/Prefs.h"
#include "src/core/GameFolders.h"
#include "src/core/LocalTime.h"

namespace Code::Core {

struct FileLogger::State {
    std::recursive_mutex Lock;
    std::FILE* File = nullptr;
    std::string LogPath;
    std::vector<std::string> LogPaths;
    // Empty until SetLogDirectory is called; GetLogDirectory then falls back to other folders.
    std::optional<std::filesystem::path> directory;
    bool setUp = false;
};

namespace {

// Used with regex_match, so the whole name must fit: six dash-separated number groups, a process
// number and ".log", with nothing after it.
const std::regex& OwnFileName() {
    static const std::regex name("KvLog_[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}-[0-9]{2}_[0-9]+\\.log");
    return name;
}

}  // namespace

// Gives the state without setting it up, so that SetLogDirectory can store its folder before the
// first file is named.
FileLogger::State& FileLogger::Raw() {
    static State state;
    return state;
}

// Set up on first use: this session's file is named and listed, nothing is opened.
FileLogger::State& FileLogger::Get() {
    State& state = Raw();
    std::lock_guard lock(state.Lock);
    if (!state.setUp) {
        // Set before the call, because CreateNewLogFile comes back through Get and would otherwise
        // recurse without end.
        state.setUp = true;
        CreateNewLogFile();
    }
    return state;
}

void FileLogger::SetLogDirectory(const std::filesystem::path& directory) {
    State& state = Raw();
    std::lock_guard lock(state.Lock);
    state.directory = directory;
    if (!state.setUp) {
        // Set-up already sees the new folder and names the session's file there, so no second name
        // is needed.
        Get();
        return;
    }
    Stop();
    CreateNewLogPath();
}

// The explicit folder wins, then the folder of the current preference store, then the default. The
// choice is made anew on each call, so IsOwnLogFile judges by the folder in force at that moment.
std::filesystem::path FileLogger::GetLogDirectory() {
    State& state = Get();
    std::lock_guard lock(state.Lock);
    if (state.directory) return *state.directory;
    if (engine::Prefs::HasCurrent()) return engine::Prefs::Current().Path().parent_path();
    return GameFolders::DefaultDataFolder();
}

std::string FileLogger::LogPath() {
    State& state = Get();
    std::lock_guard lock(state.Lock);
    return state.LogPath;
}

// Changes the name only: an open file goes on taking lines until Stop, and the path is not added
// to the list.
void FileLogger::SetLogPath(const std::string& path) {
    State& state = Get();
    std::lock_guard lock(state.Lock);
    state.LogPath = path;
}

std::vector<std::string> FileLogger::LogPaths() {
    State& state = Get();
    std::lock_guard lock(state.Lock);
    return state.LogPaths;
}

// Changes the list in memory only; CreateNewLogPath replaces it with the stored one.
void FileLogger::SetLogPaths(const std::vector<std::string>& paths) {
    State& state = Get();
    std::lock_guard lock(state.Lock);
    state.LogPaths = paths;
}

void FileLogger::CreateNewLogFile() {
    State& state = Get();
    std::lock_guard lock(state.Lock);
    Stop();
    CreateNewLogPath();
}

void FileLogger::CreateNewLogPath() {
    State& state = Get();
    std::lock_guard lock(state.Lock);
    std::string name = "KvLog_" + LocalTime::ToFileStamp(LocalTime::NowTicks()) + "_" + std::to_string(getpid()) + ".log";
    state.LogPath = (GetLogDirectory() / name).string();
    state.LogPaths = LoadLogPaths();
    // Naming a file twice under the same stamp gives the same path, which is then not listed a
    // second time.
    if (state.LogPaths.empty() || state.LogPaths.back() != state.LogPath) state.LogPaths.push_back(state.LogPath);
    SaveLogPaths(state.LogPaths);
}

std::vector<std::string> FileLogger::LoadLogPaths() {
    engine::Prefs& prefs = engine::Prefs::Current();
    std::optional<std::string> text;
    if (prefs.HasKey(LogFilePathsPrefKey)) text = prefs.GetString(LogFilePathsPrefKey);
    return GetStringToList(text);
}

void FileLogger::SaveLogPaths(const std::vector<std::string>& paths) {
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetString(LogFilePathsPrefKey, GetListToString(paths));
    prefs.Flush();
}

void FileLogger::Start() {
    State& state = Get();
    std::lock_guard lock(state.Lock);
    if (state.File) return;
    // Append mode keeps the earlier lines when the same session file is reopened after Stop.
    std::FILE* file = std::fopen(state.LogPath.c_str(), "a");
    if (!file) throw std::runtime_error("FileLogger: cannot open the log file " + state.LogPath);
    if (std::fprintf(file, "%s\n", LogFileStartLine) < 0 || std::fflush(file) != 0) {
        std::fclose(file);
        throw std::runtime_error("FileLogger: cannot write the log file " + state.LogPath);
    }
    // Stored only once the banner is written, so a failed start leaves no file open and the next
    // call tries again.
    state.File = file;
}

// Keeps LogPath, so a later Start or Log continues the same file under another banner.
void FileLogger::Stop() {
    State& state = Get();
    std::lock_guard lock(state.Lock);
    if (!state.File) return;
    std::fflush(state.File);
    std::fclose(state.File);
    state.File = nullptr;
}

void FileLogger::Log(const std::string& msg, bool flushImmediately) {
    State& state = Get();
    std::lock_guard lock(state.Lock);
    if (!state.File) Start();
    // The file flushes after every write, so a line is on disk whatever flushImmediately says.
    if (std::fwrite(msg.data(), 1, msg.size(), state.File) != msg.size() || std::fputc('\n', state.File) == EOF ||
        std::fflush(state.File) != 0)
        throw std::runtime_error("FileLogger: cannot write the log file " + state.LogPath);
    (void)flushImmediately;
}

void FileLogger::Clear() {
    State& state = Get();
    std::lock_guard lock(state.Lock);
    bool wasOpen = state.File != nullptr;
    // Closed before the deletion; otherwise later lines would go to a file that no longer has a
    // name.
    if (wasOpen) Stop();
    // Paths that Delete refuses stay on disk but still drop off the list.
    for (const std::string& path : state.LogPaths) Delete(path);
    state.LogPaths.clear();
    ClearLogPaths();
    state.LogPaths.push_back(state.LogPath);
    SaveLogPaths(state.LogPaths);
    if (wasOpen) Start();
}

bool FileLogger::IsOwnLogFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::regex_match(path.filename().string(), OwnFileName())) return false;
    // Both folders are resolved, so links and ".." parts do not make the same folder look
    // different.
    std::filesystem::path folder = std::filesystem::weakly_canonical(GetLogDirectory(), ec);
    if (ec) return false;
    std::filesystem::path parent = std::filesystem::weakly_canonical(path.parent_path(), ec);
    if (ec || parent != folder) return false;
    // The path itself is not followed: a link is judged by its own place, and removing it leaves
    // its target alone. A folder with a fitting name is refused.
    auto status = std::filesystem::symlink_status(path, ec);
    return !ec && (status.type() == std::filesystem::file_type::regular ||
                   status.type() == std::filesystem::file_type::symlink ||
                   status.type() == std::filesystem::file_type::not_found);
}

bool FileLogger::Delete(const std::string& path) {
    State& state = Get();
    std::lock_guard lock(state.Lock);
    if (path.empty() || !IsOwnLogFile(path)) return false;
    std::error_code ec;
    std::filesystem::remove(path, ec);
    return !ec;
}

// Removes the stored list only; the one in memory stays, which is why Clear empties that
// separately.
void FileLogger::ClearLogPaths() {
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.DeleteKey(LogFilePathsPrefKey);
    prefs.Flush();
}

// Absent or empty text gives an empty list, not one empty element. Empty parts are kept: "a,,b"
// gives "a", "" and "b".
std::vector<std::string> FileLogger::GetStringToList(const std::optional<std::string>& text) {
    std::vector<std::string> list;
    if (!text || text->empty()) return list;
    size_t start = 0;
    while (true) {
        size_t comma = text->find(',', start);
        list.push_back(text->substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return list;
}

std::string FileLogger::GetListToString(const std::vector<std::string>& list) {
    std::string out;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i) out.push_back(',');
        out += list[i];
    }
    return out;
}

}  // namespace Code::Core
