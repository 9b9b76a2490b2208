#include "engine/store/Prefs.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <sqlite3.h>

namespace engine {

namespace {

std::unique_ptr<Prefs>& CurrentSlot() {
    static std::unique_ptr<Prefs> current;
    return current;
}

// Owns one prepared statement for the length of a call.
class Statement {
public:
    explicit Statement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (!text) return {};
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)));
}

constexpr const char* kCreateTable =
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " int_value INTEGER,"
    " text_value TEXT,"
    " CHECK ((int_value IS NULL) <> (text_value IS NULL)))";

// The journal is folded back into the file once it holds this many pages (the store itself is a
// few pages), and cut back to this size after it was folded in, so that the journal never needs
// more than a small multiple of the store's own size on the disk.
constexpr int kJournalCheckpointPages = 16;
constexpr int kJournalSizeLimit = 64 * 1024;

std::string ErrnoText(int error) { return std::generic_category().message(error); }

// Closes a descriptor when it goes out of scope, unless it was handed on.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Takes an exclusive lock without waiting: 0, or the reason it was not taken (an errno value).
int TryLock(int fd) {
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc == 0 ? 0 : errno;
}

// Takes the exclusive lock of the store's folder and returns the descriptor that holds it. The
// system releases the lock when the descriptor closes, also when the process dies by a signal,
// so a killed game leaves nothing that stands in the next one's way. The folder itself is
// locked, which makes nothing in it; where the file system cannot lock a folder (network file
// systems lock only files open for writing) a lock file beside the store, FileName + "-lock",
// is locked instead: its lock counts, never its presence.
int LockFolder(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const std::string store = "preference store " + file.string();
    auto inUse = [&] {
        return StoreInUseError(store + ": another process has its folder " + folder.string() +
                                   " open (one writer at a time)",
                               folder);
    };
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw StoreError(store + ": cannot open its folder " + folder.string() + ": " + ErrnoText(errno));
    {
        FileDescriptor held(fd);
        const int error = TryLock(fd);
        if (error == 0) return held.Release();
        if (error == EWOULDBLOCK) throw inUse();
    }
    const std::string lockFile = file.string() + "-lock";
    fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw StoreError(store + ": cannot lock its folder " + folder.string() + ": " + ErrnoText(errno));
    FileDescriptor held(fd);
    const int error = TryLock(fd);
    if (error == EWOULDBLOCK) throw inUse();
    if (error != 0) throw StoreError(store + ": cannot lock " + lockFile + ": " + ErrnoText(error));
    return held.Release();
}

// 0 when this process may write path, otherwise the reason (an errno value).
int WriteDenied(const std::filesystem::path& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// A writable store needs to write its file, the journal and shared-memory files beside it and,
// to make those, its folder. Whatever cannot be written is named, with what to do, before the
// database is touched: a read-only store never gets side files that the next start could not
// use once the store is writable again.
void RequireWritableFiles(const std::filesystem::path& folder, const std::filesystem::path& file, bool exists) {
    const std::string store = "preference store " + file.string();
    if (exists) {
        if (const int error = WriteDenied(file)) {
            throw StoreError(store + ": cannot write: the file is read-only (" + ErrnoText(error) +
                             "); make it writable (chmod u+w " + file.string() + ")");
        }
    }
    std::error_code ec;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::filesystem::path side = file.string() + suffix;
        if (!std::filesystem::exists(side, ec)) continue;
        if (const int error = WriteDenied(side)) {
            const bool journal = std::string_view(suffix) == "-wal";
            throw StoreError(store + ": cannot write " + side.string() + " beside it (" + ErrnoText(error) +
                             "); make it writable (chmod u+w " + side.string() + ")" +
                             (journal ? std::string(", and keep it: it holds saved progress")
                                      : ", or delete it while no game runs"));
        }
    }
    if (const int error = WriteDenied(folder)) {
        throw StoreError(store + ": cannot write in its folder " + folder.string() + " (" + ErrnoText(error) +
                         "), where its journal is kept beside it; make the folder writable");
    }
}

}  // namespace

Prefs::Prefs(sqlite3* db, std::filesystem::path path, bool readOnly, int folderLock)
    : db_(db), path_(std::move(path)), readOnly_(readOnly), folderLock_(folderLock) {}

Prefs::~Prefs() {
    if (findStatement_) sqlite3_finalize(findStatement_);
    if (db_) sqlite3_close_v2(db_);
    // The lock goes last, once the file and its journal are closed.
    if (folderLock_ >= 0) ::close(folderLock_);
}

