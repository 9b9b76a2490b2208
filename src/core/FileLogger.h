#pragma once

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Code::Core {

// The per-session log file and the list of the log files of earlier sessions, kept in the
// preference store under "FileLogger.LogFilePaths". Every operation is safe from any thread.
class FileLogger {
public:
    static constexpr const char* LogFilePathsPrefKey = "FileLogger.LogFilePaths";
    static constexpr const char* LogFileStartLine =
        "################### STARTED NEW LOG SESSION ###################";

    // The folder the log files live in; names a fresh session file there. Until it is set the
    // data folder of the preference store is used.
    static void SetLogDirectory(const std::filesystem::path& directory);
    static std::filesystem::path GetLogDirectory();

    static std::string LogPath();
    static void SetLogPath(const std::string& path);
    static std::vector<std::string> LogPaths();
    static void SetLogPaths(const std::vector<std::string>& paths);

    // Closes any open file and names a new one for this session.
    static void CreateNewLogFile();
    static void CreateNewLogPath();
    static std::vector<std::string> LoadLogPaths();
    static void SaveLogPaths(const std::vector<std::string>& paths);

    // Opens this session's file for appending, starting with the session banner. Throws
    // std::runtime_error when the file cannot be opened.
    static void Start();
    static void Stop();
    static void Log(const std::string& msg, bool flushImmediately);
    // Deletes the listed log files (this session's included) and lists only this session's file.
    static void Clear();
    // Deletes one of this logger's own files: a "KvLog_<stamp>_<pid>.log" file directly inside
    // the log folder. Any other path is refused; a refusal or failure gives false.
    static bool Delete(const std::string& path);
    static void ClearLogPaths();

    static std::vector<std::string> GetStringToList(const std::optional<std::string>& text);
    static std::string GetListToString(const std::vector<std::string>& list);

private:
    struct State;
    static State& Raw();
    static State& Get();
    static bool IsOwnLogFile(const std::filesystem::path& path);
};

}  // namespace Code::Core
