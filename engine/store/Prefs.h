#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/store/StoreError.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The player's key-value preference store: one SQLite file in the data folder, each key holding
// either a 64-bit integer or a text. Every write is committed at once (WAL journal), so a killed
// process loses nothing it wrote. A file that is not a healthy store (checked in full before
// the first write) is refused with a StoreError and left untouched; so is one that cannot be
// written. The journal is folded back into the file every few commits and kept small, so a
// store that fits on the disk keeps working on a nearly full one.
// A writable store is its file's only writer while it is open: it holds an exclusive lock on its
// folder for as long as it is open (the system drops it when the process dies, however it
// dies), so a second writer on the folder is refused with a StoreInUseError before it touches
// anything. It keeps every entry in memory as well (read once at opening, changed with each
// write that reaches the file), so the reads the game makes every frame touch no file. A
// read-only store takes no lock, reads the file at each call and may run beside the writer.
class Prefs {
public:
    // The file name of the store inside its data folder.
    static constexpr const char* FileName = "prefs.sqlite3";

    // One stored value: an integer or a text.
    using Value = std::variant<int64_t, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    // Opens the store in folder, creating the folder and an empty store when they are missing.
    // Throws StoreInUseError while another writable store is open on the folder, in this
    // process or another.
    static std::unique_ptr<Prefs> Open(const std::filesystem::path& folder);
    // Opens an existing store for reading only; never creates or changes anything on disk.
    static std::unique_ptr<Prefs> OpenReadOnly(const std::filesystem::path& folder);

    // $XDG_DATA_HOME/<appFolder>, or ~/.local/share/<appFolder> when that is unset or relative.
    static std::filesystem::path DefaultFolder(std::string_view appFolder);

    // The process-wide store that game code uses; throws std::logic_error when none is installed.
    static Prefs& Current();
    static bool HasCurrent();
    // Installs store as the current one (nullptr closes it) and returns the one it replaces.
    static std::unique_ptr<Prefs> SetCurrent(std::unique_ptr<Prefs> store);

    ~Prefs();
    Prefs(const Prefs&) = delete;
    Prefs& operator=(const Prefs&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    bool IsReadOnly() const { return readOnly_; }
    // True when the file was there but held nothing (an empty file): opening made a new, empty
    // store in it, as on a first run.
    bool StartedAfresh() const { return startedAfresh_; }

    // The integer under key, or fallback when the key is missing or holds a text.
    int64_t GetInt(std::string_view key, int64_t fallback = 0) const;
    // The text under key, or fallback when the key is missing or holds an integer.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    std::optional<Value> Find(std::string_view key) const;
    bool HasKey(std::string_view key) const;

    // Writes replace whatever the key held, of either kind.
    void SetInt(std::string_view key, int64_t value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Deletes every key and keeps the store empty for the rest of the process: later writes and
    // deletes do nothing, so saves made while the program shuts down cannot bring records back.
    void DeleteAllAndHoldEmpty();
    bool IsHeldEmpty() const { return heldEmpty_; }

    // Moves the journal into the main file; writes are already durable before this. Inside a
    // transaction the flush waits for the commit.
    void Flush();

    // Groups every write until the matching CommitTransaction into one commit, so a killed
    // process keeps either all of them or none. Transactions nest; only the outermost commits.
    void BeginTransaction();
    void CommitTransaction();
    // Drops every write since the outermost BeginTransaction.
    void RollbackTransaction();
    bool InTransaction() const { return transactionDepth_ > 0; }

    // Called after each write reaches the store (a test watches the moments between writes).
    using WriteObserver = void (*)();
    static void SetWriteObserver(WriteObserver observer);
    void Save() { Flush(); }

    // Every entry, sorted by key (byte order).
    std::vector<Entry> Entries() const;

private:
    Prefs(sqlite3* db, std::filesystem::path path, bool readOnly, int folderLock);
    // folderLock is the locked folder's descriptor of a writable store (-1 for a read-only one);
    // the store owns it from here on, also when opening fails.
    static std::unique_ptr<Prefs> OpenFile(const std::filesystem::path& file, bool readOnly, bool fresh,
                                           int folderLock);

    [[noreturn]] void Fail(const std::string& what) const;
    void RequireWritable() const;
    void Exec(const char* sql) const;
    sqlite3_stmt* Prepare(const char* sql) const;
    // fresh: the file was made by this opening.
    void CheckHealth(bool fresh);
    // Fills the in-memory copy of a writable store from the file.
    void LoadMemory();
    // The entry under key in the file itself.
    std::optional<Value> FindInFile(std::string_view key) const;

    sqlite3* db_ = nullptr;
    // The key lookup, prepared once: the game asks for keys every frame.
    mutable sqlite3_stmt* findStatement_ = nullptr;
    // Every entry of a writable store, as the file holds it (with this store's open transaction).
    std::map<std::string, Value, std::less<>> memory_;
    std::filesystem::path path_;
    bool readOnly_ = false;
    // The open descriptor of the folder whose lock this writable store holds, or -1.
    int folderLock_ = -1;
    bool startedAfresh_ = false;
    int transactionDepth_ = 0;
    bool flushAfterCommit_ = false;
    bool heldEmpty_ = false;
};

}  // namespace engine