std::unique_ptr<Prefs> Prefs::Open(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        throw StoreError("preference store " + (folder / FileName).string() +
                         ": cannot create its folder: " + ec.message());
    }
    const auto file = folder / FileName;
    FileDescriptor lock(LockFolder(folder, file));
    const bool exists = std::filesystem::exists(file, ec);
    if (exists && !std::filesystem::is_regular_file(file, ec)) {
        throw StoreError("preference store " + file.string() + ": is not a regular file");
    }
    RequireWritableFiles(folder, file, exists);
    return OpenFile(file, false, !exists, lock.Release());
}

std::unique_ptr<Prefs> Prefs::OpenReadOnly(const std::filesystem::path& folder) {
    const auto file = folder / FileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        throw StoreError("preference store " + file.string() + ": no store file there");
    }
    return OpenFile(file, true, false, -1);
}

namespace {

// A file: URI for path, with every byte outside the unreserved set percent-encoded.
std::string FileUri(const std::filesystem::path& path, const char* query) {
    static const char* const hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : std::filesystem::absolute(path).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        }
    }
    return uri + query;
}

}  // namespace

std::unique_ptr<Prefs> Prefs::OpenFile(const std::filesystem::path& file, bool readOnly, bool fresh,
                                       int folderLock) {
    FileDescriptor lock(folderLock);
    int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (fresh) flags |= SQLITE_OPEN_CREATE;
    std::string target = file.string();
    std::error_code ec;
    // A journal left with commits in it (by a killed run) is not folded into a file that fails
    // its checks: the failed opening must leave the file as it found it.
    const bool journalHeld = !readOnly && std::filesystem::file_size(file.string() + "-wal", ec) > 0 && !ec;
    if (readOnly) {
        // With no journal beside the file (the store was closed cleanly) it is read as an
        // unchanging file, so a reader leaves no journal or shared-memory file behind; with a
        // journal (the game is running, or was killed) the journal is read as it stands.
        const bool hasJournal = std::filesystem::exists(file.string() + "-wal", ec);
        target = FileUri(file, hasJournal ? "?mode=ro" : "?mode=ro&immutable=1");
        flags |= SQLITE_OPEN_URI;
    }
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(target.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close_v2(db);
        throw StoreError("preference store " + file.string() + ": cannot open: " + message);
    }
    std::unique_ptr<Prefs> store(new Prefs(db, file, readOnly, lock.Release()));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    if (!readOnly && sqlite3_db_readonly(db, "main") == 1) {
        // The checks before the opening see to this; the system may still refuse (a file system
        // mounted read-only, say). Nothing has been read, so nothing was made beside the file.
        store->Fail("cannot write: the file can only be read; make it writable");
    }
    if (journalHeld) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    store->CheckHealth(fresh);
    if (journalHeld) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (!readOnly) store->LoadMemory();
    return store;
}

void Prefs::CheckHealth(bool fresh) {
    // Reading the schema first: a file that is not a database fails here, before anything is
    // written to it.
    int tables = 0;
    bool hasPrefs = false;
    {
        Statement stmt(Prepare("SELECT name FROM sqlite_schema WHERE type = 'table'"));
        int rc;
        while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
            ++tables;
            if (ColumnText(stmt.get(), 0) == "prefs") hasPrefs = true;
        }
        if (rc != SQLITE_DONE) Fail("is not a readable database");
    }
    {
        // A database file is whole pages; one cut short has lost the end of its last page,
        // which reads back as zeros that no other check need notice.
        Statement stmt(Prepare("PRAGMA page_size"));
        if (sqlite3_step(stmt.get()) != SQLITE_ROW) Fail("cannot read");
        const auto pageSize = static_cast<std::uintmax_t>(sqlite3_column_int64(stmt.get(), 0));
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(path_, ec);
        if (!ec && pageSize > 0 && size % pageSize != 0) {
            Fail("is damaged (" + std::to_string(size) + " bytes, not a whole number of " +
                 std::to_string(pageSize) + "-byte pages: it was cut short)");
        }
    }
    {
        // The full check: besides each page it compares every index with its table, which the
        // quick check does not (a damaged key index would let a key be stored twice).
        Statement stmt(Prepare("PRAGMA integrity_check(1)"));
        if (sqlite3_step(stmt.get()) != SQLITE_ROW) Fail("integrity check failed");
        const std::string verdict = ColumnText(stmt.get(), 0);
        if (verdict != "ok") Fail("is damaged (" + verdict + ")");
    }
    if (hasPrefs) {
        // Expected columns in order, with their declared types: key (the primary key, never
        // null), int_value, text_value.
        struct Column {
            const char* name;
            const char* type;
        };
        static const Column columns[] = {{"key", "TEXT"}, {"int_value", "INTEGER"}, {"text_value", "TEXT"}};
        Statement stmt(Prepare("PRAGMA table_info(prefs)"));
        int count = 0;
        bool ok = true;
        auto upper = [](std::string text) {
            for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return text;
        };
        while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
            if (count < 3) {
                ok = ok && ColumnText(stmt.get(), 1) == columns[count].name;
                ok = ok && upper(ColumnText(stmt.get(), 2)) == columns[count].type;
                const bool notNull = sqlite3_column_int(stmt.get(), 3) != 0;
                const bool pk = sqlite3_column_int(stmt.get(), 5) != 0;
                ok = ok && (pk == (count == 0)) && (count != 0 || notNull);
            }
            ++count;
        }
        if (!ok || count != 3) Fail("is not a preference store (unexpected table layout)");
    } else if (tables > 0) {
        Fail("is not a preference store (it holds other tables)");
    } else if (readOnly_) {
        Fail("is not a preference store (it is empty)");
    }

    if (readOnly_) return;
    {
        Statement stmt(Prepare("PRAGMA journal_mode = WAL"));
        if (sqlite3_step(stmt.get()) != SQLITE_ROW || ColumnText(stmt.get(), 0) != "wal") {
            Fail("cannot switch to the WAL journal");
        }
    }
    // In WAL mode NORMAL keeps every commit across a killed process; only a power cut can
    // lose the last commits, never the file.
    Exec("PRAGMA synchronous = NORMAL");
    Exec(("PRAGMA wal_autocheckpoint = " + std::to_string(kJournalCheckpointPages)).c_str());
    Exec(("PRAGMA journal_size_limit = " + std::to_string(kJournalSizeLimit)).c_str());
    if (!hasPrefs) {
        startedAfresh_ = tables == 0 && !fresh;
        Exec(kCreateTable);
    }
}

