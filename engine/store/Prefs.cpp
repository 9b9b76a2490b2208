#include "engine/store/Prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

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

}  // namespace

Prefs::Prefs(sqlite3* db, std::filesystem::path path, bool readOnly)
    : db_(db), path_(std::move(path)), readOnly_(readOnly) {}

Prefs::~Prefs() {
    if (findStatement_) sqlite3_finalize(findStatement_);
    if (db_) sqlite3_close_v2(db_);
}

std::unique_ptr<Prefs> Prefs::Open(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        throw StoreError("preference store " + (folder / FileName).string() +
                         ": cannot create its folder: " + ec.message());
    }
    const auto file = folder / FileName;
    const bool exists = std::filesystem::exists(file, ec);
    if (exists && !std::filesystem::is_regular_file(file, ec)) {
        throw StoreError("preference store " + file.string() + ": is not a regular file");
    }
    return OpenFile(file, false, !exists);
}

std::unique_ptr<Prefs> Prefs::OpenReadOnly(const std::filesystem::path& folder) {
    const auto file = folder / FileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        throw StoreError("preference store " + file.string() + ": no store file there");
    }
    return OpenFile(file, true, false);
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

std::unique_ptr<Prefs> Prefs::OpenFile(const std::filesystem::path& file, bool readOnly, bool fresh) {
    int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (fresh) flags |= SQLITE_OPEN_CREATE;
    std::string target = file.string();
    if (readOnly) {
        // With no journal beside the file (the store was closed cleanly) it is read as an
        // unchanging file, so a reader leaves no journal or shared-memory file behind; with a
        // journal (the game is running, or was killed) the journal is read as it stands.
        std::error_code ec;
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
    std::unique_ptr<Prefs> store(new Prefs(db, file, readOnly));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 2000);
    store->CheckHealth();
    if (!readOnly) store->LoadMemory();
    return store;
}

void Prefs::CheckHealth() {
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
        Statement stmt(Prepare("PRAGMA quick_check"));
        if (sqlite3_step(stmt.get()) != SQLITE_ROW) Fail("integrity check failed");
        const std::string verdict = ColumnText(stmt.get(), 0);
        if (verdict != "ok") Fail("is damaged (" + verdict + ")");
    }
    if (hasPrefs) {
        // Expected columns in order: key (primary key), int_value, text_value.
        static const char* const names[] = {"key", "int_value", "text_value"};
        Statement stmt(Prepare("PRAGMA table_info(prefs)"));
        int count = 0;
        bool ok = true;
        while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
            if (count < 3) {
                ok = ok && ColumnText(stmt.get(), 1) == names[count];
                const bool pk = sqlite3_column_int(stmt.get(), 5) != 0;
                ok = ok && (pk == (count == 0));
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
    if (!hasPrefs) Exec(kCreateTable);
}

void Prefs::Fail(const std::string& what) const {
    std::string message = "preference store " + path_.string() + ": " + what;
    if (db_ && sqlite3_errcode(db_) != SQLITE_OK && sqlite3_errcode(db_) != SQLITE_ROW &&
        sqlite3_errcode(db_) != SQLITE_DONE) {
        message += ": ";
        message += sqlite3_errmsg(db_);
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