void Prefs::Fail(const std::string& what) const {
    std::string message = "preference store " + path_.string() + ": ";
    const int code = db_ ? sqlite3_errcode(db_) & 0xFF : SQLITE_OK;
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) throw StoreError(message + what);
    const std::string detail = sqlite3_errmsg(db_);
    // The system's reason counts only for a fault that came from the system.
    const int system = (code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_FULL)
                           ? sqlite3_system_errno(db_)
                           : 0;
    if (code == SQLITE_FULL || system == ENOSPC || system == EDQUOT) {
        message += "the disk is full: no room for the store and the journal beside it (" + detail + ")";
    } else if (code == SQLITE_READONLY) {
        message += "cannot write the file or the journal beside it (" + detail + ")";
    } else {
        message += what + ": " + detail;
    }
    throw StoreError(message);
}

void Prefs::RequireWritable() const {
    if (readOnly_) throw std::logic_error("preference store " + path_.string() + ": opened read-only");
}

void Prefs::Exec(const char* sql) const {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        Fail(std::string("statement failed (") + sql + ")");
    }
}

sqlite3_stmt* Prefs::Prepare(const char* sql) const {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        Fail("cannot read");
    }
    return stmt;
}

namespace {

void BindText(sqlite3_stmt* stmt, int index, std::string_view text, const Prefs& store) {
    if (text.size() > static_cast<size_t>(INT_MAX)) {
        throw StoreError("preference store " + store.Path().string() + ": text too long");
    }
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

}  // namespace

void Prefs::LoadMemory() {
    memory_.clear();
    for (Entry& entry : Entries()) memory_.emplace(std::move(entry.key), std::move(entry.value));
}

std::optional<Prefs::Value> Prefs::Find(std::string_view key) const {
    if (readOnly_) return FindInFile(key);
    auto it = memory_.find(key);
    if (it == memory_.end()) return std::nullopt;
    return it->second;
}

std::optional<Prefs::Value> Prefs::FindInFile(std::string_view key) const {
    if (!findStatement_) findStatement_ = Prepare("SELECT int_value, text_value FROM prefs WHERE key = ?1");
    sqlite3_stmt* stmt = findStatement_;
    // Reset when the lookup ends, however it ends: the read it holds ends with it.
    struct Reset {
        sqlite3_stmt* stmt;
        ~Reset() {
            sqlite3_reset(stmt);
            sqlite3_clear_bindings(stmt);
        }
    } reset{stmt};
    BindText(stmt, 1, key, *this);
    const int rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) Fail("cannot read");
    if (sqlite3_column_type(stmt, 0) == SQLITE_INTEGER) {
        return Value(static_cast<int64_t>(sqlite3_column_int64(stmt, 0)));
    }
    return Value(ColumnText(stmt, 1));
}

int64_t Prefs::GetInt(std::string_view key, int64_t fallback) const {
    auto value = Find(key);
    if (value && std::holds_alternative<int64_t>(*value)) return std::get<int64_t>(*value);
    return fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
    auto value = Find(key);
    if (value && std::holds_alternative<std::string>(*value)) return std::get<std::string>(std::move(*value));
    return std::string(fallback);
}

bool Prefs::HasKey(std::string_view key) const { return Find(key).has_value(); }

namespace {
Prefs::WriteObserver writeObserver = nullptr;
void Written() {
    if (writeObserver) writeObserver();
}
}  // namespace

void Prefs::SetWriteObserver(WriteObserver observer) { writeObserver = observer; }

void Prefs::SetInt(std::string_view key, int64_t value) {
    RequireWritable();
    if (heldEmpty_) return;
    Statement stmt(Prepare("INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, ?2, NULL)"));
    BindText(stmt.get(), 1, key, *this);
    sqlite3_bind_int64(stmt.get(), 2, value);
    if (sqlite3_step(stmt.get()) != SQLITE_DONE) Fail("cannot write key");
    memory_.insert_or_assign(std::string(key), Value(value));
    Written();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    RequireWritable();
    if (heldEmpty_) return;
    Statement stmt(Prepare("INSERT OR REPLACE INTO prefs (key, int_value, text_value) VALUES (?1, NULL, ?2)"));
    BindText(stmt.get(), 1, key, *this);
    BindText(stmt.get(), 2, value, *this);
    if (sqlite3_step(stmt.get()) != SQLITE_DONE) Fail("cannot write key");
    memory_.insert_or_assign(std::string(key), Value(std::string(value)));
    Written();
}

void Prefs::DeleteKey(std::string_view key) {
    RequireWritable();
    if (heldEmpty_) return;
    Statement stmt(Prepare("DELETE FROM prefs WHERE key = ?1"));
    BindText(stmt.get(), 1, key, *this);
    if (sqlite3_step(stmt.get()) != SQLITE_DONE) Fail("cannot delete key");
    if (auto it = memory_.find(key); it != memory_.end()) memory_.erase(it);
    Written();
}

void Prefs::DeleteAll() {
    RequireWritable();
    Exec("DELETE FROM prefs");
    memory_.clear();
}

void Prefs::BeginTransaction() {
    RequireWritable();
    if (transactionDepth_++ == 0) Exec("BEGIN IMMEDIATE");
}

void Prefs::CommitTransaction() {
    if (transactionDepth_ == 0) return;
    if (--transactionDepth_ > 0) return;
    try {
        Exec("COMMIT");
    } catch (...) {
        // A commit that fails may have rolled the writes back: the memory follows the file.
        if (sqlite3_get_autocommit(db_)) LoadMemory();
        throw;
    }
    Written();
    if (flushAfterCommit_) {
        flushAfterCommit_ = false;
        Flush();
    }
}

void Prefs::RollbackTransaction() {
    if (transactionDepth_ == 0) return;
    transactionDepth_ = 0;
    flushAfterCommit_ = false;
    Exec("ROLLBACK");
    LoadMemory();
}

void Prefs::DeleteAllAndHoldEmpty() {
    DeleteAll();
    Flush();
    heldEmpty_ = true;
}

void Prefs::Flush() {
    if (readOnly_) return;
    if (transactionDepth_ > 0) {
        flushAfterCommit_ = true;
        return;
    }
    // A reader holding the journal leaves part of it in place; that is not a failure.
    Statement stmt(Prepare("PRAGMA wal_checkpoint(TRUNCATE)"));
    const int rc = sqlite3_step(stmt.get());
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("cannot flush");
}

std::vector<Prefs::Entry> Prefs::Entries() const {
    std::vector<Entry> entries;
    Statement stmt(Prepare("SELECT key, int_value, text_value FROM prefs ORDER BY key"));
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        Entry entry;
        entry.key = ColumnText(stmt.get(), 0);
        if (sqlite3_column_type(stmt.get(), 1) == SQLITE_INTEGER) {
            entry.value = static_cast<int64_t>(sqlite3_column_int64(stmt.get(), 1));
        } else {
            entry.value = ColumnText(stmt.get(), 2);
        }
        entries.push_back(std::move(entry));
    }
    if (rc != SQLITE_DONE) Fail("cannot read");
    return entries;
}

std::filesystem::path Prefs::DefaultFolder(std::string_view appFolder) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / appFolder;
    }
    std::string home;
    if (const char* env = std::getenv("HOME"); env && *env) {
        home = env;
    } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) {
        home = pw->pw_dir;
    }
    if (home.empty()) throw StoreError("preference store: no home folder to keep it in");
    return std::filesystem::path(home) / ".local" / "share" / appFolder;
}

Prefs& Prefs::Current() {
    auto& slot = CurrentSlot();
    if (!slot) throw std::logic_error("preference store: none is open");
    return *slot;
}

bool Prefs::HasCurrent() { return CurrentSlot() != nullptr; }

std::unique_ptr<Prefs> Prefs::SetCurrent(std::unique_ptr<Prefs> store) {
    auto previous = std::move(CurrentSlot());
    CurrentSlot() = std::move(store);
    return previous;
}

}  // namespace engine
